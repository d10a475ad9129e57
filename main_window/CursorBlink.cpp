// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "CursorBlink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>

CursorBlink::CursorBlink(QObject *parent)
    : QObject(parent)
{
}

void CursorBlink::restart(bool blinking)
{
    m_on = true;
    // A flash time under 2 ms means the desktop does not blink cursors.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (blinking && flashTime >= 2)
        m_timer.start(flashTime / 2, this);
    else
        m_timer.stop();
}

void CursorBlink::stop()
{
    m_timer.stop();
    m_on = true;
}

void CursorBlink::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_on = !m_on;
    emit toggled();
}
