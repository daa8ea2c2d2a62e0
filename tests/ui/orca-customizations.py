# Loaded by Orca at start from $XDG_DATA_HOME/orca/. Every utterance, key echo and echoed
# character goes to $ORCA_SPEECH_LOG as it is handed to speech, one JSON object a line:
# {"kind": "SAY" | "KEY" | "CHAR", "text": ...}. Orca 43 names its functions in camel case,
# later releases in snake case; whichever exists is wrapped.
import json
import os

from orca import speech

_log = open(os.environ["ORCA_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")


def _key_name(event):
    name = getattr(event, "get_key_name", None) or getattr(event, "getKeyName")
    return name()


def _wrap(function, kind, describe):
    original = getattr(speech, function, None)
    if original is None:
        return

    def logged(first, *args, **kwargs):
        _log.write(json.dumps({"kind": kind, "text": describe(first)}) + "\n")
        return original(first, *args, **kwargs)

    setattr(speech, function, logged)


_wrap("_speak", "SAY", str)
for _function in ("speakKeyEvent", "speak_key_event"):
    _wrap(_function, "KEY", _key_name)
for _function in ("speakCharacter", "speak_character"):
    _wrap(_function, "CHAR", str)
