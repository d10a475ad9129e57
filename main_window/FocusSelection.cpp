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

void FocusSelection::selectWhole(QLineEdit *box, Cursor cursor)
{
    const int length = int(box->text().size());
    if (cursor == Cursor::AtStart)
        box->setSelection(length, -length);
    else
        box->setSelection(0, length);
}

bool FocusSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn)
        return focusIn(static_cast<QFocusEvent *>(event)->reason());
    if (event->type() == QEvent::FocusOut)
        return focusOut(static_cast<QFocusEvent *>(event)->reason());
    return false;
}

// The box takes the focus as for a reason that selects nothing; Qt tells of
// the focus once the event is done, and the selection comes after.
bool FocusSelection::focusIn(Qt::FocusReason reason)
{
    // QLineEdit selects for these reasons only, and keeps a selection it has.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
        return false;
    if (m_box->hasSelectedText() || !m_box->inputMask().isEmpty())
        return false;
    QFocusEvent unselecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(m_box, &unselecting);
    QMetaObject::invokeMethod(this, &FocusSelection::selectOnFocus, Qt::QueuedConnection);
    return true;
}

// QLineEdit keeps its selection only as the window or a popup takes the focus.
bool FocusSelection::focusOut(Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(m_box, &keeping);
    return true;
}

void FocusSelection::selectOnFocus()
{
    if (m_box->hasFocus() && !m_box->hasSelectedText())
        selectWhole(m_box, m_cursor);
}
