// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QTextLine>

#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPalette;

// The line a text box shows, laid out only around what shows: a slice of the
// text around a scroll anchor, so that laying out, drawing and measuring cost
// what a box-width of text costs, whatever the text's length. It scrolls as
// QLineEdit scrolls (QWidgetLineControl and QLineEdit's paint), maps between x
// and text positions, gives the rectangles of characters and of the cursor,
// places the input method's text being composed, and draws onto a painter.
// It knows no widget: the box hands it a Frame whenever it has to lay out anew.
class LongLine
{
public:
    // Texts longer than this, in UTF-16 units, are drawn only around what
    // shows; shorter ones QLineEdit lays out and draws whole. bench/README.md
    // gives what a repaint costs either way.
    static constexpr qsizetype longText = 512;
    static bool isLong(qsizetype length) { return length > longText; }
    // The nearest grapheme boundary at or before `position`, so that a slice
    // of the text never splits a character: looked for near it only.
    static qsizetype graphemeStart(const QString &text, qsizetype position);

    // What the line is laid out from.
    struct Frame
    {
        QString text;
        int cursor = 0;
        QFont font;
        // Whose resolution the font is measured in.
        const QPaintDevice *device = nullptr;
        // QStyle::SE_LineEditContents, less the box's text margins.
        QRect contents;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        // Visual, as QStyle::visualAlignment gives it.
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // For a text that is not long, QLineEdit's own cursorRect().x(): it
        // scrolls and draws such a text itself, and this line follows.
        int lineEditCursorX = 0;
    };

    struct Preedit
    {
        QString text;
        // A QList of these grows by memmove, which fortify cannot check: the
        // program would have no fortified call, and hardening-check would
        // call it unfortified.
        std::vector<QTextLayout::FormatRange> formats;
        int cursor = 0;
        bool hidesCursor = false;
    };

    LongLine();
    ~LongLine();
    LongLine(const LongLine &) = delete;
    LongLine &operator=(const LongLine &) = delete;

    bool isLaidOut() const { return m_slice != nullptr; }
    // Lays out anew from `frame`, scrolled from where the last layout left it.
    void layOut(const Frame &frame);
    // The next layout has to come from a new frame.
    void invalidate();
    // The next layout shows the text's start, as a QLineEdit that has not
    // scrolled yet.
    void scrollToStart();

    void setPreedit(Preedit preedit);
    const Preedit &preedit() const { return m_preedit; }

    // The rest asks for a layout (isLaidOut()).

    // The text position at `x`, in the box's coordinates.
    int positionAt(int x, QTextLine::CursorPosition between = QTextLine::CursorBetweenCharacters) const;
    // Where in the input method's text `x` lies, or -1 if outside it.
    int preeditOffsetAt(int x) const;
    // The character at `position`, empty if it is not near what shows.
    QRect characterRect(int position) const;
    // QLineEdit's cursor rectangle, for the input method, at `position`: at
    // the frame's cursor, within the input method's text at its own cursor.
    QRect cursorRect(int position, int cursorWidth) const;
    // Draws the text (`selection` highlighted, from start to end) and, unless
    // `cursorWidth` is 0, the cursor.
    void draw(QPainter *painter, const QPalette &colours, std::pair<int, int> selection, int cursorWidth) const;

    // What one layout holds, made from a Frame.
    struct Slice;

private:
    // The scroll model: the text position at the left edge of what shows, and
    // how far left of that edge, in pixels, its cursor position lies; -1 for
    // the text's visual left end at the left edge.
    qsizetype m_anchor = -1;
    int m_anchorShift = 0;
    Preedit m_preedit;
    // The frame's cursor; its text stays the box's alone, which may change
    // it in place.
    int m_cursor = 0;
    std::unique_ptr<Slice> m_slice;
};
