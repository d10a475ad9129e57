// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Notification.h"

#include <QLabel>

Notification::Notification(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this))
{
    // Nothing of it shows on screen.
    setGeometry(0, 0, 0, 0);
    m_text->setTextFormat(Qt::PlainText);
    // Shown only once there is something to say.
    hide();
}

void Notification::notify(const QString &text)
{
    // What a screen reader speaks is the notification becoming showing.
    hide();
    m_text->setText(text);
    show();
}
