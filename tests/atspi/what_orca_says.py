# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
"""What Orca says as a blind user works the program from the keyboard, read
back from Orca's debug log.

    what_orca_says.py LOG job|error-box

LOG is the log that start_orca.py writes, with the program started and active
on DISPLAY. `job`: the whole job, with the new digest heard once, and shown
whole in braille, after each Go: Alt+G in either box and Space on Go. With
`error-box`, the program has no digest library: Go brings the error box,
whose title and sentence are heard as it opens and its sentence again by
where-am-I; Enter then closes it. Exits with 75 if a key for Orca reached
the program too, and so closed the box before where-am-I was heard.
"""

import hashlib
import os
import re
import subprocess
import sys
import time

TEXT = "abc"
DIGEST = hashlib.md5(TEXT.encode()).hexdigest()
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\s*[\[{].*)?$")
BRAILLE = re.compile(r"BRAILLE LINE:\s+'(.*)'$")
# What shows of the braille line on the display, Orca's default of 32 cells.
VISIBLE = re.compile(r"VISIBLE:\s+'(.*)', cursor=-?\d+$")
# Go's key, read whole ("G" alone would be its letter only).
GO_KEY = r"(^|\s)Alt\+G\b"
# What Orca says of a selection taken away, or of selected text deleted.
UNSELECTED = r"\bunselected\b|^Selection deleted"
HEX_RUN = re.compile(r"[0-9a-f]{8,}")
# The exit status when a key for Orca reached the program too. Orca 43 has
# 100 ms to claim each key from a program on Qt before 6.8; on a busy machine
# it can be late, and Enter on the error box then closes the box. (75 is
# EX_TEMPFAIL: the shell script tries once more.)
KEY_LOST = 75


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Orca:
    """What Orca has said and shown in braille, as it logs them."""

    def __init__(self, path):
        self.path = path
        self.heard = []
        self.brailled = []
        self.visible = []
        # How many of each the steps have taken.
        self.told = 0
        self.brailled_told = 0
        self.visible_told = 0

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
        self.heard = [m.group(1).strip() for line in lines if (m := SPEECH.search(line))]
        self.brailled = [m.group(1).strip() for line in lines if (m := BRAILLE.search(line))]
        self.visible = [m.group(1) for line in lines if (m := VISIBLE.search(line))]
        return self.heard

    def wait_for(self, pattern, since, what, timeout=20, lost=None):
        """The first utterance after `since` that matches `pattern`; if
        `lost()` comes true first, Orca's key went on to the program."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for said in self.read()[since:]:
                if re.search(pattern, said):
                    return said
            if lost is not None and lost():
                print(f"the key for {what} went on to the program; Orca said: {self.heard[since:]}")
                sys.exit(KEY_LOST)
            time.sleep(0.05)
        fail(f"Orca did not say {what}; it said: {self.heard[since:]}")

    def wait_for_quiet(self, quiet=1.0, timeout=15):
        """Until Orca has logged nothing new for `quiet` seconds: it has said
        all that the last step brings, and is free to claim the next key at
        once (see KEY_LOST)."""
        deadline = time.monotonic() + timeout
        size, since = os.path.getsize(self.path), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.05)
            if os.path.getsize(self.path) != size:
                size, since = os.path.getsize(self.path), time.monotonic()
        self.read()


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


log, scenario = sys.argv[1:3]
orca = Orca(log)
steps = []


def step(name, act, pattern, what, since=None, lost=None, once=(), readings=None):
    """Does `act` and waits until Orca has said what matches `pattern` and
    then nothing for a while; what it said, and what it brailled, since the
    step before ended (or since `since`). Each utterance goes to one step, so
    one that comes late is still seen, in the step after. Each of `once` must
    match exactly one utterance of the step; with `readings`, the step must
    hold exactly that many readings of the digest. No step hears of a
    selection taken away: the person never takes one away here."""
    orca.read()
    since = orca.told if since is None else since
    brailled_since, visible_since = orca.brailled_told, orca.visible_told
    act()
    orca.wait_for(pattern, since, what, lost=lost)
    orca.wait_for_quiet()
    heard, brailled = orca.heard[since:], orca.brailled[brailled_since:]
    orca.visible_shown = orca.visible[visible_since:]
    orca.told, orca.brailled_told, orca.visible_told = len(orca.heard), len(orca.brailled), len(orca.visible)
    steps.append((name, heard))
    print(f"{name}: " + " ".join(f'"{said}"' for said in heard))
    for expected in once:
        times = len([said for said in heard if re.search(expected, said)])
        if times != 1:
            fail(f"at {name} Orca said what matches {expected!r} {times} times, not once: {heard}")
    unselected = [said for said in heard if re.search(UNSELECTED, said)]
    if unselected:
        fail(f"at {name} Orca told of a selection taken away: {unselected}")
    said = len([said for said in heard if DIGEST in said])
    if readings is not None and said != readings:
        fail(f"at {name} the digest was said {said} times, not {readings}: {heard}")
    return heard, brailled


def go(name, act):
    """Go, by `act`: the new digest is heard once and shown whole in braille."""
    _, brailled = step(name, act, re.escape(DIGEST), "the new digest after Go", readings=1)
    if not any(DIGEST in line for line in brailled):
        fail(f"after {name} braille did not show the whole digest, only: {brailled}")


def typing():
    subprocess.run(["xdotool", "type", "--delay", "150", TEXT], check=True)


def the_job():
    # Each step: what does it, what Orca says of it (None: a Go, with the new
    # digest), what each of the step's utterances that must come once
    # matches, how many readings of the digest it holds, and what the 32
    # cells of braille show at some time in it. Orca reads the window that has
    # the focus as it starts; Orca 51 ends its sentences without a full stop.
    # Between the Go's, nothing reads the digest: a second reading of it,
    # late, would show.
    table = [
        ("start", lambda: None, r"^Go\b.*button", "the Go button as the program starts",
         [r"^Form1\b", r"^Go\b", GO_KEY], None, None),
        ("Tab", lambda: press("Tab"), r"^Text\b", "the input box's name, Text",
         [r"^Text\b", r"^The text to digest"], 0, None),
        (f"type {TEXT}", typing, rf"^{TEXT[-1]}\b", "the typed letters", [], 0, None),
        ("Alt+G in the input box", lambda: press("alt+g"), None, None, [], 1, None),
        ("Shift+Tab", lambda: press("shift+Tab"), r"^Go\b", "the Go button",
         [r"^Go\b", GO_KEY], 0, None),
        ("where-am-I on Go", lambda: press("KP_Enter"), GO_KEY, "Go's key by where-am-I", [GO_KEY], 0, None),
        ("Space on Go", lambda: press("space"), None, None, [], 1, None),
        ("Tab", lambda: press("Tab"), r"^Text\b", "the input box's name again",
         [r"^Text\b", rf"(^|\s){TEXT} selected\.?$", rf"\b{TEXT}\b"], 0, None),
        ("Tab", lambda: press("Tab"), rf"{DIGEST[:8]}\w* selected", "the digest as the box gets the focus",
         [r"^MD5 digest\b", rf"^{DIGEST} selected\.?$"], 1, DIGEST[:8]),
        ("Alt+G in the output box", lambda: press("alt+g"), None, None, [], 1, None),
        ("KP_Up", lambda: press("KP_Up"), rf"{DIGEST[:8]}", "the digest on the current line", [], 1, None),
    ]
    for name, act, pattern, what, once, readings, shows in table:
        if pattern is None:
            go(name, act)
        else:
            step(name, act, pattern, what, once=once, readings=readings)
        if shows is not None and not any(re.search(shows, shown) for shown in orca.visible_shown):
            fail(f"at {name} braille did not show what matches {shows!r}, only: {orca.visible_shown}")
    readings = [run for _, heard in steps for said in heard for run in HEX_RUN.findall(said)]
    cut = [run for run in readings if run != DIGEST]
    if cut:
        fail(f"the digest {DIGEST} was read as {cut}")
    print(f"ok: Orca heard every name and each step's reading once, each Go's digest once, "
          f"and read the digest whole all {len(readings)} times")


def the_error_box():
    import pyatspi
    from gi.repository import GLib

    from atspi_tree import descendants, program, wait_for

    def error_box():
        return next((w for w in program() if w is not None and w.getRole() == pyatspi.ROLE_ALERT), None)

    def box_closed():
        """Whether the program shows its error box no longer, or is gone."""
        try:
            apps = [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "md5digest"]
            return not any(w is not None and w.getRole() == pyatspi.ROLE_ALERT for app in apps for w in app)
        except GLib.Error:
            return True

    def spoken(text):
        """A pattern for `text` as Orca says it, however it breaks the lines."""
        return r"\s+".join(map(re.escape, text.split()))

    orca.read()
    since = len(orca.heard)
    press("alt+g")
    box = wait_for(error_box, "the error box")
    labels = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL and node.name]
    if len(labels) != 1:
        fail(f"the error box holds the labels {labels}, not one sentence")
    title, sentence = box.name, spoken(labels[0])
    step("Alt+G", lambda: None, sentence, "the error box's sentence as it opens", since=since,
         once=[re.escape(title), sentence])
    # Twice quickly: the detailed where-am-I, which Orca 48 on begins with the box.
    heard, _ = step("where-am-I", lambda: press("KP_Enter", "KP_Enter"), sentence,
                    "the error box's sentence by where-am-I", lost=box_closed)
    letters = [said for said in heard if re.fullmatch(r"\w\.?", said)]
    if letters:
        fail(f"where-am-I on the error box's button read the letters {letters}: {heard}")
    press("Return")
    print(f"ok: Orca read the error box {title!r} whole as it opened, and its sentence by where-am-I")


if scenario == "job":
    the_job()
elif scenario == "error-box":
    the_error_box()
else:
    fail(f"no scenario {scenario!r}: job or error-box")
