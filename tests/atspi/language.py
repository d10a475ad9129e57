# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
"""What a screen reader says of md5digest on a desktop in another language,
and of the error box that Go brings where the digest library is missing.

    language.py LANGUAGE LIBRARY_FILE_NAME
                        (on a session bus whose accessibility is on, with the
                         program started without its library)
Needs Debian's python3-pyatspi, so runs under /usr/bin/python3.
"""

import sys

import pyatspi

from atspi_tree import controls, descendants, fail, find_window, program, wait_for

# The input box's name and description, the output box's, Go's description,
# the error box's title and the pieces of its sentence, in order ({} stands
# for the library's file name).
EXPECTED = {
    "de": (("Text", "Der Text, dessen Prüfsumme gebildet wird"),
           ("MD5-Prüfsumme", "Die MD5-Prüfsumme des Textes, als 32 hexadezimale Ziffern"),
           "Zeigt die MD5-Prüfsumme des Textes an",
           "Laufzeitfehler",
           ("Die Prüfsummen-Bibliothek „{}“ lässt sich nicht aus ", " laden: ")),
    "ja": (("テキスト", "ダイジェストを求めるテキスト"),
           ("MD5 ダイジェスト", "テキストの MD5 ダイジェスト (16 進数 32 桁)"),
           "テキストの MD5 ダイジェストを表示します",
           "実行時エラー",
           ("ダイジェストライブラリ「{}」を ", " から読み込めません: ")),
}

language, library = sys.argv[1], sys.argv[2]
(input_texts, output_texts, go_description, box_title, sentence) = EXPECTED[language]

window = find_window()
text_input, text_output, go = controls(window)
for box, (name, description) in ((text_input, input_texts), (text_output, output_texts)):
    if (box.name, box.description) != (name, description):
        fail(f"a box is named {box.name!r} and described {box.description!r}, not {name!r} and {description!r}")
if (go.name, go.description) != ("Go", go_description):
    fail(f"the button is named {go.name!r} and described {go.description!r}, not 'Go' and {go_description!r}")
print(f"ok: {text_input.name!r}, {text_output.name!r} and 'Go' in the window 'Form1', each described in {language}")

action = go.queryAction()
action.doAction(next(i for i in range(action.nActions) if action.getName(i).lower() == "press"))


def error_box():
    return next((w for w in program() if w is not None and w.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)),
                None)


box = wait_for(error_box, "the error box")
if box.name != box_title:
    fail(f"the error box is titled {box.name!r}, not {box_title!r}")
texts = [node.name for node in descendants(box) if node.getRole() == pyatspi.ROLE_LABEL] + [box.description]
pieces = [piece.format(library) for piece in sentence]


def says_all(text):
    at = 0
    for piece in pieces:
        at = text.find(piece, at)
        if at < 0:
            return False
        at += len(piece)
    return True


said = next((text for text in texts if says_all(text)), None)
if said is None:
    fail(f"the error box says {texts}, which do not run {pieces}")
print(f"ok: the error box {box.name!r} says {said!r}")

buttons = [node for node in descendants(box) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if len(buttons) != 1:
    fail(f"the error box has buttons {[b.name for b in buttons]}, not one")
buttons[0].queryAction().doAction(0)
