// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FocusSelection.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

FocusSelection::FocusSelection(QLineEdit *box, Cursor cursor)
    : QObject(box)
    , m_box(box)
    , m_cursor(cursor)
{
    box->installEventFilter(this);
}

bool FocusSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    // QLineEdit selects for these reasons only, and keeps a selection it has.
    if (m_box->hasSelectedText() || !m_box->inputMask().isEmpty())
        return false;
    // The box takes the focus as for any other reason, which selects nothing;
    // Qt tells of the focus as this returns, and the selection comes after.
    QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_box, &unselecting);
    QMetaObject::invokeMethod(this, &FocusSelection::selectAll, Qt::QueuedConnection);
    return true;
}

void FocusSelection::selectAll()
{
    if (!m_box->hasFocus() || m_box->hasSelectedText())
        return;
    const int length = int(m_box->text().size());
    if (m_cursor == Cursor::AtStart)
        m_box->setSelection(length, -length);
    else
        m_box->setSelection(0, length);
}
