// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "TextBox.h"

#include "CursorBlink.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>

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

constexpr auto unshapedStrategy = QFont::PreferNoShaping | QFont::NoFontMerging;

QFont withStrategy(QFont font, bool unshaped)
{
    const int strategy = font.styleStrategy();
    font.setStyleStrategy(
        QFont::StyleStrategy(unshaped ? strategy | unshapedStrategy : strategy & ~unshapedStrategy));
    return font;
}

// How much of a long text the input method gets on either side of the
// cursor: as much as a text that is not long, so that its updates cost what
// a short text's cost, and a few words more than any input method looks at.
constexpr qsizetype surroundingReach = LongLine::longText;

// [from, to) of `text` around `cursor`, on grapheme boundaries.
std::pair<qsizetype, qsizetype> surroundingOf(const QString &text, qsizetype cursor)
{
    return {LongLine::graphemeStart(text, cursor - surroundingReach),
            LongLine::graphemeStart(text, cursor + surroundingReach)};
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_blink(new CursorBlink(this))
{
    m_blink->setObjectName(QStringLiteral("cursorBlink"));
    connect(m_blink, &CursorBlink::toggled, this, qOverload<>(&QWidget::update));
    connect(this, &QLineEdit::textChanged, this, &TextBox::showTextOrCursorChange);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::showTextOrCursorChange);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (drawsOnlyWhatShows())
            update();
    });
    // QLineEdit blinks its cursor from a timer of the object that holds its
    // text, the box's one child that is not a widget, and each blink measures
    // the cursor's place from the start of the whole line. For a long text
    // this box blinks its own cursor and lets that timer tick to no effect.
    const QList<QObject *> parts = children();
    for (QObject *part : parts) {
        if (!part->isWidgetType() && part != m_blink)
            part->installEventFilter(this);
    }
}

TextBox::~TextBox() = default;

// A blink is a timer at half the desktop's flash time; any other timer of
// QLineEdit's (a password's last character shown for a moment) runs.
bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer && watched != this && drawsOnlyWhatShows()) {
        const int timer = static_cast<QTimerEvent *>(event)->timerId();
        const int blinkInterval = QGuiApplication::styleHints()->cursorFlashTime() / 2;
        const QList<QAbstractEventDispatcher::TimerInfo> timers =
            QAbstractEventDispatcher::instance()->registeredTimers(watched);
        const bool blinks = std::any_of(timers.begin(), timers.end(), [timer, blinkInterval](const auto &info) {
            return info.timerId == timer && info.interval == blinkInterval;
        });
        if (blinks)
            return true;
    }
    return QLineEdit::eventFilter(watched, event);
}

bool TextBox::drawsOnlyWhatShows() const
{
    return LongLine::isLong(text().size());
}

LongLine::Frame TextBox::frame() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    LongLine::Frame frame;
    frame.text = text();
    frame.cursor = cursorPosition();
    frame.font = shownFont();
    frame.device = this;
    frame.contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    frame.direction = layoutDirection();
    frame.alignment = QStyle::visualAlignment(layoutDirection(), alignment());
    if (!drawsOnlyWhatShows())
        frame.lineEditCursorX = QLineEdit::cursorRect().x();
    return frame;
}

const LongLine &TextBox::line() const
{
    if (!m_line.isLaidOut())
        m_line.layOut(frame());
    return m_line;
}

// QLineEdit repaints only the little it thinks changed, where its own stale
// scroll offset puts it: a long text's box repaints whole instead.
void TextBox::showTextOrCursorChange()
{
    m_line.invalidate();
    setLineEditUnshaped(drawsOnlyWhatShows());
    if (!drawsOnlyWhatShows()) {
        m_blink->stop();
        // Scrolled as QLineEdit's own text was, to its start, when it next
        // grows long.
        m_line.scrollToStart();
        return;
    }
    restartBlinking();
    update();
}

QFont TextBox::shownFont() const
{
    return m_lineEditUnshaped ? m_shownFont : font();
}

// QLineEdit lays its whole text out whenever it changes, and shaping, or
// loading every glyph of a fallback font (colour emoji decode a picture
// each), is nearly all of that; the unshaped font does neither. Its glyphs'
// places are not this box's, whose LongLine measures what shows itself.
void TextBox::setLineEditUnshaped(bool unshaped)
{
    if (unshaped == m_lineEditUnshaped)
        return;
    m_shownFont = shownFont();
    m_lineEditUnshaped = unshaped;
    setLineEditFont(withStrategy(m_shownFont, unshaped));
}

void TextBox::editUnshaped(const std::function<void()> &edit)
{
    setLineEditUnshaped(true);
    edit();
    setLineEditUnshaped(drawsOnlyWhatShows());
}

void TextBox::setLineEditFont(const QFont &font)
{
    m_settingLineEditFont = true;
    setFont(font);
    m_settingLineEditFont = false;
    m_line.invalidate();
}

bool TextBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        // A new font from outside, to be shown (another box's unshaped font
        // is shown as that box shows it): the unshaped font follows it.
        if (!m_settingLineEditFont) {
            m_shownFont = withStrategy(font(), false);
            if (withStrategy(m_shownFont, m_lineEditUnshaped) != font())
                setLineEditFont(withStrategy(m_shownFont, m_lineEditUnshaped));
        }
        m_line.invalidate();
        break;
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
        m_line.invalidate();
        break;
    default:
        break;
    }
    if (!mayPutInText(event))
        return QLineEdit::event(event);
    bool handled = false;
    editUnshaped([this, event, &handled] { handled = QLineEdit::event(event); });
    return handled;
}

int TextBox::cursorWidth() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    if (!drawsOnlyWhatShows()) {
        QLineEdit::paintEvent(event);
        // QLineEdit scrolls as it paints.
        m_line.invalidate();
        return;
    }
    const LongLine &shown = line();
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const LongLine::Preedit &preedit = shown.preedit();
    const bool cursorShows = preedit.text.isEmpty()
        ? (hasSelectedText() ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this) : true)
        : !preedit.hidesCursor;
    const bool drawsCursor = hasFocus() && cursorShows && m_blink->isOn() && !isReadOnly() && inputMask().isEmpty();
    const std::pair<int, int> selection =
        hasSelectedText() ? std::pair(selectionStart(), selectionEnd()) : std::pair(0, 0);
    shown.draw(&painter, palette(), selection, drawsCursor ? cursorWidth() : 0);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    if (!drawsOnlyWhatShows())
        return QLineEdit::inputMethodQuery(query, argument);
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText())
        anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    const auto surrounding = [this, cursor] { return surroundingOf(text(), cursor); };
    switch (query) {
    case Qt::ImFont:
        return shownFont();
    case Qt::ImCursorRectangle:
        return line().cursorRect(cursor, cursorWidth());
    case Qt::ImAnchorRectangle:
        return line().cursorRect(anchor, cursorWidth());
    case Qt::ImCursorPosition: {
        const QPointF point = argument.toPointF();
        if (!point.isNull())
            return line().positionAt(qRound(point.x()));
        return int(cursor - surrounding().first);
    }
    // The text around the cursor, not the whole: input methods send it to
    // their engine on every change. The cursor and the anchor are given
    // within it, the anchor at its nearer end if it lies beyond.
    case Qt::ImSurroundingText: {
        const auto [from, to] = surrounding();
        return text().sliced(from, to - from);
    }
    case Qt::ImAnchorPosition: {
        const auto [from, to] = surrounding();
        return int(std::clamp<qsizetype>(anchor, from, to) - from);
    }
    case Qt::ImTextBeforeCursor: {
        const qsizetype from = surrounding().first;
        return text().sliced(from, cursor - from);
    }
    case Qt::ImTextAfterCursor:
        return text().sliced(cursor, surrounding().second - cursor);
    default:
        return QLineEdit::inputMethodQuery(query, argument);
    }
}

// QLineEdit's menu. Its undo, redo and paste may put in a text of any length,
// and run in the menu's events, not the box's: they are laid out unshaped
// too. Each is known by the slot it triggers, whatever its text says; Qt
// connects them by the slots' names.
void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const std::pair<const char *, void (QLineEdit::*)()> edits[] = {
        {SLOT(undo()), &QLineEdit::undo}, {SLOT(redo()), &QLineEdit::redo}, {SLOT(paste()), &QLineEdit::paste}};
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        for (const auto &[slotName, edit] : edits) {
            if (disconnect(action, SIGNAL(triggered()), this, slotName)
                || disconnect(action, &QAction::triggered, this, edit)) {
                connect(action, &QAction::triggered, this,
                        [this, edit] { editUnshaped([this, edit] { (this->*edit)(); }); });
            }
        }
    }
    menu->popup(event->globalPos());
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    if (!event->isAccepted() && isReadOnly())
        return;
    LongLine::Preedit preedit;
    preedit.text = event->preeditString();
    preedit.cursor = int(preedit.text.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preedit.cursor = attribute.start;
            preedit.hidesCursor = attribute.length == 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                preedit.formats.push_back({attribute.start, attribute.length, format});
        }
    }
    m_line.setPreedit(std::move(preedit));
    showTextOrCursorChange();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (drawsOnlyWhatShows())
        restartBlinking();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_blink->stop();
    QLineEdit::focusOutEvent(event);
    if (drawsOnlyWhatShows())
        update();
}

// QLineEdit's cursor blinks in the region of its own scroll offset: for a
// long text, this box blinks its cursor itself.
void TextBox::restartBlinking()
{
    m_blink->restart(hasFocus() && drawsOnlyWhatShows());
}

void TextBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_tripleClickTimer.timerId()) {
        m_tripleClickTimer.stop();
    } else if (event->timerId() == m_dragTimer.timerId()) {
        m_dragTimer.stop();
        startDrag();
    } else {
        QLineEdit::timerEvent(event);
    }
}
