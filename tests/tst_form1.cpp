#include "main_window/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString abcDigest = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

// Which libraries the process has mapped.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Must run first: it needs a process that has not pressed Go yet.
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
    void shouldKeepControlsInPlaceOnResize();
    void shouldDigestBigPastesWhole_data();
    void shouldDigestBigPastesWhole();

private:
    std::unique_ptr<Form1> m_form;
    QLineEdit *m_input = nullptr;
    QLineEdit *m_output = nullptr;
    QPushButton *m_go = nullptr;
};

void Form1Test::init()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    m_input = m_form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    m_output = m_form->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    m_go = m_form->findChild<QPushButton *>(QStringLiteral("Command_Go"));
    QVERIFY(m_input);
    QVERIFY(m_output);
    QVERIFY(m_go);
}

void Form1Test::cleanup()
{
    m_form.reset();
}

void Form1Test::shouldLoadDigestLibraryOnlyAtFirstGo()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps");
    QVERIFY(!mappedFiles().contains("libferrolk"));
    QVERIFY(!mappedFiles().contains("libcrypto"));

    m_go->click();

    QVERIFY(mappedFiles().contains("libferrolk"));
    QCOMPARE(m_output->text(), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

void Form1Test::shouldOpenAsForm1()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(m_form->size(), QSize(312, 213));
    QVERIFY(!m_form->windowIcon().isNull());
}

void Form1Test::shouldPlaceControlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("input") << "Text_Input" << QRect(24, 40, 265, 19);
    QTest::newRow("output") << "Text_Output" << QRect(24, 62, 265, 19);
    QTest::newRow("go") << "Command_Go" << QRect(94, 128, 109, 29);
}

void Form1Test::shouldPlaceControlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    auto *control = m_form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), m_form.get());
    QCOMPARE(control->geometry(), geometry);
}

void Form1Test::shouldOfferPlainEditableBoxesAndAPlainButton()
{
    for (QLineEdit *box : {m_input, m_output}) {
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->echoMode(), QLineEdit::Normal);
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
    }
    QCOMPARE(m_go->text(), QStringLiteral("&Go"));
    QVERIFY(!m_go->isDefault());
    QVERIFY(!m_go->autoDefault());
}

void Form1Test::shouldStartOnGoAndTabInOrder()
{
    QCOMPARE(QApplication::focusWidget(), m_go);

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
    QTRY_COMPARE(QApplication::focusWidget(), target);

    if (press == QLatin1String("mouse"))
        QTest::mouseClick(m_go, Qt::LeftButton);
    else if (press == QLatin1String("space"))
        QTest::keyClick(target, Qt::Key_Space);
    else
        QTest::keyClick(target, Qt::Key_G, Qt::AltModifier);

    // An access key clicks the button after a short animation.
    QTRY_COMPARE(m_output->text(), abcDigest);
    QCOMPARE(m_input->text(), QStringLiteral("abc"));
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
    QVERIFY(m_output->text().isEmpty());
}

void Form1Test::shouldKeepInputAndReplaceOutput()
{
    QTest::keyClicks(m_input, QStringLiteral("abc"));
    QVERIFY2(m_output->text().isEmpty(), "typing in the input box reached the output box");

    QTest::keyClicks(m_output, QStringLiteral("typed by hand"));
    m_go->click();
    QCOMPARE(m_output->text(), abcDigest);

    m_go->click();
    QCOMPARE(m_output->text(), abcDigest);
    QCOMPARE(m_input->text(), QStringLiteral("abc"));
}

void Form1Test::shouldKeepControlsInPlaceOnResize()
{
    const QRect input = m_input->geometry();
    const QRect output = m_output->geometry();
    const QRect go = m_go->geometry();

    for (const QSize size : {QSize(800, 600), QSize(120, 90)}) {
        m_form->resize(size);
        QTRY_COMPARE(m_form->size(), size);
        QCOMPARE(m_input->geometry(), input);
        QCOMPARE(m_output->geometry(), output);
        QCOMPARE(m_go->geometry(), go);
    }
}

void Form1Test::shouldDigestBigPastesWhole_data()
{
    QTest::addColumn<QString>("text");

    const QString mixed = QStringLiteral(u"Grüße, мир, 漢字 😀 ");
    QTest::newRow("past QLineEdit's default limit") << mixed.repeated(4000);
    const QString ascii = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QTest::newRow("10 MiB, ASCII then mixed") << ascii.repeated(10 * 1024 * 1024 / ascii.size()) + mixed;
}

void Form1Test::shouldDigestBigPastesWhole()
{
    QFETCH(QString, text);
    QVERIFY(text.size() > 32767);
    QGuiApplication::clipboard()->setText(text);

    m_input->setFocus();
    QTest::keyClick(m_input, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_input->text().size(), text.size());

    m_go->click();
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    QCOMPARE(m_output->text(), QString::fromLatin1(digest));
}

QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
