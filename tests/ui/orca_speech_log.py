"""Starts Orca with what it says written to $ORCA_SPEECH_LOG, one JSON object a line, as
orca-customizations.py has Orca do where Orca still loads it (up to 48). Later releases load
no customizations: here the speech presenter's record of each utterance is wrapped before
Orca starts; an echoed character is marked as one. Key echoes are not recorded there, and
are not logged. Usage: orca_speech_log.py [ORCA ARGUMENTS...]
"""

import json
import os
import runpy
import shutil
import sys

from orca import speech_presenter

_log = open(os.environ["ORCA_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")
_presenter = speech_presenter.SpeechPresenter
_record = _presenter._record_speech
_kind = ["SAY"]


def _logged_record(self, text, *args, **kwargs):
    _log.write(json.dumps({"kind": _kind[0], "text": str(text)}) + "\n")
    return _record(self, text, *args, **kwargs)


def _as_characters(method):
    def echoing(self, *args, **kwargs):
        _kind[0] = "CHAR"
        try:
            return method(self, *args, **kwargs)
        finally:
            _kind[0] = "SAY"

    return echoing


_presenter._record_speech = _logged_record
for _name in ("speak_character", "speak_character_at_offset"):
    setattr(_presenter, _name, _as_characters(getattr(_presenter, _name)))

sys.argv[0] = shutil.which("orca")
runpy.run_path(sys.argv[0], run_name="__main__")
