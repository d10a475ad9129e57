// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT
#include "TextBoxAccessible.h"

#include "TextBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

// Presents a line edit to assistive technology as editable text, answering queries from the
// widget's current state and keeping no copy of the text. Whether characters may be read depends
// on the echo mode: masked boxes give asterisks or nothing as their value and refuse substrings.
// Edits by offset build the complete new text from a copy, then take the same path as a value
// change, past the validator and into the box. For a TextBox, geometry comes from the line it
// draws; other line edits get Qt's public mapping, or no character rectangle.
TextBoxAccessible::TextBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit *TextBoxAccessible::box() const
{
    // The constructor accepts only a QLineEdit, which is what makes this unchecked cast valid.
    return static_cast<QLineEdit *>(widget());
}

bool TextBoxAccessible::showsText() const
{
    return box()->echoMode() == QLineEdit::Normal;
}

QString TextBoxAccessible::text(QAccessible::Text t) const
{
    QString text;
    if (t == QAccessible::Value) {
        if (showsText())
            text = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            text = QString(box()->text().size(), u'*');
    }
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = box()->placeholderText();
    return text;
}

void TextBoxAccessible::setBoxText(const QString &text)
{
    QString newText = text;
    int position = 0;
    // Intermediate input is refused as well as invalid input, leaving the box unchanged. The
    // validator takes newText by reference, so any correction it makes is what gets set.
    if (box()->validator() != nullptr && box()->validator()->validate(newText, position) != QValidator::Acceptable)
        return;
    if (auto *textBox = qobject_cast<TextBox *>(box()))
        textBox->editUnshaped([textBox, &newText] { textBox->setText(newText); });
    else
        box()->setText(newText);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    setBoxText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (!showsText())
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result is an untyped pointer, so each cast must first select the matching base
    // subobject; returning plain `this` would give callers the wrong address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Offsets become a start and a length: 2 to 5 selects three units from 2.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // The end is exclusive: 2 to 5 of "abcdef" gives "cde". Reversed offsets must stop here, since
    // mid() takes a length of -1 as "to the end".
    if (startOffset > endOffset || !showsText())
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

// -2 is the cursor, to AT-SPI.
QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    // The base class finds the boundaries through this object's own text() and characterCount(),
    // so both must count offsets alike.
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                      startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                     startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    if (!showsText()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, boundaryType,
                                                  startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    // Counts UTF-16 units, so one emoji may count as two.
    return int(box()->text().size());
}

// The box knows where it shows its characters, scrolled or not.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const auto *textBox = qobject_cast<const TextBox *>(box());
    // The offset just past the last character has no rectangle: five units allow 0 to 4.
    if (textBox == nullptr || offset < 0 || offset >= characterCount())
        return {};
    const QRect character = textBox->line().characterRect(offset);
    return character.isEmpty() ? QRect() : character.translated(textBox->mapToGlobal(QPoint()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint at = box()->mapFromGlobal(point);
    // Asks for the character under the point, not the nearest gap between characters; the height
    // of the point plays no part.
    if (const auto *textBox = qobject_cast<const TextBox *>(box()))
        return textBox->line().positionAt(at.x(), QTextLine::CursorOnCharacter);
    return box()->cursorPositionAt(at);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is visited first so that the start is in view last, even when the substring is wider
    // than the box. The cursor stays at startIndex, and any selection is lost.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// A box's text is plain: one run, with no attributes, from its start to its end.
QString TextBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // Deleting 1 to 3 from "abcdef" submits "adef". As setText() replaces everything, an accepted
    // edit also clears the undo history and moves the cursor to the end.
    setBoxText(box()->text().remove(startOffset, endOffset - startOffset));
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    setBoxText(box()->text().insert(offset, text));
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Done as one change so the validator judges only the final text; a deletion followed by an
    // insertion could be refused halfway.
    setBoxText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
