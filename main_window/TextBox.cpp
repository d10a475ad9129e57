// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "TextBox.h"

#include "EventGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {

// QLineEdit keeps this much clear between its contents and its text, left and
// right, and above a line aligned to the top or bottom.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;

// The nearest grapheme boundary at or before `position`, so that a slice of the
// text never splits a character: looked for in a few units around it only.
qsizetype graphemeStart(const QString &text, qsizetype position)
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

// What shows of a long text: a slice of it around the scroll model's anchor,
// laid out as QLineEdit lays out its whole text, and where it lies in the box.
struct TextBox::View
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
        const QTextLine laidOut = layout.lineAt(0);
        if (preeditAt < 0 || position - start != preeditAt)
            return laidOut.cursorToX(offsetOf(position));
        return std::min(laidOut.cursorToX(int(preeditAt)), laidOut.cursorToX(int(preeditAt + preeditLength)));
    }
    // Where the slice lies in the box: add to the slice's x.
    int left() const { return line.x() - hscroll; }
    int top() const { return line.y() - ascentShift; }
};

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::changed);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (drawsOnlyWhatShows())
            update();
    });
    // QLineEdit blinks its cursor from a timer of the object that holds its
    // text, and each blink measures the cursor's place from the start of the
    // whole line: up to 5% of a core at 10 MiB. For a long text this box
    // blinks its own cursor and lets that timer tick to no effect. Should
    // QLineEdit's object go by another name one day, both blink.
    const QList<QObject *> parts = children();
    for (QObject *part : parts) {
        if (part->inherits("QWidgetLineControl"))
            part->installEventFilter(this);
    }
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && watched != this && drawsOnlyWhatShows())
        return true;
    return QLineEdit::eventFilter(watched, event);
}

TextBox::~TextBox() = default;

bool TextBox::drawsOnlyWhatShows() const
{
    return text().size() > longText;
}

// QLineEdit repaints only the little it thinks changed, where its own stale
// scroll offset puts it: a long text's box repaints whole instead.
void TextBox::changed()
{
    m_view.reset();
    layOutQuickly(drawsOnlyWhatShows());
    if (!drawsOnlyWhatShows()) {
        // Scrolled as QLineEdit's own text was, to its start, when it next
        // grows long.
        m_anchor = -1;
        return;
    }
    restartBlinking();
    update();
}

const TextBox::View &TextBox::view() const
{
    if (m_view)
        return *m_view;
    auto view = std::make_unique<View>();
    const QString content = text();
    const qsizetype length = content.size();
    const int cursor = cursorPosition();

    QStyleOptionFrame panel;
    initStyleOption(&panel);
    view->contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    const int width = view->contents.width() - 2 * horizontalMargin;
    const QFont shown = shownFont();
    const QFontMetrics metrics(shown, this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;

    // Lays out [start, end), reaching past what shows by `margin` units each
    // way, from an anchor placed `anchorShift` pixels left of the left edge.
    const auto layOut = [&](qsizetype anchor, int anchorShift, qsizetype margin) {
        view->start = graphemeStart(content, anchor - margin);
        view->end = graphemeStart(content, anchor + margin);
        if (view->end < length && view->end <= anchor)
            view->end = graphemeStart(content, anchor + margin + 2);
        QString slice = displayed(QStringView(content).sliced(view->start, view->end - view->start));
        view->layout.clearLayout();
        view->layout.setText(slice);
        view->layout.setFont(shown);
        QTextOption option = view->layout.textOption();
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        view->layout.setTextOption(option);
        view->preeditAt = -1;
        if (!m_preedit.isEmpty() && cursor >= view->start && cursor <= view->end) {
            view->preeditAt = cursor - view->start;
            view->preeditLength = m_preedit.size();
            view->preeditCursor = m_preeditCursor;
            view->layout.setPreeditArea(int(view->preeditAt), m_preedit);
            std::vector<QTextLayout::FormatRange> formats = m_preeditFormats;
            for (QTextLayout::FormatRange &range : formats)
                range.start += int(view->preeditAt);
            view->layout.setFormats(QList<QTextLayout::FormatRange>(formats.begin(), formats.end()));
            slice.insert(view->preeditAt, m_preedit);
        } else {
            view->layout.clearFormats();
        }
        view->layout.beginLayout();
        QTextLine line = view->layout.createLine();
        view->layout.endLayout();
        view->ascentShift = qRound(line.ascent()) - metrics.ascent();
        view->hscroll = qRound(view->x(anchor)) + anchorShift;
        return std::max(metrics.height(), metrics.boundingRect(slice).height());
    };
    // Whether what shows lies within the slice, on the slice's side of where
    // it was cut from the rest of the text: a cut in the left half of the
    // slice must lie at or left of the box's left edge, one in the right half
    // at or right of its right edge.
    const auto covers = [&] {
        const qreal middle = view->layout.lineAt(0).naturalTextWidth() / 2;
        const auto clear = [&](qsizetype cut) {
            const qreal x = view->x(cut);
            return x <= middle ? x <= view->hscroll : x >= view->hscroll + width;
        };
        return (view->start == 0 || clear(view->start)) && (view->end == length || clear(view->end));
    };
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), QLineEdit::alignment());
    // The line, `height` high, placed in the box as QLineEdit places it.
    const auto placeLine = [&](int height) {
        const QRect &contents = view->contents;
        int top = contents.y() + (contents.height() - height + 1) / 2;
        if (alignment & Qt::AlignTop)
            top = contents.y() + verticalMargin;
        else if (alignment & Qt::AlignBottom)
            top = contents.y() + contents.height() - height - verticalMargin;
        view->line = QRect(contents.x() + horizontalMargin, top, width, height);
    };
    // Enough units to fill the box at the average width, and then some.
    const qsizetype fill = 2 * width / std::max(1, metrics.averageCharWidth()) + 16;
    const auto layOutCovering = [&](qsizetype anchor, int anchorShift) {
        int height = 0;
        for (qsizetype margin = fill;; margin *= 2) {
            height = layOut(anchor, anchorShift, margin);
            if (covers() || (view->start == 0 && view->end == length))
                return height;
        }
    };

    int height = 0;
    if (length <= longText) {
        // QLineEdit's own view, for the places of its characters: its scroll
        // offset is where it puts the cursor, less where the cursor stands
        // in the whole text.
        height = layOut(0, 0, length);
        const int cix = qRound(view->layout.lineAt(0).cursorToX(view->cursorOffset(cursor)));
        view->hscroll = view->contents.x() + horizontalMargin + cix - 5 - QLineEdit::cursorRect().x();
        placeLine(height);
        m_view = std::move(view);
        return *m_view;
    }
    const auto leftEndIsTheTexts = [&] {
        const qreal middle = view->layout.lineAt(0).naturalTextWidth() / 2;
        return (view->start == 0 || view->x(view->start) > middle)
            && (view->end == length || view->x(view->end) > middle);
    };
    if (m_anchor < 0) {
        // Scrolled to the text's visual left end, as a QLineEdit that has not
        // scrolled yet: if the cursor is far from it, it goes to the right edge.
        height = layOutCovering(cursor, 0);
        const int shift = leftEndIsTheTexts() ? -qRound(view->x(cursor)) : 1 - width;
        height = layOutCovering(cursor, shift);
    } else {
        m_anchor = std::min(m_anchor, length);
        height = layOutCovering(m_anchor, m_anchorShift);
    }
    if (cursor < view->start || cursor > view->end) {
        // The cursor went beyond what the slice holds: it comes into view at
        // the edge it went past, as in QLineEdit. Whether that is the right
        // edge depends on which way the text there runs.
        const qsizetype from = std::max<qsizetype>(0, std::min<qsizetype>(cursor, m_anchor) - 16);
        const bool runsRightToLeft =
            QStringView(content).sliced(from, std::min<qsizetype>(length - from, 64)).isRightToLeft();
        const bool pastRight = (cursor > m_anchor) != runsRightToLeft;
        height = layOutCovering(cursor, pastRight ? 1 - width : 0);
    }

    // QLineEdit's scrolling, in the slice's coordinates: its visual left end
    // is the text's or lies outside what shows; its right end is the text's
    // where the slice reaches the end of the text in the line's direction.
    const int cix = qRound(view->layout.lineAt(0).cursorToX(view->cursorOffset(cursor)));
    const int widthUsed = qRound(view->layout.lineAt(0).naturalTextWidth()) + 1;
    const bool endsRight = rightToLeft ? view->start == 0 : view->end == length;
    const bool whole = view->start == 0 && view->end == length;
    int &hscroll = view->hscroll;
    if (whole && widthUsed <= width) {
        if (alignment & Qt::AlignRight)
            hscroll = widthUsed - width + 1;
        else if (alignment & Qt::AlignHCenter)
            hscroll = (widthUsed - width) / 2;
        else
            hscroll = 0;
    } else if (cix - hscroll >= width) {
        hscroll = cix - width + 1;
    } else if (cix - hscroll < 0 && hscroll < widthUsed) {
        hscroll = cix;
    } else if (endsRight && widthUsed - hscroll < width) {
        hscroll = widthUsed - width + 1;
    } else {
        hscroll = std::max(0, hscroll);
    }

    placeLine(height);

    // The next view starts from the position now at the left edge, or from
    // the text's own left end, which stays there whatever is put at the
    // cursor.
    if (hscroll == 0 && leftEndIsTheTexts()) {
        m_anchor = -1;
        m_view = std::move(view);
        return *m_view;
    }
    const QTextLine line = view->layout.lineAt(0);
    const qsizetype atLeft = view->positionOf(line.xToCursor(hscroll, QTextLine::CursorOnCharacter));
    m_anchor = std::clamp(atLeft, view->start, view->end);
    m_anchorShift = hscroll - qRound(view->x(m_anchor));
    m_view = std::move(view);
    return *m_view;
}

namespace {

// Whether `event` may put a text into the box, of a length not known before
// QLineEdit takes it: a paste, a drop, or an undo or redo of either.
bool mayPutInText(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo)
            || key->matches(QKeySequence::Redo);
    }
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

QFont TextBox::shownFont() const
{
    return m_quick ? m_shownFont : font();
}

namespace {

constexpr auto quickStrategy = QFont::PreferNoShaping | QFont::NoFontMerging;

QFont withStrategy(QFont font, bool quick)
{
    const int strategy = font.styleStrategy();
    font.setStyleStrategy(QFont::StyleStrategy(quick ? strategy | quickStrategy : strategy & ~quickStrategy));
    return font;
}

} // namespace

// QLineEdit lays its whole text out whenever it changes, and shaping, or
// loading every glyph of a fallback font (colour emoji decode a picture
// each), is nearly all of that; the quick font does neither. Its glyphs'
// places are not this box's, which measures what shows itself.
void TextBox::layOutQuickly(bool quickly)
{
    if (quickly == m_quick)
        return;
    m_shownFont = shownFont();
    m_quick = quickly;
    setFontAsIs(withStrategy(m_shownFont, quickly));
}

void TextBox::editQuickly(const std::function<void()> &edit)
{
    layOutQuickly(true);
    edit();
    layOutQuickly(drawsOnlyWhatShows());
}

void TextBox::setFontAsIs(const QFont &font)
{
    m_settingFont = true;
    setFont(font);
    m_settingFont = false;
    m_view.reset();
}

bool TextBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // A new font from outside, to be shown (another box's quick font is
        // shown as that box shows it): the quick font follows it.
        if (!m_settingFont) {
            m_shownFont = withStrategy(font(), false);
            if (withStrategy(m_shownFont, m_quick) != font())
                setFontAsIs(withStrategy(m_shownFont, m_quick));
        }
        m_view.reset();
        break;
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
        m_view.reset();
        break;
    default:
        break;
    }
    // A paste, typed text or an undo can run out of memory in QLineEdit's
    // own bookkeeping: that ends in the error box, as any failure does.
    bool handled = false;
    const auto handle = [this, event, &handled] {
        EventGuard::run(window(), [this, event, &handled] { handled = QLineEdit::event(event); });
    };
    if (mayPutInText(event))
        editQuickly(handle);
    else
        handle();
    return handled;
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::paintEvent(event);
        // QLineEdit scrolls as it paints.
        m_view.reset();
        return;
    }
    const View &shown = view();
    QPainter painter(this);
    const QPalette colours = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(shown.contents);
    painter.setPen(colours.text().color());

    std::vector<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const qsizetype from = std::max<qsizetype>(selectionStart(), shown.start);
        const qsizetype to = std::min<qsizetype>(selectionEnd(), shown.end);
        if (from < to) {
            QTextLayout::FormatRange selection;
            selection.start = shown.offsetOf(from);
            selection.length = shown.offsetOf(to) - selection.start;
            selection.format.setBackground(colours.brush(QPalette::Highlight));
            selection.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.push_back(selection);
        }
    }
    const QPoint origin(shown.left(), shown.top());
    shown.layout.draw(&painter, origin, QList<QTextLayout::FormatRange>(selections.begin(), selections.end()),
                      shown.contents);

    const bool cursorShows = m_preedit.isEmpty()
        ? (hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this) : true)
        : !m_preeditHidesCursor;
    if (hasFocus() && cursorShows && m_blinkOn && !isReadOnly() && inputMask().isEmpty()) {
        shown.layout.drawCursor(&painter, origin, shown.cursorOffset(cursorPosition()), style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
    }
}

int TextBox::positionAt(int x, QTextLine::CursorPosition between) const
{
    const View &shown = view();
    return int(shown.positionOf(shown.layout.lineAt(0).xToCursor(x - shown.left(), between)));
}

QRect TextBox::characterRect(int offset) const
{
    const View &shown = view();
    if (offset < shown.start || offset >= shown.end)
        return {};
    const QString content = text();
    const int after = offset + (content.at(offset).isHighSurrogate() ? 2 : 1);
    const QTextLine line = shown.layout.lineAt(0);
    const int from = qRound(line.cursorToX(shown.offsetOf(offset)));
    const int to = qRound(line.cursorToX(shown.offsetOf(after)));
    return QRect(shown.left() + std::min(from, to), shown.line.y(), std::abs(to - from), shown.line.height());
}

int TextBox::offsetAt(const QPoint &point) const
{
    return positionAt(point.x(), QTextLine::CursorOnCharacter);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    if (!drawsOnlyWhatShows())
        return QLineEdit::inputMethodQuery(query, argument);
    // QLineEdit's rectangle for a cursor position, where this box shows it.
    const auto rectAt = [this](qsizetype position) {
        const View &shown = view();
        const int x = qRound(shown.layout.lineAt(0).cursorToX(
            position == cursorPosition() ? shown.cursorOffset(position) : shown.offsetOf(position)));
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const int cursorWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel);
        return QRect(x - 5, 0, cursorWidth + 9, qRound(shown.layout.lineAt(0).height()) + 1)
            .translated(shown.left(), shown.top());
    };
    switch (query) {
    case Qt::ImFont:
        return shownFont();
    case Qt::ImCursorRectangle:
        return rectAt(cursorPosition());
    case Qt::ImAnchorRectangle: {
        if (!hasSelectedText())
            return rectAt(cursorPosition());
        return rectAt(cursorPosition() == selectionStart() ? selectionEnd() : selectionStart());
    }
    case Qt::ImCursorPosition: {
        const QPointF point = argument.toPointF();
        if (!point.isNull())
            return positionAt(qRound(point.x()));
        return QLineEdit::inputMethodQuery(query, argument);
    }
    default:
        return QLineEdit::inputMethodQuery(query, argument);
    }
}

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

// The word at `position` selected, without the spaces after it, as QLineEdit
// selects it on a double click.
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

// Where in the input method's text `x` lies, or -1 if outside it.
int TextBox::preeditOffsetAt(int x) const
{
    if (m_preedit.isEmpty())
        return -1;
    const View &shown = view();
    if (shown.preeditAt < 0)
        return -1;
    const qsizetype offset =
        shown.layout.lineAt(0).xToCursor(x - shown.left(), QTextLine::CursorBetweenCharacters) - shown.preeditAt;
    return offset >= 0 && offset < m_preedit.size() ? int(offset) : -1;
}

bool TextBox::inSelection(int x) const
{
    if (!hasSelectedText())
        return false;
    const int position = positionAt(x, QTextLine::CursorOnCharacter);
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

// The mouse, for a long text, as QLineEdit takes it, mapped through this box's
// own scroll model; QLineEdit's would use the offset of its last own paint.
void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_pressedAt = at;
    if (preeditOffsetAt(at.x()) >= 0)
        return;
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    if (event->button() == Qt::RightButton)
        return;
    if (m_tripleClickTimer.isActive() && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    const bool mark = event->modifiers() & Qt::ShiftModifier;
    const int position = positionAt(at.x());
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
    moveCursorTo(positionAt(at.x()), true);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    const int inPreedit = drawsOnlyWhatShows() ? preeditOffsetAt(qRound(event->position().x())) : -1;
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
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    selectWordAt(positionAt(at.x()));
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
    m_tripleClickAt = at;
}

// QLineEdit's menu, whose undo, redo and paste run in the menu's events, not
// the box's: they run here so that running out of memory in them ends in the
// error box too. They are known by the shortcut their text names.
void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<QKeySequence::StandardKey, void (QLineEdit::*)()> guarded[] = {
        {QKeySequence::Undo, &QLineEdit::undo}, {QKeySequence::Redo, &QLineEdit::redo},
        {QKeySequence::Paste, &QLineEdit::paste}};
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        for (const auto &[key, slot] : guarded) {
            if (!action->text().endsWith(u'\t' + QKeySequence(key).toString(QKeySequence::NativeText)))
                continue;
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this, slot] {
                editQuickly([this, slot] { EventGuard::run(window(), [this, slot] { (this->*slot)(); }); });
            });
        }
    }
    menu->popup(event->globalPos());
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    if (!event->isAccepted() && isReadOnly())
        return;
    m_preedit = event->preeditString();
    m_preeditFormats.clear();
    m_preeditCursor = int(m_preedit.size());
    m_preeditHidesCursor = false;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = attribute.start;
            m_preeditHidesCursor = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                m_preeditFormats.push_back({attribute.start, attribute.length, format});
        }
    }
    changed();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (drawsOnlyWhatShows())
        restartBlinking();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_blinkTimer.stop();
    QLineEdit::focusOutEvent(event);
    if (drawsOnlyWhatShows())
        update();
}

// QLineEdit's cursor blinks in the region of its own scroll offset: for a
// long text, this box blinks its cursor itself, at the desktop's rate.
void TextBox::restartBlinking()
{
    m_blinkOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime >= 2 && drawsOnlyWhatShows())
        m_blinkTimer.start(flashTime / 2, this);
    else
        m_blinkTimer.stop();
}

void TextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer.timerId()) {
        m_blinkOn = !m_blinkOn;
        update();
    } else if (event->timerId() == m_tripleClickTimer.timerId()) {
        m_tripleClickTimer.stop();
    } else if (event->timerId() == m_dragTimer.timerId()) {
        m_dragTimer.stop();
        startDrag();
    } else {
        QLineEdit::timerEvent(event);
    }
}
