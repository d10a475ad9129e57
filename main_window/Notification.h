// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLabel;

// Has a screen reader say a text wherever the focus is, and braille show it,
// where Qt cannot announce (before 6.8): to assistive technology a
// notification, which a screen reader speaks as it becomes showing, with the
// text as a label inside it, which braille shows. It takes no room on screen
// and never the focus; a window's accessible interface leaves it out of the
// window's children (WindowAccessible), so that it is not met while reviewing
// the window.
class Notification : public QWidget
{
    Q_OBJECT

public:
    explicit Notification(QWidget *parent);

    // Has `text` read out now, also when it is the text read out last.
    void notify(const QString &text);

private:
    QLabel *m_text;
};
