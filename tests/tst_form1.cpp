// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Form1.h"
#include "Form1Geometry.h"
#include "MappedFiles.h"
#include "SystemBytes.h"
#include "TestTexts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

// Drives a real, visible Form1 with keys, mouse clicks, the clipboard and Qt's accessibility
// interfaces, and compares what its two boxes and its button then hold, show or report. A new form
// is built before each test and each data row, and its controls are found by object name, so no
// text or selection carries over. The application font does outlive a form, so it is recorded once
// at the start and put back after each test. Many tests depend on keyboard focus and therefore on
// the window being active. The constant is the MD5 digest of "abc", the input most tests of Go
// use.
const QString abcDigest = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

// How often `widget` repaints within `ms` milliseconds, after the repaints
// already due.
int repaintsWithin(QWidget *widget, int ms)
{
    QTest::qWait(50);
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // The comparison gives 0 or 1, so only paint events count. Returning false lets each
            // event go on to the widget, which still paints as usual.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    widget->installEventFilter(&counter);
    QTest::qWait(ms);
    widget->removeEventFilter(&counter);
    return counter.paints;
}

} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test function and each
// of its data rows. If a check in init() fails, the test itself is not run.
class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shouldLoadDigestLibraryOnlyAtFirstGo();
    void shouldOpenAsForm1();
    void shouldPlaceControlsAsDesigned_data();
    void shouldPlaceControlsAsDesigned();
    void shouldOfferPlainEditableBoxesAndAPlainButton();
    void shouldStartOnGoAndTabInOrder();
    void shouldRunGo_data();
    void shouldRunGo();
    void shouldNotRunGoOnEnter_data();
    void shouldNotRunGoOnEnter();
    void shouldKeepInputAndReplaceOutput();
    void shouldSelectWholeBoxOnTabAndKeepIt();
    void shouldKeepControlsInPlaceOnResize();
    void shouldDigestBigPastesWhole_data();
    void shouldDigestBigPastesWhole();
    void shouldKeepQtsDefaultFont();
    void shouldShowWholeDigestInDesktopFont_data();
    void shouldShowWholeDigestInDesktopFont();
    void shouldShowDigestFromItsFirstDigit();
    void shouldTellScreenReadersWhatEachControlIs();
    void shouldGiveScreenReadersEachBoxTextAsOneRun_data();
    void shouldGiveScreenReadersEachBoxTextAsOneRun();
    void shouldBlinkTheCursorOnALongText();
    void shouldLeaveBlinkingToQLineEditOnceALongTextBecomesShort();
    void shouldGiveEachBoxOneAccessibleInterface();

private:
    // The application's font before any test changed it.
    QFont m_defaultFont;
    // Owns the form, and through Qt's parent and child relation the controls below.
    std::unique_ptr<Form1> m_form;
    // These three pointers are borrowed from m_form. They dangle after cleanup() destroys the
    // form, until the next init() sets them again.
    QLineEdit *m_input = nullptr;
    QLineEdit *m_output = nullptr;
    QPushButton *m_go = nullptr;
};

void Form1Test::initTestCase()
{
    m_defaultFont = QApplication::font();
}

void Form1Test::init()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    // Focus and access keys work only in an active window, and the window system may take a while
    // to activate it.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    // Object name and type must both match, or findChild() returns null. The checks below then
    // stop the run before a test dereferences the pointer.
    m_input = m_form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    m_output = m_form->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    m_go = m_form->findChild<QPushButton *>(QStringLiteral("Command_Go"));
    QVERIFY(m_input);
    QVERIFY(m_output);
    QVERIFY(m_go);
}

void Form1Test::cleanup()
{
    // The form goes first, so restoring the font does not send it a last font change.
    m_form.reset();
    QApplication::setFont(m_defaultFont);
}

void Form1Test::shouldLoadDigestLibraryOnlyAtFirstGo()
{
    if (mappedFiles().isEmpty())
        QSKIP("the system does not tell which libraries are loaded");
    // The library stays loaded after a Go, so this runs in a process of its
    // own, which has not pressed Go yet.
    const char freshProcess[] = "FORM1_TEST_FRESH_PROCESS";
    // The first run finds the variable unset, starts this same program with it set, and judges by
    // the child's result. The child finds it set and goes on to the checks below; without the
    // variable it would start a child of its own, and so on without end.
    if (!qEnvironmentVariableIsSet(freshProcess)) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(freshProcess), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // Puts the child's error output into the same log, which becomes the failure message here.
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The function's name as the argument makes the child run this test alone, so no other
        // test can press Go before it.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray log = child.readAll();
        // The exit code means something only after a normal exit, so a crash is checked for
        // separately. Qt Test returns 0 when no test failed.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
        return;
    }

    // init() has already built and shown the form, so this also proves that opening the window
    // does not load the library.
    QVERIFY(!mappedFiles().contains(DIGEST_LIBRARY_FILE_NAME));
#ifndef Q_OS_WIN
    // Windows' CNG, a part of the system, may be loaded by the system itself.
    QVERIFY(!mappedFiles().contains("libcrypto"));
#endif

    m_go->click();

    QVERIFY(mappedFiles().contains(DIGEST_LIBRARY_FILE_NAME));
    // Nothing was typed, so this is the digest of the empty text.
    QCOMPARE(m_output->text(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

void Form1Test::shouldOpenAsForm1()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(m_form->size(), Form1Geometry::window);
    QVERIFY(!m_form->windowIcon().isNull());
}

void Form1Test::shouldPlaceControlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("input") << "Text_Input" << Form1Geometry::input;
    QTest::newRow("output") << "Text_Output" << Form1Geometry::output;
    QTest::newRow("go") << "Command_Go" << Form1Geometry::go;
}

void Form1Test::shouldPlaceControlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    // A widget's geometry is relative to its parent, so the rectangle below is a place in the
    // window only if the form itself is the parent.
    QCOMPARE(control->parentWidget(), m_form.get());
    QCOMPARE(control->geometry(), geometry);
}

void Form1Test::shouldOfferPlainEditableBoxesAndAPlainButton()
{
    // Past QLineEdit's default limit, which would cut the text.
    const QString longText = TestTexts::ofSize(TestTexts::Script::Mixed, 64 * 1024);
    for (QLineEdit *box : {m_input, m_output}) {
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->echoMode(), QLineEdit::Normal);
        box->setText(longText);
        box->setFocus();
        // Puts the cursor after the last character with nothing selected, so the typed x is
        // appended. With a selection it would replace text instead.
        box->end(false);
        QTest::keyClick(box, Qt::Key_X);
        QCOMPARE(box->text(), longText + u'x');
    }
    // The ampersand makes Alt+G the button's access key, which the Go tests press.
    QCOMPARE(m_go->text(), QStringLiteral("&Go"));
    // In a QDialog, either property would let Enter press the button from another control.
    // shouldNotRunGoOnEnter() checks the behaviour itself.
    QVERIFY(!m_go->isDefault());
    QVERIFY(!m_go->autoDefault());
}

void Form1Test::shouldStartOnGoAndTabInOrder()
{
    QCOMPARE(QApplication::focusWidget(), m_go);

    // Three Tabs close the ring: Go to input, input to output, output back to Go. The casts give
    // the list one element type.
    for (QWidget *next : {static_cast<QWidget *>(m_input), static_cast<QWidget *>(m_output),
                          static_cast<QWidget *>(m_go)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void Form1Test::shouldRunGo_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("press");

    QTest::newRow("mouse on button") << "Command_Go" << "mouse";
    QTest::newRow("Space on button") << "Command_Go" << "space";
    QTest::newRow("Alt+G on button") << "Command_Go" << "alt+g";
    QTest::newRow("Alt+G in input") << "Text_Input" << "alt+g";
    QTest::newRow("Alt+G in output") << "Text_Output" << "alt+g";
}

void Form1Test::shouldRunGo()
{
    QFETCH(QString, focused);
    QFETCH(QString, press);

    QTest::keyClicks(m_input, QStringLiteral("abc"));
    auto *target = m_form->findChild<QWidget *>(focused);
    QVERIFY(target);
    target->setFocus();
    // Shortcuts and the Space key depend on where the focus is, so the press waits until it has
    // arrived.
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // A press that is neither "mouse" nor "space" counts as Alt+G. That key is sent to the focused
    // control, not to the button, so the two rows with a box show that the access key works from
    // anywhere in the window.
    if (press == QLatin1String("mouse"))
        QTest::mouseClick(m_go, Qt::LeftButton);
    else if (press == QLatin1String("space"))
        QTest::keyClick(target, Qt::Key_Space);
    else
        QTest::keyClick(target, Qt::Key_G, Qt::AltModifier);

    // An access key clicks the button after a short animation.
    QTRY_COMPARE(m_output->text(), abcDigest);
    QCOMPARE(m_input->text(), QStringLiteral("abc"));
    // What has the digest heard leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), target);
}

// Tab selects a box's whole text, the output's with the cursor at the
// digest's start; a selection stays as the focus leaves and through a Go. A
// screen reader would tell of one taken away.
void Form1Test::shouldSelectWholeBoxOnTabAndKeepIt()
{
    QTest::keyClicks(m_input, QStringLiteral("abc"));
    QTest::mouseClick(m_go, Qt::LeftButton);
    QTRY_COMPARE(m_output->text(), abcDigest);
    // The Tab order leads from Go to the input, so the two Tabs below reach the right boxes only
    // if Go has the focus now.
    QTRY_COMPARE(QApplication::focusWidget(), m_go);

    QTest::keyClick(m_go, Qt::Key_Tab);
    QTRY_COMPARE(m_input->selectedText(), QStringLiteral("abc"));
    // The input is selected from start to end, which leaves the cursor at 3, behind "abc". The
    // output is selected the other way round, with the cursor at 0, so the first digit stays in
    // view.
    QCOMPARE(m_input->cursorPosition(), 3);
    QTest::keyClick(m_input, Qt::Key_Tab);
    QTRY_COMPARE(m_output->selectedText(), abcDigest);
    QCOMPARE(m_output->cursorPosition(), 0);
    QCOMPARE(m_input->selectedText(), QStringLiteral("abc"));

    QTest::keyClick(m_output, Qt::Key_G, Qt::AltModifier);
    m_input->setText(QStringLiteral("abcd"));
    QTest::keyClick(m_output, Qt::Key_G, Qt::AltModifier);
    // An access key's click comes late, so this waits for a digest other than that of "abc" before
    // looking at the selection.
    QTRY_VERIFY(m_output->text() != abcDigest);
    // QLineEdit::setText() alone drops the selection and moves the cursor to the end, so both
    // checks fail if Go does no more than that.
    QCOMPARE(m_output->selectedText(), m_output->text());
    QCOMPARE(m_output->cursorPosition(), 0);
}

void Form1Test::shouldNotRunGoOnEnter_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");

    QTest::newRow("Return in input") << "Text_Input" << int(Qt::Key_Return);
    QTest::newRow("Enter in input") << "Text_Input" << int(Qt::Key_Enter);
    QTest::newRow("Return in output") << "Text_Output" << int(Qt::Key_Return);
}

void Form1Test::shouldNotRunGoOnEnter()
{
    QFETCH(QString, focused);
    QFETCH(int, key);

    m_input->setText(QStringLiteral("abc"));
    auto *target = m_form->findChild<QWidget *>(focused);
    QVERIFY(target);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key));
    // Longer than a button's animated click takes.
    QTest::qWait(200);
    // Even an empty text has a digest, so an empty output box means that Go did not run at all.
    QVERIFY(m_output->text().isEmpty());
}

void Form1Test::shouldKeepInputAndReplaceOutput()
{
    QTest::keyClicks(m_input, QStringLiteral("abc"));
    QVERIFY2(m_output->text().isEmpty(), "typing in the input box reached the output box");

    QTest::keyClicks(m_output, QStringLiteral("typed by hand"));
    // click() runs the button's handler before it returns, unlike an access key, so the result can
    // be compared without waiting.
    m_go->click();
    QCOMPARE(m_output->text(), abcDigest);

    // A second Go on the same input must leave one digest, not two in a row.
    m_go->click();
    QCOMPARE(m_output->text(), abcDigest);
    QCOMPARE(m_input->text(), QStringLiteral("abc"));
}

void Form1Test::shouldKeepControlsInPlaceOnResize()
{
    const QRect input = m_input->geometry();
    const QRect output = m_output->geometry();
    const QRect go = m_go->geometry();

    // One large and one small size: a layout that stretched or squeezed the controls would move
    // them at one or the other.
    for (const QSize size : {QSize(800, 600), QSize(120, 90)}) {
        m_form->resize(size);
        // The window system may apply a new size later, and until then unchanged controls would
        // prove nothing.
        QTRY_COMPARE(m_form->size(), size);
        QCOMPARE(m_input->geometry(), input);
        QCOMPARE(m_output->geometry(), output);
        QCOMPARE(m_go->geometry(), go);
    }
}

void Form1Test::shouldDigestBigPastesWhole_data()
{
    QTest::addColumn<QString>("text");

    using TestTexts::Script;
    QTest::newRow("past QLineEdit's default limit") << TestTexts::ofSize(Script::Mixed, 128 * 1024);
    QTest::newRow("10 MiB, ASCII then mixed")
        << TestTexts::ofSize(Script::Ascii, 10 * 1024 * 1024) + TestTexts::sentence(Script::Mixed);
    // Signs that Windows' Western and Japanese code pages hold both.
    QTest::newRow("10 MiB, ASCII then signs") << TestTexts::ofSize(Script::Ascii, 10 * 1024 * 1024) + QStringLiteral(u"±×÷°");
}

void Form1Test::shouldDigestBigPastesWhole()
{
    QFETCH(QString, text);
    // 32767 is QLineEdit's default maximum length. A row no longer than that would pass even with
    // the limit still in place.
    QVERIFY(text.size() > 32767);
    // A text that the code page cannot hold ends Go in the error box.
    const std::optional<QString> digest = SystemBytes::digestOf(text);
    if (!digest)
        QSKIP("the system's code page cannot hold this text");
    QGuiApplication::clipboard()->setText(text);

    m_input->setFocus();
    QTest::keyClick(m_input, Qt::Key_V, Qt::ControlModifier);
    // Catches a paste cut short before any digest is made; the digest below then vouches for the
    // content.
    QCOMPARE(m_input->text().size(), text.size());

    m_go->click();
    // The expected digest comes from the text as it was built, not from what the box holds, so
    // characters lost or changed on the way through the clipboard and the box show up here.
    QCOMPARE(m_output->text(), *digest);
}

void Form1Test::shouldKeepQtsDefaultFont()
{
    const QList<QWidget *> controls{m_input, m_output, m_go};
    // QApplication::font() with a widget gives the default for that widget's class, which a
    // desktop theme may set apart from the general font.
    for (QWidget *control : controls)
        QCOMPARE(control->font(), QApplication::font(control));

    // A font of the program's own would stay put; the desktop's font, one that
    // fits the boxes, reaches every control, and so does Qt's default again.
    const QFont desktopFont(QStringLiteral("DejaVu Sans"), 9);
    // The second pass goes back to the default, so a control that held on to the first pass's font
    // fails there.
    for (const QFont &font : {desktopFont, m_defaultFont}) {
        QApplication::setFont(font);
        for (QWidget *control : controls)
            QTRY_COMPARE(control->font(), QApplication::font(control));
    }
}

void Form1Test::shouldShowWholeDigestInDesktopFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    // The two flags tell whether the boxes, and Go, end up with exactly the desktop's font. False
    // demands a font that differs from it, and for the boxes one of the same family and no larger
    // point size.
    QTest::addColumn<bool>("boxesKeepIt");
    QTest::addColumn<bool>("goKeepsIt");

    // What desktops set: Qt's GNOME theme on Debian's default font, KDE, GTK.
    QTest::newRow("DejaVu Sans 9") << "DejaVu Sans" << 9 << true << true;
    // Windows' style gives a box's text the room for DejaVu Sans 10 that Fusion's does not.
#ifdef Q_OS_WIN
    constexpr bool boxesKeepDejaVu10 = true;
#else
    constexpr bool boxesKeepDejaVu10 = false;
#endif
    QTest::newRow("DejaVu Sans 10") << "DejaVu Sans" << 10 << boxesKeepDejaVu10 << true;
    QTest::newRow("DejaVu Sans 11") << "DejaVu Sans" << 11 << false << true;
    QTest::newRow("Noto Sans 10") << "Noto Sans" << 10 << false << true;
    QTest::newRow("Noto Sans 11") << "Noto Sans" << 11 << false << true;
    QTest::newRow("Cantarell 11") << "Cantarell" << 11 << false << true;
    // The one row in which Go's caption has to give up the desktop's font too.
    QTest::newRow("DejaVu Sans 20") << "DejaVu Sans" << 20 << false << false;
}

void Form1Test::shouldShowWholeDigestInDesktopFont()
{
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, boxesKeepIt);
    QFETCH(bool, goKeepsIt);
    const QFont desktopFont(family, pointSize);
    // Qt silently replaces a family that is not installed. QFontInfo names the font really used,
    // so the measurements below cannot be taken from another one.
    QVERIFY2(QFontInfo(desktopFont).family() == family, qPrintable(family + QLatin1String(" is not installed")));
    const QRect inputGeometry = m_input->geometry();
    const QRect outputGeometry = m_output->geometry();
    const QRect goGeometry = m_go->geometry();

    QApplication::setFont(desktopFont);
    // Qt posts the change to the windows.
    QTRY_COMPARE(m_form->font().family(), family);

    // The controls keep their places and sizes whatever the font; it is the font that gives way.
    QCOMPARE(m_input->geometry(), inputGeometry);
    QCOMPARE(m_output->geometry(), outputGeometry);
    QCOMPARE(m_go->geometry(), goGeometry);
    QCOMPARE(m_output->font().family(), family);
    QCOMPARE(m_input->font(), m_output->font());
    QCOMPARE(m_output->font() == desktopFont, boxesKeepIt);
    QCOMPARE(m_go->font() == desktopFont, goKeepsIt);
    QVERIFY(m_output->font().pointSizeF() <= pointSize);

    const int frame = m_output->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_output);
    // The room within the frame. With a frame of 2, a box of 100 by 20 leaves 96 by 16, and
    // right() is 97, the last column inside.
    const QRect inside = m_output->rect().adjusted(frame, frame, -frame, -frame);

    // Every digit, not just the widest: a digest of any one of them, 32 times,
    // shows whole. With the cursor at the end, a text wider than the box
    // scrolls its beginning out of sight; the start stays put only if the
    // whole text shows.
    int widestEndX = 0;
    for (const QChar digit : QStringLiteral("0123456789abcdef")) {
        const QString digest(32, digit);
        m_output->setText(digest);
        m_output->setCursorPosition(0);
        // QLineEdit works out how far its text is scrolled while it paints. grab() makes it paint
        // at once, so the cursor's rectangle read next belongs to this text and position.
        m_output->grab();
        const QRect start = m_output->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        m_output->end(false);
        m_output->grab();
        // The rectangle is wider than the cursor's line, so its centre is taken as the place where
        // the text ends.
        const int endX = m_output->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // No grab() follows here, so the scroll offset is still the one painted with the cursor at
        // the end. If the text had scrolled by 30 pixels, the start would now lie 30 pixels
        // further left than in the first reading, and the comparison would fail.
        m_output->setCursorPosition(0);
        QVERIFY2(m_output->inputMethodQuery(Qt::ImCursorRectangle).toRect() == start, qPrintable(digest));
        QVERIFY2(endX <= inside.right(), qPrintable(QStringLiteral("%1 ends at x = %2").arg(digest).arg(endX)));
        widestEndX = std::max(widestEndX, endX);
    }
    // The loop checks only the width; this keeps the line from being cut off at the top or bottom.
    QVERIFY2(QFontMetrics(m_output->font()).height() <= inside.height(),
             qPrintable(QStringLiteral("a line is %1 px high").arg(QFontMetrics(m_output->font()).height())));

    // TextShowMnemonic measures "&Go" as it is drawn, without the ampersand. The caption must then
    // fit within the button, less the box's frame width on each side.
    const QSize caption = QFontMetrics(m_go->font()).size(Qt::TextShowMnemonic, m_go->text());
    QVERIFY(m_go->rect().adjusted(frame, frame, -frame, -frame).contains(QRect(QPoint(), caption).translated(frame, frame)));

    qInfo("%s %d pt: the widest digest ends at x = %d of the box's %d px inside; boxes %.1f pt, Go %.1f pt",
          qPrintable(family), pointSize, widestEndX, inside.right(), m_output->font().pointSizeF(),
          m_go->font().pointSizeF());
}

void Form1Test::shouldShowDigestFromItsFirstDigit()
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTRY_COMPARE(m_form->font().family(), QStringLiteral("DejaVu Sans"));
    m_input->setText(QStringLiteral("abc"));
    // The focus is in the box that Go fills, and click() does not move it. Were the cursor left at
    // the digest's end, a digest wider than the box would lose its first digits from view.
    m_output->setFocus();
    m_go->click();

    QCOMPARE(m_output->text(), abcDigest);
    QCOMPARE(m_output->cursorPosition(), 0);
}

void Form1Test::shouldTellScreenReadersWhatEachControlIs()
{
    // Qt's cache owns the interfaces it returns, so the test does not delete them.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));

    QAccessibleInterface *input = QAccessible::queryAccessibleInterface(m_input);
    QAccessibleInterface *output = QAccessible::queryAccessibleInterface(m_output);
    QAccessibleInterface *go = QAccessible::queryAccessibleInterface(m_go);
    QVERIFY(input && output && go);
    QCOMPARE(input->role(), QAccessible::EditableText);
    QCOMPARE(output->role(), QAccessible::EditableText);
    QVERIFY(!input->text(QAccessible::Name).isEmpty());
    QVERIFY(!output->text(QAccessible::Name).isEmpty());
    // Two boxes with the same name could not be told apart by ear.
    QVERIFY(input->text(QAccessible::Name) != output->text(QAccessible::Name));
    for (QAccessibleInterface *control : {input, output, go})
        QVERIFY(!control->text(QAccessible::Description).isEmpty());

    QCOMPARE(go->role(), QAccessible::Button);
    // The spoken name leaves out the ampersand of "&Go"; the key is reported separately below.
    QCOMPARE(go->text(QAccessible::Name), QStringLiteral("Go"));
    QAccessibleActionInterface *actions = go->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // AT-SPI's mnemonic, sequence and accelerator: the key as the accelerator.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             (QStringList{QString(), QString(), QStringLiteral("Alt+G")}));
}

void Form1Test::shouldGiveScreenReadersEachBoxTextAsOneRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty input") << "Text_Input" << "";
    QTest::newRow("empty output") << "Text_Output" << "";
    QTest::newRow("short text") << "Text_Input" << "abc";
    QTest::newRow("digest") << "Text_Output" << abcDigest;
}

// A screen reader that reads a box by its attribute runs reads what they cover.
void Form1Test::shouldGiveScreenReadersEachBoxTextAsOneRun()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *box = m_form->findChild<QLineEdit *>(name);
    QVERIFY(box);
    box->setText(text);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QAccessibleTextInterface *boxText = accessible->textInterface();
    QVERIFY(boxText);
    QVERIFY(accessible->editableTextInterface());
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QCOMPARE(boxText->characterCount(), text.size());
    QCOMPARE(boxText->text(0, text.size()), text);
    int lineStart = -1;
    int lineEnd = -1;
    QCOMPARE(boxText->textAtOffset(0, QAccessible::LineBoundary, &lineStart, &lineEnd), text);
    // Together with the returned text, this makes the one line as long as the whole text, so no
    // character is left out of it.
    QCOMPARE(lineEnd - lineStart, text.size());

    // The end too: there the cursor stands after typing.
    for (int offset = 0; offset <= text.size(); ++offset) {
        // Neither 0 nor a text's size can be -1, so a bound that attributes() leaves unset fails,
        // even for an empty text.
        int start = -1;
        int end = -1;
        // For "abc", each offset from 0 to 3 must report no attributes and the run from 0 to 3. An
        // empty text has the one offset 0, with a run from 0 to 0.
        QCOMPARE(boxText->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text.size());
    }
}

// A long text's box repaints only what shows, so its cursor blinks at the
// desktop's rate as on a short text.
void Form1Test::shouldBlinkTheCursorOnALongText()
{
    const int desktopRate = QApplication::cursorFlashTime();
    // A flash time of zero means that the desktop wants no blinking, and then there would be no
    // repaints to count.
    QVERIFY(desktopRate > 0);
    const QString longText = TestTexts::ofSize(TestTexts::Script::Mixed, 32 * 1024);
    // A box blinks its cursor only while it has the focus.
    m_input->setFocus();
    QTRY_VERIFY(m_input->hasFocus());

    QGuiApplication::clipboard()->setText(longText);
    QTest::keyClick(m_input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_input->text(), longText);
    // The flash time belongs to the whole application, so a box that changed it for its own sake
    // would change every other box's blinking too.
    QCOMPARE(QApplication::cursorFlashTime(), desktopRate);
    // The flash time covers one showing and one hiding. At 1000 ms the cursor changes every 500
    // ms, about three times in this span, so asking for two leaves some slack.
    QVERIFY(repaintsWithin(m_input, 1500) >= 2);
}

// QLineEdit blinks a short text's cursor; a long text's own blinking stops
// as the text becomes short.
void Form1Test::shouldLeaveBlinkingToQLineEditOnceALongTextBecomesShort()
{
    m_input->setFocus();
    QTRY_VERIFY(m_input->hasFocus());
    m_input->setText(TestTexts::ofSize(TestTexts::Script::Mixed, 32 * 1024));
    m_input->setText(QStringLiteral("abc"));

    struct TimerCounter : QObject
    {
        // Holds each timer once, as its receiver and its number, however often it fires; ticks
        // counts every firing.
        std::set<std::pair<QObject *, int>> timers;
        int ticks = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Timer) {
                timers.emplace(watched, static_cast<QTimerEvent *>(event)->timerId());
                ++ticks;
            }
            return false;
        }
    } counter;
    // An event filter sees only the events of the objects it is installed on, and a timer may
    // belong to an object inside the box. findChildren() covers all of those but not the box
    // itself, which is added after it.
    QList<QObject *> parts = m_input->findChildren<QObject *>();
    parts.append(m_input);
    for (QObject *part : parts)
        part->installEventFilter(&counter);
    // Several ticks give a second blinking timer the time to show itself. With a change every 500
    // ms, six take about three seconds; the long limit allows for slower desktops.
    QTRY_VERIFY_WITH_TIMEOUT(counter.ticks >= 6, 120000);
    // One timer means that only one blinking is left; a long text's timer still running beside it
    // would make two.
    QCOMPARE(counter.timers.size(), 1u);
}

// Qt's cache holds one interface for each object: a second one for a box
// would stay there beside it (and a debug build of Qt asserts).
void Form1Test::shouldGiveEachBoxOneAccessibleInterface()
{
    for (QLineEdit *box : {m_input, m_output}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible && accessible->textInterface());
        QCOMPARE(accessible->object(), box);
        // Qt numbers the interfaces in the order it makes them, so any other
        // made with this one has a number next to its.
        const QAccessible::Id id = QAccessible::uniqueId(accessible);
        int forTheBox = 0;
        // Looks at nine numbers, the box's own in the middle: for 100, those from 96 to 104. The
        // numbers are unsigned, and comparing with != still ends the loop if the range wraps past
        // the highest one, where < would not run it properly.
        for (QAccessible::Id near = id - 4; near != id + 5; ++near) {
            const QAccessibleInterface *other = QAccessible::accessibleInterface(near);
            // Numbers not in use give null and count for nothing. The box's own interface is
            // within the range, so the right total is 1, not 0.
            forTheBox += other != nullptr && other->object() == box;
        }
        QCOMPARE(forTheBox, 1);
    }
}

// Makes a full QApplication before the tests run, which widgets, fonts and the clipboard need.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
