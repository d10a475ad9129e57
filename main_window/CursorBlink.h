// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QBasicTimer>
#include <QObject>

// A text cursor's blinking, at the desktop's rate, for a box that draws its
// cursor itself: on and off by turns while it runs, on whenever it restarts.
class CursorBlink : public QObject
{
    Q_OBJECT

public:
    explicit CursorBlink(QObject *parent = nullptr);

    // The cursor shown from now on, blinking if `blinking` and the desktop
    // blinks cursors.
    void restart(bool blinking);
    void stop();
    bool isOn() const { return m_on; }

signals:
    // The cursor went on or off.
    void toggled();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
    bool m_on = true;
};
