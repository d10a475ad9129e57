// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "LongLine.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

// QLineEditPrivate's margins: between the contents and the text, left and
// right, and above a line aligned to the top or bottom.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// QWidgetLineControl::cursorRect's rectangle reaches this far left of the
// cursor's x, and is this much wider than the cursor.
constexpr int cursorRectLead = 5;
constexpr int cursorRectExtraWidth = 9;

// What QLineEdit shows for a character that fonts draw as a box.
QString displayed(QStringView text)
{
    QString shown = text.toString();
    for (QChar &character : shown) {
        if ((character.unicode() < 0x20 && character != u'\t') || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator || character == QChar::ObjectReplacementCharacter)
            character = u' ';
    }
    return shown;
}

} // namespace

// A slice of the text around the anchor, laid out as QLineEdit lays out its
// whole text, and where it lies in the box.
struct LongLine::Slice
{
    qsizetype start = 0;
    qsizetype end = 0;
    QTextLayout layout;
    // Where the input method's text, if any, is in the slice, how long it is,
    // and where its cursor is in it.
    qsizetype preeditAt = -1;
    qsizetype preeditLength = 0;
    int preeditCursor = 0;
    QRect contents;
    QRect line;
    // The slice's x at the line's left edge.
    int hscroll = 0;
    // How far the slice's baseline lies below the font's.
    int ascentShift = 0;

    QTextLine laidOut() const { return layout.lineAt(0); }
    // A text position's offset in the slice's layout: past the input
    // method's text where that stands before it.
    int offsetOf(qsizetype position) const
    {
        const qsizetype local = position - start;
        return int(preeditAt >= 0 && local > preeditAt ? local + preeditLength : local);
    }
    // The text position at an offset in the slice's layout; within the input
    // method's text, the position it stands at.
    qsizetype positionOf(qsizetype offset) const
    {
        if (preeditAt >= 0 && offset > preeditAt)
            offset = std::max(preeditAt, offset - preeditLength);
        return start + offset;
    }
    // The cursor's offset in the slice's layout: within the input method's
    // text, at that text's own cursor.
    int cursorOffset(qsizetype cursor) const
    {
        return int(cursor - start + (preeditAt >= 0 ? preeditCursor : 0));
    }
    // The x of a text position; at the input method's text, its left end,
    // where the text after it is pushed on as it grows, as in QLineEdit.
    qreal x(qsizetype position) const
    {
        if (preeditAt < 0 || position - start != preeditAt)
            return laidOut().cursorToX(offsetOf(position));
        return std::min(laidOut().cursorToX(int(preeditAt)), laidOut().cursorToX(int(preeditAt + preeditLength)));
    }
    // Where the slice lies in the box: add to the slice's x.
    int left() const { return line.x() - hscroll; }
    int top() const { return line.y() - ascentShift; }
};

namespace {

// Lays a slice out and scrolls it, from one frame.
class SliceMaker
{
public:
    using Slice = LongLine::Slice;

    SliceMaker(Slice &slice, const LongLine::Frame &frame, const LongLine::Preedit &preedit)
        : m_slice(slice)
        , m_frame(frame)
        , m_preedit(preedit)
        , m_metrics(frame.device ? QFontMetrics(frame.font, frame.device) : QFontMetrics(frame.font))
        , m_width(frame.contents.width() - 2 * horizontalMargin)
        , m_length(frame.text.size())
    {
        m_slice.contents = frame.contents;
    }

    int width() const { return m_width; }

    // Lays out [start, end), reaching past what shows by `margin` units each
    // way, from an anchor placed `anchorShift` pixels left of the left edge;
    // gives the line's height.
    int layOut(qsizetype anchor, int anchorShift, qsizetype margin)
    {
        const QString &content = m_frame.text;
        m_slice.start = LongLine::graphemeStart(content, anchor - margin);
        m_slice.end = LongLine::graphemeStart(content, anchor + margin);
        if (m_slice.end < m_length && m_slice.end <= anchor)
            m_slice.end = LongLine::graphemeStart(content, anchor + margin + 2);
        QString text = displayed(QStringView(content).sliced(m_slice.start, m_slice.end - m_slice.start));
        QTextLayout &layout = m_slice.layout;
        layout.clearLayout();
        layout.setText(text);
        layout.setFont(m_frame.font);
        QTextOption option = layout.textOption();
        option.setTextDirection(m_frame.direction);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        m_slice.preeditAt = -1;
        const int cursor = m_frame.cursor;
        if (!m_preedit.text.isEmpty() && cursor >= m_slice.start && cursor <= m_slice.end) {
            m_slice.preeditAt = cursor - m_slice.start;
            m_slice.preeditLength = m_preedit.text.size();
            m_slice.preeditCursor = m_preedit.cursor;
            layout.setPreeditArea(int(m_slice.preeditAt), m_preedit.text);
            std::vector<QTextLayout::FormatRange> formats = m_preedit.formats;
            for (QTextLayout::FormatRange &range : formats)
                range.start += int(m_slice.preeditAt);
            layout.setFormats(QList<QTextLayout::FormatRange>(formats.begin(), formats.end()));
            text.insert(m_slice.preeditAt, m_preedit.text);
        } else {
            layout.clearFormats();
        }
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        m_slice.ascentShift = qRound(line.ascent()) - m_metrics.ascent();
        m_slice.hscroll = qRound(m_slice.x(anchor)) + anchorShift;
        return std::max(m_metrics.height(), m_metrics.boundingRect(text).height());
    }

    // Lays out from the anchor as little as covers what shows.
    int layOutCovering(qsizetype anchor, int anchorShift)
    {
        // Enough units to fill the box at the average width, and then some.
        const qsizetype fill = 2 * m_width / std::max(1, m_metrics.averageCharWidth()) + 16;
        for (qsizetype margin = fill;; margin *= 2) {
            const int height = layOut(anchor, anchorShift, margin);
            if (covers() || isWhole())
                return height;
        }
    }

    bool isWhole() const { return m_slice.start == 0 && m_slice.end == m_length; }

    // Whether the slice's visual left end is the text's: its cuts from the
    // rest of the text lie in its right half.
    bool leftEndIsTheTexts() const
    {
        const qreal middle = m_slice.laidOut().naturalTextWidth() / 2;
        return (m_slice.start == 0 || m_slice.x(m_slice.start) > middle)
            && (m_slice.end == m_length || m_slice.x(m_slice.end) > middle);
    }

    // The line, `height` high, placed in the box as QLineEdit places it.
    void placeLine(int height)
    {
        const QRect &contents = m_frame.contents;
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (m_frame.alignment & Qt::AlignTop)
            top = contents.y() + verticalMargin;
        else if (m_frame.alignment & Qt::AlignBottom)
            top = contents.y() + contents.height() - height - verticalMargin;
        m_slice.line = QRect(contents.x() + horizontalMargin, top, m_width, height);
    }

    // QLineEdit's scrolling (its paintEvent), in the slice's coordinates: its
    // visual left end is the text's or lies outside what shows; its right end
    // is the text's where the slice reaches the end of the text in the line's
    // direction.
    void scrollToCursor()
    {
        const QTextLine line = m_slice.laidOut();
        const int cix = qRound(line.cursorToX(m_slice.cursorOffset(m_frame.cursor)));
        const int widthUsed = qRound(line.naturalTextWidth()) + 1;
        const bool endsRight = m_frame.direction == Qt::RightToLeft ? m_slice.start == 0 : m_slice.end == m_length;
        int &hscroll = m_slice.hscroll;
        if (isWhole() && widthUsed <= m_width) {
            if (m_frame.alignment & Qt::AlignRight)
                hscroll = widthUsed - m_width + 1;
            else if (m_frame.alignment & Qt::AlignHCenter)
                hscroll = (widthUsed - m_width) / 2;
            else
                hscroll = 0;
        } else if (cix - hscroll >= m_width) {
            hscroll = cix - m_width + 1;
        } else if (cix - hscroll < 0 && hscroll < widthUsed) {
            hscroll = cix;
        } else if (endsRight && widthUsed - hscroll < m_width) {
            hscroll = widthUsed - m_width + 1;
        } else {
            hscroll = std::max(0, hscroll);
        }
    }

    // Whether what shows lies within the slice, on the slice's side of where
    // it was cut from the rest of the text: a cut in the left half of the
    // slice must lie at or left of the box's left edge, one in the right half
    // at or right of its right edge.
    bool covers() const
    {
        const qreal middle = m_slice.laidOut().naturalTextWidth() / 2;
        const auto clear = [this, middle](qsizetype cut) {
            const qreal x = m_slice.x(cut);
            return x <= middle ? x <= m_slice.hscroll : x >= m_slice.hscroll + m_width;
        };
        return (m_slice.start == 0 || clear(m_slice.start)) && (m_slice.end == m_length || clear(m_slice.end));
    }

private:
    Slice &m_slice;
    const LongLine::Frame &m_frame;
    const LongLine::Preedit &m_preedit;
    const QFontMetrics m_metrics;
    const int m_width;
    const qsizetype m_length;
};

} // namespace

qsizetype LongLine::graphemeStart(const QString &text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return std::clamp<qsizetype>(position, 0, text.size());
    constexpr qsizetype around = 32;
    const qsizetype from = std::max<qsizetype>(0, position - around);
    const qsizetype to = std::min(text.size(), position + around);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, int(to - from));
    finder.setPosition(int(position - from));
    if (!finder.isAtBoundary() && finder.toPreviousBoundary() < 0)
        return from;
    return from + finder.position();
}

LongLine::LongLine() = default;
LongLine::~LongLine() = default;

void LongLine::invalidate()
{
    m_slice.reset();
}

void LongLine::scrollToStart()
{
    m_anchor = -1;
    m_slice.reset();
}

void LongLine::setPreedit(Preedit preedit)
{
    m_preedit = std::move(preedit);
    m_slice.reset();
}

void LongLine::layOut(const Frame &frame)
{
    auto slice = std::make_unique<Slice>();
    SliceMaker maker(*slice, frame, m_preedit);
    m_cursor = frame.cursor;
    const qsizetype length = frame.text.size();
    const int cursor = frame.cursor;
    const int width = maker.width();

    if (!isLong(length)) {
        // QLineEdit's own line, for the places of its characters: its scroll
        // offset is where it puts the cursor, less where the cursor stands in
        // the whole text.
        const int height = maker.layOut(0, 0, length);
        const int cix = qRound(slice->laidOut().cursorToX(slice->cursorOffset(cursor)));
        slice->hscroll = frame.contents.x() + horizontalMargin + cix - cursorRectLead - frame.lineEditCursorX;
        maker.placeLine(height);
        m_slice = std::move(slice);
        return;
    }

    int height = 0;
    if (m_anchor < 0) {
        // Scrolled to the text's visual left end, as a QLineEdit that has not
        // scrolled yet: if the cursor is far from it, it goes to the right edge.
        height = maker.layOutCovering(cursor, 0);
        const int shift = maker.leftEndIsTheTexts() ? -qRound(slice->x(cursor)) : 1 - width;
        height = maker.layOutCovering(cursor, shift);
    } else {
        m_anchor = std::min(m_anchor, length);
        height = maker.layOutCovering(m_anchor, m_anchorShift);
    }
    if (cursor < slice->start || cursor > slice->end) {
        // The cursor went beyond what the slice holds: it comes into view at
        // the edge it went past, as in QLineEdit. Whether that is the right
        // edge depends on which way the text there runs.
        const qsizetype from = std::max<qsizetype>(0, std::min<qsizetype>(cursor, m_anchor) - 16);
        const bool runsRightToLeft =
            QStringView(frame.text).sliced(from, std::min<qsizetype>(length - from, 64)).isRightToLeft();
        const bool pastRight = (cursor > m_anchor) != runsRightToLeft;
        height = maker.layOutCovering(cursor, pastRight ? 1 - width : 0);
    }
    maker.scrollToCursor();
    maker.placeLine(height);

    // The next layout starts from the position now at the left edge, or from
    // the text's own left end, which stays there whatever is put at the
    // cursor.
    if (slice->hscroll == 0 && maker.leftEndIsTheTexts()) {
        m_anchor = -1;
    } else {
        const qsizetype atLeft = slice->positionOf(slice->laidOut().xToCursor(slice->hscroll, QTextLine::CursorOnCharacter));
        m_anchor = std::clamp(atLeft, slice->start, slice->end);
        m_anchorShift = slice->hscroll - qRound(slice->x(m_anchor));
    }
    m_slice = std::move(slice);
}

int LongLine::positionAt(int x, QTextLine::CursorPosition between) const
{
    return int(m_slice->positionOf(m_slice->laidOut().xToCursor(x - m_slice->left(), between)));
}

int LongLine::preeditOffsetAt(int x) const
{
    if (m_preedit.text.isEmpty() || m_slice->preeditAt < 0)
        return -1;
    const qsizetype offset =
        m_slice->laidOut().xToCursor(x - m_slice->left(), QTextLine::CursorBetweenCharacters) - m_slice->preeditAt;
    return offset >= 0 && offset < m_preedit.text.size() ? int(offset) : -1;
}

QRect LongLine::characterRect(int position) const
{
    const Slice &shown = *m_slice;
    if (position < shown.start || position >= shown.end)
        return {};
    const int after = position + (shown.layout.text().at(position - shown.start).isHighSurrogate() ? 2 : 1);
    const QTextLine line = shown.laidOut();
    // A character just after the input method's text stands after it.
    const bool afterPreedit = shown.preeditAt >= 0 && position - shown.start == shown.preeditAt;
    const int from = qRound(line.cursorToX(shown.offsetOf(position) + (afterPreedit ? int(shown.preeditLength) : 0)));
    const int to = qRound(line.cursorToX(shown.offsetOf(after)));
    return QRect(shown.left() + std::min(from, to), shown.line.y(), std::abs(to - from), shown.line.height());
}

QRect LongLine::cursorRect(int position, int cursorWidth) const
{
    const Slice &shown = *m_slice;
    const QTextLine line = shown.laidOut();
    const int x =
        qRound(line.cursorToX(position == m_cursor ? shown.cursorOffset(position) : shown.offsetOf(position)));
    return QRect(x - cursorRectLead, 0, cursorWidth + cursorRectExtraWidth, qRound(line.height()) + 1)
        .translated(shown.left(), shown.top());
}

void LongLine::draw(QPainter *painter, const QPalette &colours, std::pair<int, int> selection, int cursorWidth) const
{
    const Slice &shown = *m_slice;
    painter->setClipRect(shown.contents);
    painter->setPen(colours.text().color());

    std::vector<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max<qsizetype>(selection.first, shown.start);
    const qsizetype to = std::min<qsizetype>(selection.second, shown.end);
    if (from < to) {
        QTextLayout::FormatRange range;
        range.start = shown.offsetOf(from);
        range.length = shown.offsetOf(to) - range.start;
        range.format.setBackground(colours.brush(QPalette::Highlight));
        range.format.setForeground(colours.brush(QPalette::HighlightedText));
        selections.push_back(range);
    }
    const QPoint origin(shown.left(), shown.top());
    shown.layout.draw(painter, origin, QList<QTextLayout::FormatRange>(selections.begin(), selections.end()),
                      shown.contents);
    if (cursorWidth > 0)
        shown.layout.drawCursor(painter, origin, shown.cursorOffset(m_cursor), cursorWidth);
}
