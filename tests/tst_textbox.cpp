// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// Form1's input box holding a long text, which it draws only around what
// shows, against a plain QLineEdit beside it in the same window, with the same
// text, font and size: what the user sees and does must come out the same.

#include "Form1.h"
#include "Form1Geometry.h"
#include "TestTexts.h"
#include "TextBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>

#include <limits>
#include <memory>
#include <optional>

using TestTexts::Script;

namespace {

// grab() paints the box into a pixmap at once, with no wait for a paint event. It goes on to a
// QImage because QImage compares pixel by pixel, while QPixmap has no such comparison for QCOMPARE
// to use.
QImage pictureOf(QLineEdit *box)
{
    return box->grab().toImage();
}

// The rectangle is in the box's own coordinates, so those of the two boxes compare directly
// although one box stands lower in the window.
QRect cursorRectangle(QLineEdit *box)
{
    // A plain box updates its scroll offset as it paints.
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

} // namespace

class TextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shouldLookLikeAPlainBox_data();
    void shouldLookLikeAPlainBox();
    void shouldPutTheCursorWhereAPlainBoxPutsIt_data();
    void shouldPutTheCursorWhereAPlainBoxPutsIt();
    void shouldSelectAsAPlainBoxSelects_data();
    void shouldSelectAsAPlainBoxSelects();
    void shouldMoveTheCursorByKeysAsAPlainBox_data();
    void shouldMoveTheCursorByKeysAsAPlainBox();
    void shouldPaintTheInputMethodsText_data();
    void shouldPaintTheInputMethodsText();
    void shouldGiveScreenReadersTheCharacterAtTheCursor_data();
    void shouldGiveScreenReadersTheCharacterAtTheCursor();
    void shouldShowCopyUndoAndRedoAPasteWhole_data();
    void shouldShowCopyUndoAndRedoAPasteWhole();
    void shouldLayOutAPasteFromTheMenuUnshaped_data();
    void shouldLayOutAPasteFromTheMenuUnshaped();
    void shouldGiveTheInputMethodTheTextAroundTheCursor_data();
    void shouldGiveTheInputMethodTheTextAroundTheCursor();
    void shouldHideAPasswordsLastCharacterOnALongText();

private:
    void addLongTexts();
    // Both boxes hold `text` with the cursor at `cursor` (-1: at the end),
    // reached from the start, as a user who pressed Home and then went on.
    void fill(const QString &text, int cursor);

    // Owns the form and, through it, both boxes below: they are its children, so the two plain
    // pointers dangle from cleanup() until the next init().
    std::unique_ptr<Form1> m_form;
    QLineEdit *m_box = nullptr;
    QLineEdit *m_plain = nullptr;
};

// Qt Test runs this before each data row as well as before a test without rows, so no text,
// selection or undo history carries over from one row to the next.
void TextBoxTest::init()
{
    m_form = std::make_unique<Form1>();
    m_box = m_form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    QVERIFY(m_box);
    // Made before the form is shown, so that show() shows it too: a child added to a visible
    // window stays hidden until it is shown itself.
    m_plain = new QLineEdit(m_form.get());
    // QLineEdit's default limit of 32767 characters would cut a longer text without a word, and
    // the boxes would then differ for that reason alone.
    m_plain->setMaxLength(std::numeric_limits<int>::max());
    // The same size and the same x as the input box, moved down by four of its heights so that the
    // two do not overlap.
    m_plain->setGeometry(Form1Geometry::input.translated(0, Form1Geometry::input.height() * 4));
    m_form->show();
    // Focus and key handling depend on an active window, so no test starts before the form is one.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Whole-pixel advances: with fractional ones, a plain box's glyphs sit a
    // fraction of a pixel elsewhere for every length of text before them.
    QFont font = m_box->font();
    font.setHintingPreference(QFont::PreferFullHinting);
    m_box->setFont(font);
    m_plain->setFont(font);
}

void TextBoxTest::cleanup()
{
    m_form.reset();
}

// Gives two rows at the limit and three for each of four scripts, 14 in all. A test that takes its
// rows from here can call fill(), which reads the direction column itself.
void TextBoxTest::addLongTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    // At the limit, the box is QLineEdit in everything.
    const QString limit = TestTexts::ofSize(Script::Mixed, 1024).left(LongLine::longText);
    // left() cuts the text to LongLine::longText characters, the greatest length at which the box
    // still counts its text as short.
    QTest::addRow("mixed at the limit, at the start") << limit << 0 << Qt::LeftToRight;
    QTest::addRow("mixed at the limit, at the end") << limit << -1 << Qt::LeftToRight;

    const qsizetype bytes = 8 * 1024;
    // Hebrew as on a desktop in a right-to-left language, where the boxes'
    // lines run right to left.
    for (const auto &[name, script, direction] :
         {std::tuple("ascii", Script::Ascii, Qt::LeftToRight), std::tuple("mixed", Script::Mixed, Qt::LeftToRight),
          std::tuple("chat", Script::Chat, Qt::LeftToRight), std::tuple("hebrew", Script::Hebrew, Qt::RightToLeft)}) {
        const QString text = TestTexts::ofSize(script, bytes);
        // The size asked for need not be the number of characters that comes back. This makes sure
        // that the rows below are well past the limit and do not test the short case by accident.
        QVERIFY(text.size() > 8 * LongLine::longText);
        QTest::addRow("%s at the start", name) << text << 0 << direction;
        // The cast matters: size() is a qsizetype, and the cursor column takes an int, the type
        // QFETCH asks for later.
        QTest::addRow("%s in the middle", name) << text << int(text.size() / 2) << direction;
        QTest::addRow("%s at the end", name) << text << -1 << direction;
    }
}

// Always fills both boxes, even for a test step that goes on with one of them, so that they start
// from the same state.
void TextBoxTest::fill(const QString &text, int cursor)
{
    // QFETCH reads the current row from inside a helper too, so fill() works only in a test whose
    // rows have a direction column.
    QFETCH(Qt::LayoutDirection, direction);
    for (QLineEdit *box : {m_box, m_plain}) {
        box->setLayoutDirection(direction);
        box->setText(text);
        box->setCursorPosition(0);
        // A box scrolls relative to where it was last painted. Painting at position 0 first, and
        // again after the move, gives both boxes the same scrolling history; without it the offset
        // left by an earlier text or click would show.
        box->grab();
        box->setCursorPosition(cursor < 0 ? int(text.size()) : cursor);
        box->grab();
    }
}

void TextBoxTest::shouldLookLikeAPlainBox_data()
{
    addLongTexts();
}

void TextBoxTest::shouldLookLikeAPlainBox()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    fill(text, cursor);

    QCOMPARE(pictureOf(m_box), pictureOf(m_plain));
    QCOMPARE(cursorRectangle(m_box), cursorRectangle(m_plain));

    // Around the cursor: from 10 characters before it, 20 long. With the cursor at 0 it covers 0
    // to 20; at the end, setSelection() stops at the text's end and 10 characters are selected.
    const int selected = std::max(0, m_box->cursorPosition() - 10);
    for (QLineEdit *box : {m_box, m_plain})
        box->setSelection(selected, 20);
    QCOMPARE(pictureOf(m_box), pictureOf(m_plain));
}

void TextBoxTest::shouldPutTheCursorWhereAPlainBoxPutsIt_data()
{
    addLongTexts();
}

void TextBoxTest::shouldPutTheCursorWhereAPlainBoxPutsIt()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    const int middle = Form1Geometry::input.height() / 2;

    // Near the left edge, a third of the way across and near the right edge.
    for (const int x : {6, Form1Geometry::input.width() / 3, Form1Geometry::input.width() - 8}) {
        QList<int> clicked;
        QList<QRect> cursorRects;
        for (QLineEdit *box : {m_box, m_plain}) {
            // Filled anew for each click, as the click before moved the cursor and may have
            // scrolled the text.
            fill(text, cursor);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, middle));
            clicked.append(box->cursorPosition());
            cursorRects.append(cursorRectangle(box));
        }
        // Says at which x the boxes differ, which a plain QCOMPARE of the two positions would not.
        QVERIFY2(clicked.first() == clicked.last(),
                 qPrintable(QStringLiteral("at x = %1: %2, not %3").arg(x).arg(clicked.first()).arg(clicked.last())));
        QCOMPARE(cursorRects.first(), cursorRects.last());
    }
}

void TextBoxTest::shouldSelectAsAPlainBoxSelects_data()
{
    addLongTexts();
}

// Dragging across, a double click on a word, a triple click on the line.
void TextBoxTest::shouldSelectAsAPlainBoxSelects()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    const int middle = Form1Geometry::input.height() / 2;
    const QPoint from(Form1Geometry::input.width() / 4, middle);
    const QPoint to(Form1Geometry::input.width() * 3 / 4, middle);

    // A press in one box takes the selection from the other.
    const auto selected = [](QLineEdit *box) { return std::pair(box->selectionStart(), box->selectedText()); };
    // In each list the input box's result comes first and the plain box's last, in the order of
    // the loop.
    QList<std::pair<int, QString>> dragged;
    QList<std::pair<int, QString>> doubleClicked;
    QList<QString> tripleClicked;
    for (QLineEdit *box : {m_box, m_plain}) {
        fill(text, cursor);
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, {}, to);
        dragged.append(selected(box));

        fill(text, cursor);
        QTest::mouseDClick(box, Qt::LeftButton, {}, from);
        doubleClicked.append(selected(box));
        // QLineEdit takes a press at the same place soon after a double click as a triple click.
        // So there is no fill() and no wait between the two.
        QTest::mouseClick(box, Qt::LeftButton, {}, from);
        tripleClicked.append(box->selectedText());
    }
    // Without this, two boxes that both selected nothing would pass as equal.
    QVERIFY(!dragged.last().second.isEmpty());
    QCOMPARE(dragged.first(), dragged.last());
    QVERIFY(!doubleClicked.last().second.isEmpty());
    QCOMPARE(doubleClicked.first(), doubleClicked.last());
    // Held against the text itself: the whole of it must be selected, not just the part around
    // what shows.
    QCOMPARE(tripleClicked, QList<QString>({text, text}));
}

void TextBoxTest::shouldMoveTheCursorByKeysAsAPlainBox_data()
{
    addLongTexts();
}

void TextBoxTest::shouldMoveTheCursorByKeysAsAPlainBox()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    fill(text, cursor);
    // The steps also meet the text's ends. From position 0 in a left-to-right text, the first two
    // keys stay at 0, Shift+Right selects one character, Ctrl+Left drops that selection and
    // returns to 0, and the rest go on to 1, 2 and the next word.
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Left, {}},  {Qt::Key_Left, {}},  {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_Right, Qt::ControlModifier}};
    for (const auto &[key, modifiers] : keys) {
        for (QLineEdit *box : {m_box, m_plain})
            QTest::keyClick(box, key, modifiers);
        // Compared after every key, so that a wrong step shows at the key that made it and a later
        // one cannot make up for it.
        QCOMPARE(m_box->cursorPosition(), m_plain->cursorPosition());
        QCOMPARE(cursorRectangle(m_box), cursorRectangle(m_plain));
    }
    QCOMPARE(pictureOf(m_box), pictureOf(m_plain));
}

void TextBoxTest::shouldPaintTheInputMethodsText_data()
{
    addLongTexts();
}

void TextBoxTest::shouldPaintTheInputMethodsText()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(Qt::LayoutDirection, direction);
    fill(text, cursor);
    const QImage before = pictureOf(m_box);

    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const QString preedit = QStringLiteral(u"にほん");
    // The underline covers all three characters. The cursor stands after the second, and its
    // length of 1, not 0, makes it visible.
    const QList<QInputMethodEvent::Attribute> attributes = {
        {QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined},
        {QInputMethodEvent::Cursor, 2, 1, QVariant()}};
    for (QLineEdit *box : {m_box, m_plain}) {
        QInputMethodEvent composing(preedit, attributes);
        QApplication::sendEvent(box, &composing);
    }
    // Two boxes that both ignored the event would still look alike, so the picture must have
    // changed. For a right-to-left line this is the one check of what is painted.
    QVERIFY(pictureOf(m_box) != before);
    // In a line that runs right to left, this box scrolls the composed text
    // its own way: it shows, but not where a plain box shows it.
    if (direction == Qt::LeftToRight) {
        QCOMPARE(pictureOf(m_box), pictureOf(m_plain));
        QCOMPARE(cursorRectangle(m_box), cursorRectangle(m_plain));
    }
    // Text being composed is no part of the box's text until the input method commits it.
    QCOMPARE(m_box->text(), text);
}

void TextBoxTest::shouldGiveScreenReadersTheCharacterAtTheCursor_data()
{
    addLongTexts();
}

void TextBoxTest::shouldGiveScreenReadersTheCharacterAtTheCursor()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(Qt::LayoutDirection, direction);
    fill(text, cursor);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_box);
    QVERIFY(accessible && accessible->textInterface());
    QAccessibleTextInterface *boxText = accessible->textInterface();

    // The character at the cursor starts there, in the text's direction; at
    // the end, the last character ends there.
    const bool atEnd = m_box->cursorPosition() == text.size();
    // At the end no character follows the cursor, so the one before it is taken: in a text of 100
    // characters, offset 99.
    const int offset = m_box->cursorPosition() - (atEnd ? 1 : 0);
    const QRect character = boxText->characterRect(offset);
    QVERIFY(!character.isEmpty());
    // Accessibility gives screen coordinates, so the cursor is mapped to them. QLineEdit's cursor
    // rectangle starts 5 pixels left of the cursor itself.
    const int cursorX = m_box->mapToGlobal(cursorRectangle(m_box).topLeft()).x() + 5;
    // Left to right this is the left edge, and at the end the right one; right to left it is the
    // other way round.
    const bool leftEdge = (direction == Qt::LeftToRight) != atEnd;
    // QRect::right() is the last pixel inside: a character at 10 that is 8 wide has right() 17,
    // and its edge is at 18.
    const int edge = leftEdge ? character.left() : character.right() + 1;
    QVERIFY2(std::abs(cursorX - edge) <= 1, qPrintable(QStringLiteral("the cursor is at x = %1, the character spans %2 to %3")
                                                           .arg(cursorX).arg(character.left()).arg(character.right())));
    QCOMPARE(boxText->offsetAtPoint(character.center()), offset);
}

void TextBoxTest::shouldShowCopyUndoAndRedoAPasteWhole_data()
{
    addLongTexts();
}

void TextBoxTest::shouldShowCopyUndoAndRedoAPasteWhole()
{
    QFETCH(QString, text);
    m_box->setFocus();
    QTRY_VERIFY(m_box->hasFocus());
    QGuiApplication::clipboard()->setText(text);
    // Pasted by key and not set by setText(), which would clear the undo history needed below.
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_box->text(), text);
    // Shown in the box's font, however QLineEdit laid the paste out.
    m_plain->setText(text);
    // Neither box may have the focus while their pictures are compared, since a focused box can
    // draw its frame and cursor differently.
    m_form->findChild<QPushButton *>(QStringLiteral("Command_Go"))->setFocus();
    QCOMPARE(pictureOf(m_box), pictureOf(m_plain));
    m_box->setFocus();

    // Emptied first, or a copy that did nothing would pass on the text still there from the paste.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);

    // The box was empty before the paste, so a single undo must take all of it back.
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_box->text(), QString());
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_box->text(), text);
}

void TextBoxTest::shouldLayOutAPasteFromTheMenuUnshaped_data()
{
    QTest::addColumn<bool>("shortcutsHidden");
    QTest::newRow("shortcuts in the menu") << false;
    QTest::newRow("shortcuts hidden from menus") << true;
}

// Whatever the menu's texts, its paste is laid out as a paste by the keys is:
// QLineEdit's font is the unshaped one before the text comes.
void TextBoxTest::shouldLayOutAPasteFromTheMenuUnshaped()
{
    QFETCH(bool, shortcutsHidden);
    const bool hiddenBefore = QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, shortcutsHidden);
    // The attribute holds for the whole application. The guard puts it back even when a failed
    // check returns early, so that later tests do not inherit it.
    const auto restore = qScopeGuard(
        [hiddenBefore] { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, hiddenBefore); });
    const QString text = TestTexts::ofSize(Script::Chat, 64 * 1024);
    QGuiApplication::clipboard()->setText(text);
    m_box->setFocus();
    QTRY_VERIFY(m_box->hasFocus());

    // Watches the box's font changes and notes, at the first one, whether the new font is unshaped
    // while the box is still empty. Later changes are ignored.
    struct FontWatcher : QObject
    {
        QLineEdit *box = nullptr;
        // Stays empty if no font change comes at all, so the comparison with true at the end fails
        // for that case as well as for a wrong order.
        std::optional<bool> unshapedBeforeText;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FontChange && !unshapedBeforeText)
                unshapedBeforeText = box->text().isEmpty() && (box->font().styleStrategy() & QFont::PreferNoShaping);
            // The event goes on to the box, which has to act on it as usual.
            return false;
        }
    } watcher;
    watcher.box = m_box;
    m_box->installEventFilter(&watcher);

    const QPoint at = m_box->rect().center();
    QContextMenuEvent opening(QContextMenuEvent::Mouse, at, m_box->mapToGlobal(at));
    QApplication::sendEvent(m_box, &opening);
    QMenu *menu = nullptr;
    // The menu may open a little later, so this asks again until a popup is there. The inner
    // parentheses keep the assignment in one condition.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *paste = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // Matches the start alone, because a shortcut may follow the name after a tab.
        if (action->text().startsWith(QLatin1String("&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    // Makes sure that the attribute took effect, so that the two rows really test two different
    // menu texts.
    QCOMPARE(paste->text().contains(u'\t'), !shortcutsHidden);
    // Triggered before the menu closes: a menu that deletes itself on closing takes its actions
    // with it.
    paste->trigger();
    menu->close();
    m_box->removeEventFilter(&watcher);

    QCOMPARE(m_box->text(), text);
    QCOMPARE(watcher.unshapedBeforeText, std::optional<bool>(true));
}

void TextBoxTest::shouldGiveTheInputMethodTheTextAroundTheCursor_data()
{
    addLongTexts();
}

// Input methods send the surrounding text to their engine at every change: a
// long text's is what a short text's would be, around the cursor, with the
// cursor and the anchor in it.
void TextBoxTest::shouldGiveTheInputMethodTheTextAroundTheCursor()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    fill(text, cursor);
    const int position = m_box->cursorPosition();
    // At the start of the text there is nothing before the cursor, so nothing is selected and the
    // anchor is the cursor.
    const int selected = std::min(10, position);
    // A selection of positive length leaves the cursor at its end, so the cursor stays at position
    // with the anchor up to 10 characters before it.
    m_box->setSelection(position - selected, selected);
    QCOMPARE(m_box->cursorPosition(), position);

    QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition | Qt::ImAnchorPosition);
    QApplication::sendEvent(m_box, &query);
    const QString surrounding = query.value(Qt::ImSurroundingText).toString();
    const int cursorInIt = query.value(Qt::ImCursorPosition).toInt();
    const int anchorInIt = query.value(Qt::ImAnchorPosition).toInt();

    QVERIFY2(surrounding.size() <= 2 * LongLine::longText, qPrintable(QString::number(surrounding.size())));
    QVERIFY(cursorInIt >= 0 && cursorInIt <= surrounding.size());
    // Where the excerpt starts in the whole text: with the cursor at 5000 and at 100 within the
    // excerpt, it starts at 4900.
    const int from = position - cursorInIt;
    QCOMPARE(surrounding, text.mid(from, surrounding.size()));
    QCOMPARE(anchorInIt, cursorInIt - selected);
    // An excerpt that does not begin with the text must be of some length; an empty or tiny one
    // would satisfy the checks above.
    QVERIFY(from == 0 || surrounding.size() > LongLine::longText / 2);
}

// QLineEdit shows a password's last character for a moment, from a timer of
// its own beside the cursor's: that goes on with a long text too.
void TextBoxTest::shouldHideAPasswordsLastCharacterOnALongText()
{
    struct ShowingLastCharacter : QProxyStyle
    {
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            // The delay in milliseconds. It is fixed here because a style may give 0, with which
            // the last character never shows.
            if (hint == SH_LineEdit_PasswordMaskDelay)
                return 300;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    // Declared before the box, so that it is destroyed after it: setStyle() does not take
    // ownership.
    ShowingLastCharacter style;
    TextBox box;
    box.setStyle(&style);
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setEchoMode(QLineEdit::Password);
    box.setText(QString(4 * LongLine::longText, u'a'));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());

    // setText() left the cursor at the end, so the x becomes the last character. The others are
    // all a, so an x on display can be no other character.
    QTest::keyClick(&box, Qt::Key_X);
    // Checked at once, before the event loop can run the timer that hides it.
    QVERIFY(box.displayText().endsWith(u'x'));
    // Returns as soon as the x is hidden; the long limit is there for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(!box.displayText().contains(u'x'), 120000);
}

QTEST_MAIN(TextBoxTest)
#include "tst_textbox.moc"
