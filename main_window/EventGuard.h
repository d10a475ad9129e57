// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace EventGuard {

// Runs one event handler. Whatever escapes it is shown in an error box over
// `parent` and then ends the program with a failure status. Exceptions must not
// cross Qt's event delivery, so every handler that can fail runs through here.
// What runs in no event of the window's cannot be guarded: on X11, Qt's
// platform plugin hands the clipboard's text to another program as it reads
// the request, and running out of memory there aborts.
void run(QWidget *parent, const std::function<void()> &handler);

} // namespace EventGuard
