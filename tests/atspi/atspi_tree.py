# SPDX-FileCopyrightText: 2026 md5digest developers
# SPDX-License-Identifier: MIT
"""Finding md5digest's window and controls on the accessibility bus, for the
screen reader tests."""

import sys
import time

import pyatspi

# A call over AT-SPI gives up after 0.8 s unless told otherwise (15 s while the
# application is starting): on a loaded machine, a long text's round trip can
# take longer. Every wait here ends at a deadline of its own instead.
pyatspi.setTimeout(60000, 60000)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def program(timeout=30):
    """The application md5digest, once it shows its window Form1."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.name != "md5digest":
                continue
            if any(window is not None and window.name == "Form1" for window in app):
                return app
        time.sleep(0.2)
    fail("no application md5digest with a window Form1 on the accessibility bus")


def find_window(timeout=30):
    return next(window for window in program(timeout) if window is not None and window.name == "Form1")


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def wait_for(condition, what, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


def controls(window):
    """The window's input box, output box (by their places on screen) and button."""
    found = list(descendants(window))
    boxes = [c for c in found if c.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)]
    buttons = [c for c in found if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(boxes) != 2 or len(buttons) != 1:
        fail("expected two text boxes and one button, found: "
             + ", ".join(f"{c.getRoleName()} {c.name!r}" for c in found))
    text_input, text_output = sorted(boxes, key=lambda box: box.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y)
    return text_input, text_output, buttons[0]

