// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QBasicTimer>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QTextLayout>
#include <QTextLine>

#include <functional>
#include <memory>
#include <vector>

// A QLineEdit that, for a long text, lays out, paints and measures only the
// text around what shows, so that a repaint costs what a box-width of text
// costs, whatever the length. QLineEdit itself measures the whole text on every
// paint, and keeps the scroll offset it maps the mouse and the input method
// with in its own paint; for a long text, this box paints instead, keeps a
// scroll model of its own, and answers the mouse, the input method and the
// accessible geometry from it. Editing, selection, the clipboard, undo and the
// context menu stay QLineEdit's, whose own layout of the whole text, which
// nothing then shows, is made without shaping or font fallback. Short texts
// are QLineEdit's in everything.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    // Texts longer than this, in UTF-16 units, are drawn only around what
    // shows. QLineEdit's own repaint of 512 units of the costliest mix
    // measured (Latin, Cyrillic, CJK and emoji, with font fallback) takes
    // about 7 ms, so a cursor blinking below it costs at most about 1.5% of a
    // core; at 4096 units it takes about 75 ms.
    static constexpr qsizetype longText = 512;

    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    bool drawsOnlyWhatShows() const;

    // The font the box shows its text in. For a long text, QLineEdit's own
    // font (font()) lays the whole text out without shaping or font fallback,
    // which this box never shows or measures: laying out a paste of emoji or
    // of several scripts then costs what ASCII costs.
    QFont shownFont() const;

    // Runs `edit`, which may put a text of any length into the box (a paste,
    // a screen reader's new text), with QLineEdit's layout the quick one, then
    // shows the text as it turned out.
    void editQuickly(const std::function<void()> &edit);

    // The character at `offset` where the box shows it, in the box's
    // coordinates; for a long text, empty if it is not near what shows.
    QRect characterRect(int offset) const;
    // The character at `point`, in the box's coordinates.
    int offsetAt(const QPoint &point) const;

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
    struct View;

    const View &view() const;
    void changed();
    void layOutQuickly(bool quickly);
    void setFontAsIs(const QFont &font);
    void restartBlinking();
    int positionAt(int x, QTextLine::CursorPosition between = QTextLine::CursorBetweenCharacters) const;
    void moveCursorTo(int position, bool mark);
    void selectWordAt(int position);
    int preeditOffsetAt(int x) const;
    bool inSelection(int x) const;
    void startDrag();

    // The scroll model: the text position at the left edge of what shows, and
    // how far left of that edge, in pixels, its cursor position lies; -1 for
    // the text's visual left end at the left edge.
    mutable qsizetype m_anchor = -1;
    mutable int m_anchorShift = 0;
    mutable std::unique_ptr<View> m_view;

    // Whether font() is the quick one, and the font shown meanwhile.
    bool m_quick = false;
    bool m_settingFont = false;
    QFont m_shownFont;

    // The input method's text being composed, as its last event gave it.
    QString m_preedit;
    // A QList of these grows by memmove, which fortify cannot check: the
    // program would have no fortified call, and hardening-check would call it
    // unfortified.
    std::vector<QTextLayout::FormatRange> m_preeditFormats;
    int m_preeditCursor = 0;
    bool m_preeditHidesCursor = false;

    QBasicTimer m_blinkTimer;
    bool m_blinkOn = true;
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickAt;
    QBasicTimer m_dragTimer;
    QPoint m_pressedAt;
};
