// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLineEdit;

// Selects a box's whole text as the keyboard brings the focus to it, as
// QLineEdit does, but once Qt has told assistive technology of the focus.
// Qt before 6.8 tells the selection first, while the focus is still on the
// control before, and Orca 43 then reads the text twice: as selected, and
// with the box as it gets the focus.
class FocusSelection : public QObject
{
    Q_OBJECT

public:
    // Where the cursor goes: at the end, as QLineEdit has it, or at the start,
    // so that the start of the text shows, also in braille.
    enum class Cursor { AtEnd, AtStart };

    FocusSelection(QLineEdit *box, Cursor cursor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectAll();

    QLineEdit *m_box;
    Cursor m_cursor;
};
