// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLineEdit;

// A box's selection as the focus comes and goes, told to assistive technology
// only where the person moved it. As QLineEdit, it selects the whole text as
// the keyboard brings the focus to the box, but once Qt has told of the
// focus: QLineEdit selects as it takes the focus, and Qt tells of the
// selection first, while the focus is still on the control before; Orca 43
// then reads the text twice, as selected and with the box. Unlike QLineEdit, the box keeps its selection as the focus
// leaves, as a Windows edit control does: taken away, Orca 43 would say "Text
// unselected." of the box just left.
class FocusSelection : public QObject
{
    Q_OBJECT

public:
    // Where the cursor goes: at the end, as QLineEdit has it, or at the start,
    // so that the start of the text shows, also in braille.
    enum class Cursor { AtEnd, AtStart };

    FocusSelection(QLineEdit *box, Cursor cursor);

    // Selects the whole of `box`'s text, with the cursor at `cursor`.
    static void selectWhole(QLineEdit *box, Cursor cursor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool focusIn(Qt::FocusReason reason);
    bool focusOut(Qt::FocusReason reason);
    void selectOnFocus();

    QLineEdit *m_box;
    Cursor m_cursor;
};
