// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The mouse on a long text, taken as QLineEdit takes it but mapped through
// the box's LongLine: QLineEdit's own mapping would use the scroll offset of
// its last own paint. This follows, in Qt's widgets, QLineEdit::mousePressEvent,
// mouseMoveEvent, mouseReleaseEvent and mouseDoubleClickEvent,
// QLineEditPrivate::sendMouseEventToInputContext (a click in the input
// method's text), QLineEditPrivate::drag and QWidgetLineControl::moveCursor
// and selectWordAtPos (by way of QLineEdit's own word movement). A short text
// is QLineEdit's alone.

#include "TextBox.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QMouseEvent>

void TextBox::moveCursorTo(int position, bool mark)
{
    if (!mark) {
        setCursorPosition(position);
        return;
    }
    int anchor = cursorPosition();
    if (hasSelectedText())
        anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
    setSelection(anchor, position - anchor);
}

// The word at `position` selected, without the spaces after it.
void TextBox::selectWordAt(int position)
{
    setCursorPosition(std::min<int>(position + 1, int(text().size())));
    cursorWordBackward(false);
    const int start = cursorPosition();
    cursorWordForward(false);
    int end = cursorPosition();
    const QString content = text();
    while (end > position && content.at(end - 1).isSpace())
        --end;
    setSelection(start, end - start);
}

bool TextBox::inSelection(int x) const
{
    if (!hasSelectedText())
        return false;
    const int position = line().positionAt(x, QTextLine::CursorOnCharacter);
    return position >= selectionStart() && position < selectionEnd();
}

void TextBox::startDrag()
{
    m_dragTimer.stop();
    auto *dragged = new QMimeData;
    dragged->setText(selectedText());
    auto *drag = new QDrag(this);
    drag->setMimeData(dragged);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    if (action == Qt::MoveAction && !isReadOnly() && drag->target() != this)
        del();
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_pressedAt = at;
    if (line().preeditOffsetAt(at.x()) >= 0)
        return;
    if (!line().preedit().text.isEmpty())
        QGuiApplication::inputMethod()->commit();
    if (event->button() == Qt::RightButton)
        return;
    if (m_tripleClickTimer.isActive() && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const bool mark = event->modifiers() & Qt::ShiftModifier;
    const int position = line().positionAt(at.x());
    if (!mark && dragEnabled() && echoMode() == Normal && event->button() == Qt::LeftButton && inSelection(at.x())) {
        if (!m_dragTimer.isActive())
            m_dragTimer.start(QApplication::startDragTime(), this);
        return;
    }
    moveCursorTo(position, mark);
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    if (m_dragTimer.isActive()) {
        if ((m_pressedAt - at).manhattanLength() > QApplication::startDragDistance())
            startDrag();
        return;
    }
    moveCursorTo(line().positionAt(at.x()), true);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    const int inPreedit = drawsOnlyWhatShows() ? line().preeditOffsetAt(qRound(event->position().x())) : -1;
    if (inPreedit >= 0) {
        QGuiApplication::inputMethod()->invokeAction(QInputMethod::Click, inPreedit);
        return;
    }
    if (drawsOnlyWhatShows() && event->button() == Qt::LeftButton && m_dragTimer.isActive()) {
        m_dragTimer.stop();
        deselect();
        return;
    }
    // The rest (the selection clipboard, the middle button's paste at the
    // cursor the press placed) takes no position.
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (!line().preedit().text.isEmpty())
        QGuiApplication::inputMethod()->commit();
    selectWordAt(line().positionAt(at.x()));
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    m_tripleClickAt = at;
}
