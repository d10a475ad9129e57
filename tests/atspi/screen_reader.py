# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT

"""What a screen reader gets from md5digest over AT-SPI, and the whole job done
through AT-SPI alone: set the input text, press Go, read the output.

    screen_reader.py TEST_FACTS    (on a session bus whose accessibility is
                                    on, with the program already started)
TEST_FACTS is the tests' test_facts program, which gives the long text.
Needs Debian's python3-pyatspi, so runs under /usr/bin/python3.
"""

import hashlib
import subprocess
import sys

import pyatspi

from atspi_tree import controls, descendants, fail, find_window, wait_for


window = find_window()
role = window.getRole()
if role != pyatspi.ROLE_FRAME:
    fail(f"the window's role is {window.getRoleName()}, not frame")
print(f"ok: the window is a {window.getRoleName()} named {window.name!r}")

text_input, text_output, go = controls(window)
boxes = [text_input, text_output]
names = [box.name for box in boxes]
if not all(names) or names[0] == names[1]:
    fail(f"the text boxes are not told apart: names {names}")
for control in boxes + [go]:
    if not control.description:
        fail(f"{control.getRoleName()} {control.name!r} has no description")
print(f"ok: text boxes named {names[0]!r} and {names[1]!r}, each described")

if go.name != "Go":
    fail(f"the button is named {go.name!r}, not 'Go'")
action = go.queryAction()
actions = {action.getName(i): action.getKeyBinding(i) for i in range(action.nActions)}
press = next((name for name in actions if name.lower() == "press"), None)
if press is None:
    fail(f"Go offers no Press action, only {actions}")
if "G" not in actions[press].upper() or "ALT" not in actions[press].upper():
    fail(f"Go's Press action is bound to {actions[press]!r}, not Alt+G")
print(f"ok: Go offers {press!r}, bound to {actions[press]!r}")

for label, text in [
    ("ASCII", "The quick brown fox, 42"),
    ("non-ASCII", "Grüße, мир, 漢字 😀"),
    ("long", subprocess.run([sys.argv[1], "text", "mixed", str(128 * 1024)],
                            check=True, capture_output=True).stdout.decode("utf-8")),
]:
    expected = hashlib.md5(text.encode("utf-8")).hexdigest()
    text_input.queryEditableText().setTextContents(text)
    wait_for(lambda: text_input.queryText().getText(0, -1) == text, f"the {label} text in the input box")
    action.doAction(list(actions).index(press))
    output = text_output.queryText()
    wait_for(lambda: output.getText(0, -1) == expected, f"the digest {expected} of the {label} text in the output box")
    print(f"ok: {label} text ({len(text)} characters) gave {expected}")

# Whatever Go does to have the digest heard, a screen reader that reviews the
# window still finds in it only the three controls.
found = list(descendants(window))
if len(found) != 3:
    fail("after Go the window holds " + ", ".join(f"{c.getRoleName()} {c.name!r}" for c in found))
print("ok: after Go the window holds only its three controls")
