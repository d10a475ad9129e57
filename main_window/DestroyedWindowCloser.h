// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

// Another X client can destroy a window of the program outright (xdotool
// windowclose does). Qt keeps the widget open with no window left to show it,
// and the program would run on with nothing on the screen; this closes such a
// window as the user would have, so that the window's end is still the
// program's end, and an error box's end still ends a failed Go.
class DestroyedWindowCloser : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
