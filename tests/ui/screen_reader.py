"""The real program as a blind user meets it: Orca, the screen reader, listens to the window
while real keys drive it (xdotool), and each step asserts what Orca said in answer. Orca's
speech is written to a log as text (orca-customizations.py); each step polls that log with a
time limit. Key echoes and echoed characters are left out: only what Orca says counts.

Run by screen_reader.sh inside a private session bus, under Xvfb with openbox.
Usage: screen_reader.py ORVEX WORKDIR
"""

import importlib.util
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from a11y_bus import turn_accessibility_on
from screen_reader_steps import LIST, STEPS

HERE = os.path.dirname(os.path.abspath(__file__))
START_LIMIT = 30.0  # Orca and the program starting, on a busy machine
STEP_LIMIT = 20.0  # one step's speech, on a machine busy with other work


class Speech:
    """What Orca has said so far: the utterances of its log, in order."""

    def __init__(self, path):
        self.path = path
        self.said = []
        self._read_to = 0
        self._pending = ""

    def read(self):
        try:
            with open(self.path, encoding="utf-8") as log:
                log.seek(self._read_to)
                chunk = log.read()
                self._read_to = log.tell()
        except FileNotFoundError:
            return
        lines = (self._pending + chunk).split("\n")
        self._pending = lines.pop()
        for line in lines:
            entry = json.loads(line)
            if entry["kind"] == "SAY":
                self.said.append(entry["text"])

    def search(self, patterns, start):
        """Matches the patterns one after another in the utterances from index start on, each
        after the end of the one before. Returns the index of the utterance where the first
        matched, or None while any is missing."""
        heard = self.said[start:]
        joined, starts = "", []
        for utterance in heard:
            starts.append(len(joined))
            joined += utterance + " | "
        position, first = 0, None
        for pattern in patterns:
            found = re.compile(pattern).search(joined, position)
            if not found:
                return None
            position = found.end()
            if first is None:
                first = start + sum(1 for s in starts if s <= found.start()) - 1
        return first if first is not None else start

    def wait_for(self, patterns, start, limit):
        end = time.monotonic() + limit
        while True:
            self.read()
            found = self.search(patterns, start)
            if found is not None or time.monotonic() > end:
                return found
            time.sleep(0.05)


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def configure_speech(home, work):
    """Speech-dispatcher's espeak-ng module hangs without an audio device: a generic module
    that appends each utterance to a file speaks instead. Orca loads the log hook."""
    config = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write(
            'LogLevel 3\nTimeout 3\nAudioOutputMethod "libao"\n'
            'AddModule "capture" "sd_generic" "capture.conf"\n'
            'DefaultModule capture\nDefaultLanguage "en"\n'
        )
    capture = os.path.join(work, "spd-capture.txt")
    with open(os.path.join(config, "modules", "capture.conf"), "w") as conf:
        conf.write(
            f"GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> {capture}\"\n"
            'GenericLanguage "en" "en" "utf-8"\nAddVoice "en" "MALE1" "en"\n'
            'DefaultVoice "en"\n'
        )
    orca_data = os.path.join(home, ".local", "share", "orca")
    os.makedirs(orca_data)
    shutil.copy(os.path.join(HERE, "orca-customizations.py"), orca_data)


def stop(process, limit=5.0):
    """TERM, then KILL: Orca handles TERM only when an accessibility event wakes it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def press(keys):
    for key in keys:
        if key.startswith("type:"):
            run("xdotool", "type", "--delay", "80", key.removeprefix("type:"))
        else:
            run("xdotool", "key", "--clearmodifiers", key)


class Session:
    def __init__(self, speech):
        self.speech = speech
        self.failures = []
        self.once_pending = None  # (step name, pattern, first utterance) checked by the next step

    def check_once(self, upto):
        if not self.once_pending:
            return
        name, pattern, start = self.once_pending
        self.once_pending = None
        times = sum(1 for u in self.speech.said[start:upto] if re.search(pattern, u))
        if times != 1:
            self.failures.append(f"{name}: /{pattern}/ heard {times} times, expected once")

    def step(self, name, keys, expected, once=None, limit=STEP_LIMIT):
        wanted = [p for p in expected if not p.startswith("!")]
        unwanted = [p[1:] for p in expected if p.startswith("!")]
        self.speech.read()
        start = len(self.speech.said)
        press(keys)
        found = self.speech.wait_for(wanted, start, limit)
        self.speech.read()
        heard = " | ".join(self.speech.said[start:])
        print(f"{name}: {heard!r}", flush=True)
        self.check_once(found if found is not None else len(self.speech.said))
        if found is None:
            self.failures.append(f"{name}: expected {wanted}, heard {heard!r}")
        elif once:
            self.once_pending = (name, once, start)
        for pattern in unwanted:
            if re.search(pattern, heard):
                self.failures.append(f"{name}: /{pattern}/ heard in {heard!r}")


def orca_command():
    """Orca as it logs its speech: by itself where it loads orca-customizations.py (its
    releases with the module orca.speech, up to 48), else through orca_speech_log.py."""
    try:
        if importlib.util.find_spec("orca.speech") is not None:
            return ["orca"]
    except ModuleNotFoundError:  # no Orca at all: its start fails, and says so
        return ["orca"]
    return [sys.executable, "-B", os.path.join(HERE, "orca_speech_log.py")]


def main(program, work):
    home = os.environ["HOME"]
    configure_speech(home, work)
    log = os.path.join(work, "speech.log")
    speech = Speech(log)
    env = dict(os.environ, ORCA_SPEECH_LOG=log, LC_ALL="C.UTF-8", LANGUAGE="")
    turn_accessibility_on()
    orca = subprocess.Popen(
        orca_command(),
        env=env,
        stdout=open(os.path.join(work, "orca.log"), "w"),
        stderr=subprocess.STDOUT,
    )
    app = None
    session = Session(speech)
    try:
        if speech.wait_for([r"^Screen reader on\."], 0, START_LIMIT) is None:
            print("FAIL: Orca did not start")
            return 1
        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app = subprocess.Popen(
            [program],
            env=app_env,
            stdout=open(os.path.join(work, "orvex.log"), "w"),
            stderr=subprocess.STDOUT,
        )
        session.step("the window opens", [], [r"Category", LIST], limit=START_LIMIT)
        for name, keys, expected, once in STEPS:
            session.step(name, keys, expected, once)
        session.check_once(len(speech.said))
    finally:
        if app:
            stop(app)
        stop(orca)
        pid = os.path.join(
            os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid"
        )
        try:  # started by Orca for this session; it would leave by itself 3 s later
            with open(pid) as number:
                os.kill(int(number.read()), signal.SIGTERM)
        except (FileNotFoundError, ProcessLookupError, ValueError):
            pass
    for failure in session.failures:
        print(f"FAIL: {failure}")
    if session.failures:
        return 1
    print(f"PASS: {len(STEPS) + 1} steps heard as expected")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
