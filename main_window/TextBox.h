// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include "LongLine.h"

#include <QBasicTimer>
#include <QFont>
#include <QLineEdit>
#include <QPoint>

#include <functional>

class CursorBlink;

// A QLineEdit that, for a long text, lays out, paints and measures only the
// text around what shows (LongLine), so that a repaint costs what a box-width
// of text costs, whatever the length. QLineEdit itself measures the whole text
// on every paint, and keeps the scroll offset it maps the mouse and the input
// method with in its own paint; for a long text, this box paints instead and
// answers the mouse, the input method and the accessible geometry from its
// LongLine. Editing, selection, the clipboard, undo and the context menu stay
// QLineEdit's, whose own layout of the whole text, which nothing then shows, is
// made without shaping or font fallback. Short texts are QLineEdit's in
// everything.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    bool drawsOnlyWhatShows() const;

    // The font the box shows its text in. For a long text, QLineEdit's own
    // font (font()) lays the whole text out without shaping or font fallback,
    // which this box never shows or measures: laying out a paste of emoji or
    // of several scripts then costs what ASCII costs.
    QFont shownFont() const;

    // Runs `edit`, which may put a text of any length into the box (a paste,
    // a screen reader's new text), with QLineEdit's own layout unshaped, then
    // shows the text as it turned out.
    void editUnshaped(const std::function<void()> &edit);

    // The line as the box shows it now, in the box's coordinates.
    const LongLine &line() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Found by name by the input method, before QLineEdit's.
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    LongLine::Frame frame() const;
    void showTextOrCursorChange();
    void setLineEditUnshaped(bool unshaped);
    void setLineEditFont(const QFont &font);
    int cursorWidth() const;
    void restartBlinking();

    // The mouse, as QLineEdit takes it (TextBoxMouse.cpp).
    void moveCursorTo(int position, bool mark);
    void selectWordAt(int position);
    bool inSelection(int x) const;
    void startDrag();

    mutable LongLine m_line;

    // Whether font(), which QLineEdit lays its whole text out in, is the
    // unshaped one, and the font shown meanwhile.
    bool m_lineEditUnshaped = false;
    bool m_settingLineEditFont = false;
    QFont m_shownFont;

    CursorBlink *m_blink;
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickAt;
    QBasicTimer m_dragTimer;
    QPoint m_pressedAt;
};
