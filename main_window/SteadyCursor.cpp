// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "main_window/SteadyCursor.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>

// Text and focus changes both lead to update(), which works the state out afresh from the focused
// box.
SteadyCursor::SteadyCursor(std::initializer_list<QLineEdit *> boxes, QObject *parent)
    : QObject(parent)
    , m_boxes(boxes.begin(), boxes.end())
{
    for (QLineEdit *box : boxes)
        connect(box, &QLineEdit::textChanged, this, &SteadyCursor::update);
    connect(qApp, &QApplication::focusChanged, this, &SteadyCursor::update);
}

SteadyCursor::~SteadyCursor()
{
    // The flash time is application-wide and would otherwise stay at 0 after this object is gone.
    setSteady(false);
}

void SteadyCursor::update()
{
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // At 512 units the cursor still blinks; at 513 it is steady.
    setSteady(box != nullptr && m_boxes.contains(box) && box->text().size() > longText);
}

void SteadyCursor::setSteady(bool steady)
{
    // Without this, a second true in a row would save our own 0 as the rate to put back.
    if (steady == m_steady)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    if (steady)
        m_foundFlashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(steady ? 0 : m_foundFlashTime);
    m_steady = steady;
}
