# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
"""The whole job done from the keyboard while Orca runs, as a blind user does
it, and what Orca says at each step, read back from its debug log.

    what_orca_says.py LOG announcing|silent

LOG is the log that start_orca.py writes, with the program started and active
on DISPLAY. With `announcing`, the program's Qt can announce, and the digest
must be heard as soon as Go is pressed.
"""

import hashlib
import re
import subprocess
import sys
import time

TEXT = "abc"
DIGEST = hashlib.md5(TEXT.encode()).hexdigest()
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*[\[{].*)?$")
HEX_RUN = re.compile(r"[0-9a-f]{8,}")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Speech:
    """What Orca has said, as it logs it."""

    def __init__(self, path):
        self.path = path
        self.heard = []

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            self.heard = [m.group(1).strip() for line in log if (m := SPEECH.search(line))]
        return self.heard

    def wait_for(self, pattern, since, what, timeout=20):
        """The first utterance after `since` that matches `pattern`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for said in self.read()[since:]:
                if re.search(pattern, said):
                    return said
            time.sleep(0.05)
        fail(f"Orca did not say {what}; it said: {self.heard[since:]}")

    def wait_for_quiet(self, quiet=0.7, timeout=10):
        """Until Orca has said nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count, since = len(self.read()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.05)
            if len(self.read()) != count:
                count, since = len(self.heard), time.monotonic()


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


log, mode = sys.argv[1:3]
announcing = mode == "announcing"
speech = Speech(log)
steps = []


def step(name, act, pattern, what, since=None):
    since = len(speech.read()) if since is None else since
    act()
    speech.wait_for(pattern, since, what)
    speech.wait_for_quiet()
    steps.append((name, speech.heard[since:]))
    print(f"{name}: " + " ".join(f'"{said}"' for said in speech.heard[since:]))
    return speech.heard[since:]


# Orca reads the window that has the focus as it starts.
heard = step("start", lambda: None, r"^Go\b.*button", "the Go button as the program starts", since=0)
if not any(re.match(r"Form1\b", said) for said in heard):
    fail("the window's name Form1 was not heard at the start")
step("Tab", lambda: press("Tab"), r"^Text\b", "the input box's name, Text")
step(f"type {TEXT}", lambda: subprocess.run(["xdotool", "type", "--delay", "150", TEXT], check=True),
     rf"^{TEXT[-1]}\b", "the typed letters")
step("Tab", lambda: press("Tab"), r"^MD5 digest\b", "the output box's name, MD5 digest")
if announcing:
    step("Alt+G", lambda: press("alt+g"), re.escape(DIGEST), "the new digest after Go")
else:
    step("Alt+G", lambda: press("alt+g"), r"alt", "the Alt key")
heard = step("Shift+Tab", lambda: press("shift+Tab"), r"^Text\b", "the input box's name again")
# Orca 51 ends its sentences without a full stop.
if not any(re.fullmatch(rf"{TEXT} selected\.?", said) for said in heard):
    fail(f"the input box was not read whole as it got the focus: {heard}")
heard = step("Tab", lambda: press("Tab"), rf"{DIGEST[:8]}\w* selected", "the digest as the box gets the focus")
step("KP_Up", lambda: press("KP_Up"), rf"{DIGEST[:8]}", "the digest on the current line")

readings = [run for _, heard in steps for said in heard for run in HEX_RUN.findall(said)]
cut = [run for run in readings if run != DIGEST]
if cut:
    fail(f"the digest {DIGEST} was read as {cut}")
print(f"ok: Orca heard every name, and read the digest whole all {len(readings)} times")
