// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT
#include "TextBoxAccessible.h"

#include "TextBox.h"

// Stands between assistive technology and a line edit by forwarding most calls unchanged to the
// wrapped interface, whose three views (general, text, editable) are fetched once here and are the
// only state. Calls that change the text go through edit(), so that a TextBox can lay the result
// out its own way. Character geometry comes from the TextBox itself when the object is one, and
// the attribute run is computed here. The wrapped interface must have a text interface, since the
// forwards use it without a check; the editable one may be null, which interface_cast() tests.
TextBoxAccessible::TextBoxAccessible(QAccessibleInterface *qt)
    : m_qt(qt)
    , m_qtText(qt->textInterface())
    , m_qtEditable(qt->editableTextInterface())
{
}

bool TextBoxAccessible::isValid() const { return m_qt->isValid(); }
QObject *TextBoxAccessible::object() const { return m_qt->object(); }
QWindow *TextBoxAccessible::window() const { return m_qt->window(); }

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
TextBoxAccessible::relations(QAccessible::Relation match) const
{
    return m_qt->relations(match);
}

QAccessibleInterface *TextBoxAccessible::focusChild() const { return m_qt->focusChild(); }
QAccessibleInterface *TextBoxAccessible::childAt(int x, int y) const { return m_qt->childAt(x, y); }
QAccessibleInterface *TextBoxAccessible::parent() const { return m_qt->parent(); }
QAccessibleInterface *TextBoxAccessible::child(int index) const { return m_qt->child(index); }
int TextBoxAccessible::childCount() const { return m_qt->childCount(); }

int TextBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return m_qt->indexOfChild(child);
}

QString TextBoxAccessible::text(QAccessible::Text t) const { return m_qt->text(t); }
void TextBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    // The lambda borrows `text` by reference, so the change has to run before this call returns;
    // it must not be stored or queued.
    edit([this, t, &text] { m_qt->setText(t, text); });
}

void TextBoxAccessible::edit(const std::function<void()> &change)
{
    // The cast gives null for any other kind of object, and for no object at all; the change is
    // then applied directly.
    if (auto *box = qobject_cast<TextBox *>(object()))
        box->editQuickly(change);
    else
        change();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    // There is no null check because clients get the editable interface from interface_cast(),
    // which hands out this object only when m_qtEditable is set.
    edit([&] { m_qtEditable->deleteText(startOffset, endOffset); });
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    edit([&] { m_qtEditable->insertText(offset, text); });
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit([&] { m_qtEditable->replaceText(startOffset, endOffset, text); });
}
QRect TextBoxAccessible::rect() const { return m_qt->rect(); }
QAccessible::Role TextBoxAccessible::role() const { return m_qt->role(); }
QAccessible::State TextBoxAccessible::state() const { return m_qt->state(); }
QColor TextBoxAccessible::foregroundColor() const { return m_qt->foregroundColor(); }
QColor TextBoxAccessible::backgroundColor() const { return m_qt->backgroundColor(); }

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the exact base matters: with several bases, each one's part lies at its own
    // address, and a void pointer no longer carries the type to adjust it. Handing out the wrapped
    // text interface instead would bypass the geometry and attributes given here.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface && m_qtEditable != nullptr)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    // For other interface types the client gets the wrapped object's own pointer, so later calls
    // through it do not pass through this class.
    return m_qt->interface_cast(type);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    m_qtText->selection(selectionIndex, startOffset, endOffset);
}

int TextBoxAccessible::selectionCount() const { return m_qtText->selectionCount(); }

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    m_qtText->addSelection(startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) { m_qtText->removeSelection(selectionIndex); }

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    m_qtText->setSelection(selectionIndex, startOffset, endOffset);
}

int TextBoxAccessible::cursorPosition() const { return m_qtText->cursorPosition(); }
void TextBoxAccessible::setCursorPosition(int position) { m_qtText->setCursorPosition(position); }

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    return m_qtText->text(startOffset, endOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return m_qtText->textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    return m_qtText->textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return m_qtText->textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const { return m_qtText->characterCount(); }
// Qt's measure the line from its start, unscrolled, and from the box's edge;
// the box knows where its characters are. For a long text, Qt's
// measurements would lay out the whole line.
QRect TextBoxAccessible::characterRect(int offset) const
{
    const auto *box = qobject_cast<const TextBox *>(object());
    if (box == nullptr)
        return m_qtText->characterRect(offset);
    const QRect character = box->characterRect(offset);
    // The box answers in its own coordinates and clients expect the screen's: with the box's
    // corner at (300, 200), a character at (12, 4) is reported at (312, 204). An empty answer is
    // returned as a null rectangle, not moved, so that it carries no screen position.
    return character.isEmpty() ? QRect() : character.translated(box->mapToGlobal(QPoint()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const auto *box = qobject_cast<const TextBox *>(object());
    if (box == nullptr)
        return m_qtText->offsetAtPoint(point);
    // The reverse of characterRect(): with the box's corner at (300, 200), the screen point (315,
    // 210) is looked up at (15, 10).
    return box->offsetAt(box->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    m_qtText->scrollToSubstring(startIndex, endIndex);
}

// A box's text is plain: one run, with no attributes, from its start to its end.
QString TextBoxAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The end is exclusive and the offset asked about is ignored: a text of 5 units gives 0 and 5
    // at every offset, an empty one 0 and 0. Both pointers are written unconditionally, so callers
    // must pass valid ones.
    return {};
}
