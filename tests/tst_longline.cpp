// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The long line on its own, with no widget: where it puts the cursor and the
// characters, how it scrolls at either end of a text in either direction,
// and the input method's text being composed.

#include "LongLine.h"
#include "TestTexts.h"

#include <QFont>
#include <QTest>
#include <QTextCharFormat>

using TestTexts::Script;

namespace {

// A box's contents, as a style gives them, away from the origin.
constexpr QRect contents(3, 2, 259, 15);
// LongLine's line within them, QLineEdit's margins 2 left and right.
constexpr int lineLeft = contents.x() + 2;
constexpr int lineRight = contents.x() + contents.width() - 2 - 1;
// QLineEdit's cursor rectangle starts this far left of the cursor.
constexpr int cursorLead = 5;
constexpr int cursorWidth = 1;

int cursorX(const LongLine &line, int position)
{
    return line.cursorRect(position, cursorWidth).x() + cursorLead;
}

} // namespace

class LongLineTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldPutTheCursorAndItsCharacterTogether_data();
    void shouldPutTheCursorAndItsCharacterTogether();
    void shouldScrollToTheEdgeTheTextEndsAt_data();
    void shouldScrollToTheEdgeTheTextEndsAt();
    void shouldKeepTheTextInPlaceAsTheCursorMovesWithinWhatShows_data();
    void shouldKeepTheTextInPlaceAsTheCursorMovesWithinWhatShows();
    void shouldLayOutOnlyAroundWhatShows();
    void shouldPlaceTheInputMethodsTextAtTheCursor();

private:
    void addTexts();
    static LongLine::Frame frameOf(const QString &text, int cursor, Qt::LayoutDirection direction);
};

void LongLineTest::addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const auto &[name, script, direction] :
         {std::tuple("ascii", Script::Ascii, Qt::LeftToRight), std::tuple("mixed", Script::Mixed, Qt::LeftToRight),
          std::tuple("hebrew", Script::Hebrew, Qt::RightToLeft)}) {
        const QString text = TestTexts::ofSize(script, 16 * 1024);
        QTest::addRow("%s at the start", name) << text << 0 << direction;
        QTest::addRow("%s in the middle", name) << text << int(text.size() / 2) << direction;
        QTest::addRow("%s at the end", name) << text << int(text.size()) << direction;
    }
}

LongLine::Frame LongLineTest::frameOf(const QString &text, int cursor, Qt::LayoutDirection direction)
{
    LongLine::Frame frame;
    frame.text = text;
    frame.cursor = cursor;
    // Whole-pixel advances, so that a character's place does not move by a
    // rounding as the slice around it changes.
    frame.font.setHintingPreference(QFont::PreferFullHinting);
    frame.contents = contents;
    frame.direction = direction;
    frame.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return frame;
}

void LongLineTest::shouldPutTheCursorAndItsCharacterTogether_data()
{
    addTexts();
}

// The character at the cursor starts there, in the text's direction; at the
// end, the last character ends there. A click there puts the cursor back.
void LongLineTest::shouldPutTheCursorAndItsCharacterTogether()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(Qt::LayoutDirection, direction);
    LongLine line;
    line.layOut(frameOf(text, cursor, direction));

    const int x = cursorX(line, cursor);
    QVERIFY2(x >= lineLeft && x <= lineRight, qPrintable(QString::number(x)));
    QCOMPARE(line.positionAt(x), cursor);

    const bool atEnd = cursor == text.size();
    const QRect character = line.characterRect(cursor - (atEnd ? 1 : 0));
    QVERIFY(!character.isEmpty());
    const bool leftEdge = (direction == Qt::LeftToRight) != atEnd;
    const int edge = leftEdge ? character.left() : character.right() + 1;
    QVERIFY2(std::abs(x - edge) <= 1, qPrintable(QStringLiteral("the cursor is at x = %1, the character spans %2 to %3")
                                                     .arg(x).arg(character.left()).arg(character.right())));
    QCOMPARE(line.positionAt(character.center().x(), QTextLine::CursorOnCharacter), cursor - (atEnd ? 1 : 0));
}

void LongLineTest::shouldScrollToTheEdgeTheTextEndsAt_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("leftEdge");
    QTest::addRow("left to right, at the start") << Script::Ascii << Qt::LeftToRight << false << true;
    QTest::addRow("left to right, at the end") << Script::Ascii << Qt::LeftToRight << true << false;
    QTest::addRow("right to left, at the start") << Script::Hebrew << Qt::RightToLeft << false << false;
    QTest::addRow("right to left, at the end") << Script::Hebrew << Qt::RightToLeft << true << true;
}

// As in QLineEdit: the start of a text shows at the edge it starts from; at
// its end, the cursor stands at the other edge.
void LongLineTest::shouldScrollToTheEdgeTheTextEndsAt()
{
    QFETCH(Script, script);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, atEnd);
    QFETCH(bool, leftEdge);
    const QString text = TestTexts::ofSize(script, 16 * 1024);
    const int cursor = atEnd ? int(text.size()) : 0;
    LongLine line;
    line.layOut(frameOf(text, cursor, direction));
    QCOMPARE(cursorX(line, cursor), leftEdge ? lineLeft : lineRight);
}

void LongLineTest::shouldKeepTheTextInPlaceAsTheCursorMovesWithinWhatShows_data()
{
    addTexts();
}

// A step of the cursor within what shows scrolls nothing.
void LongLineTest::shouldKeepTheTextInPlaceAsTheCursorMovesWithinWhatShows()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(Qt::LayoutDirection, direction);
    LongLine line;
    line.layOut(frameOf(text, cursor, direction));
    // At the start the cursor stands at the edge the text starts from, and
    // elsewhere at the other: a step towards the text's start goes back into
    // what shows, as does one towards its end from the start.
    const bool towardsStart = cursor == text.size() || (cursor > 0 && direction == Qt::LeftToRight);
    const int step = towardsStart ? -3 : 3;
    const int fixed = cursor + (step < 0 ? step - 1 : 0);
    const QRect before = line.characterRect(fixed);
    QVERIFY(!before.isEmpty());

    line.invalidate();
    line.layOut(frameOf(text, cursor + step, direction));
    QCOMPARE(line.characterRect(fixed), before);
}

// Far from what shows, a character has no place: the line never laid it out.
void LongLineTest::shouldLayOutOnlyAroundWhatShows()
{
    const QString text = TestTexts::ofSize(Script::Ascii, 1024 * 1024);
    LongLine line;
    line.layOut(frameOf(text, 0, Qt::LeftToRight));
    QVERIFY(!line.characterRect(0).isEmpty());
    QVERIFY(line.characterRect(int(text.size() / 2)).isEmpty());
    QVERIFY(line.characterRect(int(text.size()) - 1).isEmpty());
}

void LongLineTest::shouldPlaceTheInputMethodsTextAtTheCursor()
{
    const QString text = TestTexts::ofSize(Script::Ascii, 16 * 1024);
    const int cursor = 20;
    LongLine line;
    line.layOut(frameOf(text, cursor, Qt::LeftToRight));
    const int before = cursorX(line, cursor);
    const QRect after = line.characterRect(cursor);

    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    LongLine::Preedit preedit;
    preedit.text = QStringLiteral(u"にほん");
    preedit.formats.push_back({0, int(preedit.text.size()), underlined});
    preedit.cursor = 2;
    line.setPreedit(preedit);
    line.layOut(frameOf(text, cursor, Qt::LeftToRight));

    // The composed text stands at the cursor and pushes the rest on; the
    // cursor stands within it, at its own cursor.
    const int preeditEnd = line.characterRect(cursor).left();
    QVERIFY(preeditEnd > after.left());
    QCOMPARE(line.characterRect(cursor).width(), after.width());
    const int within = cursorX(line, cursor);
    QVERIFY(within > before && within < preeditEnd);
    QCOMPARE(line.preeditOffsetAt(before + 1), 0);
    QVERIFY(line.preeditOffsetAt((before + preeditEnd) / 2) > 0);
    QCOMPARE(line.preeditOffsetAt(line.characterRect(cursor - 1).left() + 1), -1);
    QCOMPARE(line.preeditOffsetAt(line.characterRect(cursor + 1).left() + 1), -1);
    // Within it, a click is at the cursor's position in the text.
    QCOMPARE(line.positionAt(within), cursor);
}

QTEST_MAIN(LongLineTest)
#include "tst_longline.moc"
