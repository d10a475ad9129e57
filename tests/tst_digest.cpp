// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "DigestLibrary.h"
#include "MD5.h"
#include "MappedFiles.h"
#include "SystemBytes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString standin(const char *name)
{
    return QString::fromUtf8(name) + QStringLiteral(STANDIN_SUFFIX);
}

// Nothing is loaded by making this object; shouldBindOnceForManyCalls checks that the first
// DigestText call does it.
DigestLibrary standinLibrary(const char *name)
{
    return DigestLibrary(standin(name), QStringLiteral(STANDIN_DIR));
}

// What DigestText throws through `library`, or an empty text if it succeeds.
QString bindingError(DigestLibrary &library)
{
    // The text is plain ASCII, so no code page can refuse it and the call gets as far as the
    // library. Only DigestLibraryError is caught; another exception passes through and fails the
    // test.
    try {
        MD5::DigestText(QStringLiteral("abc"), library);
    } catch (const DigestLibraryError &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Where the system's code page lacks a character of `text`, what DigestText
// must do: fail, naming the first such character and the code page.
void verifyNamesWhatTheCodePageLacks(const QString &text, DigestLibrary &library)
{
    // Filled by SystemBytes::of with the character it could not convert: one UTF-16 unit, or two
    // for a surrogate pair. The lines below read its first unit, so the check that the conversion
    // failed has to come first.
    QString missing;
    QVERIFY(!SystemBytes::of(text, &missing));
    const char32_t codePoint = missing.size() == 2 ? QChar::surrogateToUcs4(missing.at(0), missing.at(1))
                                                   : missing.at(0).unicode();
    // At least four hex digits, filled with zeros: é gives U+00E9, while the pair D83D DE00 joins
    // to U+1F600 and keeps its five digits.
    const QString named = QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    try {
        // A digest here means that the text was converted with a loss, so the test fails and shows
        // it. QFAIL and QVERIFY2 return from this helper only, which is why callers end with a
        // return of this call.
        const QString digest = MD5::DigestText(text, library);
        QFAIL(qPrintable(QStringLiteral("gave %1 for a text that code page %2 cannot hold")
                             .arg(digest).arg(SystemBytes::codePage())));
    } catch (const std::runtime_error &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(named), qPrintable(message));
        QVERIFY2(message.contains(QString::number(SystemBytes::codePage())), qPrintable(message));
    }
}

// DigestText gives the MD5 of `text`'s bytes in the system's encoding, or
// names what its code page lacks.
void verifyDigestOfSystemBytes(const QString &text)
{
    // Worked out at run time, so it holds for whatever code page the system has; no value means
    // that the page cannot hold the text.
    const std::optional<QString> digest = SystemBytes::digestOf(text);
    if (!digest)
        return verifyNamesWhatTheCodePageLacks(text, DigestLibrary::program());
    QCOMPARE(MD5::DigestText(text), *digest);
}

// Whether the library at `path` is loaded into this process.
bool isMapped(const QString &path)
{
    return mappedFiles().contains(path.toUtf8());
}

// What the stand-in "announcing" writes.
const QString announced = QStringLiteral("a11011ced0a11011ced0a11011ced0a1");

} // namespace

class DigestTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldGiveMD5OfTheTextsBytes_data();
    void shouldGiveMD5OfTheTextsBytes();
    void shouldDigestWhatTheConversionMakes_data();
    void shouldDigestWhatTheConversionMakes();
    void shouldHandOverByteCountAndTerminatedBytes_data();
    void shouldHandOverByteCountAndTerminatedBytes();
    void shouldTakeUpperCaseDigits();
    void shouldRefuseAnythingButHexDigits_data();
    void shouldRefuseAnythingButHexDigits();
    void shouldBindOnceForManyCalls();
    void shouldNameWhatCannotBeBound_data();
    void shouldNameWhatCannotBeBound();
    void shouldBindLaterAfterAFailedLoad();
};

// A run meant for a code page checks that it has it.
void DigestTextTest::initTestCase()
{
    // An unset variable reads as empty and leaves the run free to use whatever code page it finds.
    // If the comparison fails here, Qt Test runs none of the tests, so no result is reported for
    // the wrong code page.
    const QByteArray codePage = qgetenv("MD5DIGEST_TEST_CODE_PAGE");
    if (!codePage.isEmpty())
        QCOMPARE(SystemBytes::codePage(), codePage.toUInt());
}

void DigestTextTest::shouldGiveMD5OfTheTextsBytes_data()
{
    // The MD5 of the text's bytes as the library takes them: UTF-8 off Windows
    // (as md5sum gives it), and on Windows in its Western (1252) and Japanese
    // (932) code pages (as `iconv -t CP1252` or `-t CP932 | md5sum` gives it);
    // empty where the code page lacks a character of the text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utf8");
    QTest::addColumn<QString>("cp1252");
    QTest::addColumn<QString>("cp932");
    // ASCII has the same bytes in all three.
    const auto ascii = [](const char *name, const QString &text, const char *digest) {
        QTest::newRow(name) << text << QString(digest) << QString(digest) << QString(digest);
    };

    // RFC 1321, appendix A.5.
    ascii("empty", QString(), "d41d8cd98f00b204e9800998ecf8427e");
    ascii("a", "a", "0cc175b9c0f1b6a831c399e269772661");
    ascii("abc", "abc", "900150983cd24fb0d6963f7d28e17f72");
    ascii("message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0");
    ascii("alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b");
    ascii("alphanumerics", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
          "d174ab98d277d9f5a5611c2c9f419d9f");
    ascii("eighty digits", QString("1234567890").repeated(8), "57edf4a22be3c955ac49da2e2107b67a");
    ascii("NUL inside", QString::fromLatin1("a\0b", 3), "70350f6027bce3713f6b76473084309b");

    QTest::newRow("Latin") << QStringLiteral(u"Grüße") << "49c5f675b49037b6044b803ac9d1a6d7"
                           << "2c987648c54e9054bf8c8c916b17d5c0" << QString();
    QTest::newRow("Cyrillic") << QStringLiteral(u"Привет, мир") << "464899b4b50fc966ad2753ca039e7378" << QString()
                              << "365020703987f0eb64542c6d32a10c2d";
    QTest::newRow("CJK") << QStringLiteral(u"漢字かな交じり") << "b637ee1070a1a7972b434c5a03c9cecc" << QString()
                         << "4d210b98921e0bbec4b03183ad577421";
    QTest::newRow("emoji") << QStringLiteral(u"😀 emoji") << "937948e47e1dfa66901634dea84a7092" << QString()
                           << QString();
}

void DigestTextTest::shouldGiveMD5OfTheTextsBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, utf8);
    QFETCH(QString, cp1252);
    QFETCH(QString, cp932);

    QString digest;
    // Picks the fixed digest for the encoding in use. The default case has none to compare with
    // and takes the value from SystemBytes; its empty text for a failed conversion leads into the
    // same branch as an empty column.
    switch (SystemBytes::codePage()) {
    case 0: // not Windows
    case 65001: // Windows' UTF-8
        digest = utf8;
        break;
    case 1252:
        digest = cp1252;
        break;
    case 932:
        digest = cp932;
        break;
    default: // its bytes as the system converts them
        digest = SystemBytes::digestOf(text).value_or(QString());
    }
    // A digest has 32 digits, so an empty text can stand for "cannot be converted" without being
    // mistaken for one.
    if (digest.isEmpty())
        return verifyNamesWhatTheCodePageLacks(text, DigestLibrary::program());
    QCOMPARE(MD5::DigestText(text), digest);
}

void DigestTextTest::shouldDigestWhatTheConversionMakes_data()
{
    QTest::addColumn<QString>("text");

    // The two halves of U+1F600. Alone or in reverse order they form no character, so the
    // conversion has to put something in their place or fail.
    const QChar highSurrogate(char16_t(0xd83d));
    const QChar lowSurrogate(char16_t(0xde00));
    QTest::newRow("lone high surrogate") << QStringLiteral(u"a") + highSurrogate + QStringLiteral(u"b");
    QTest::newRow("lone low surrogate") << QStringLiteral(u"a") + lowSurrogate + QStringLiteral(u"b");
    QTest::newRow("surrogates reversed") << QString(lowSurrogate) + highSurrogate;
    QTest::newRow("high surrogate at the end") << QStringLiteral(u"abc") + highSurrogate;
    // Five units with NULs at both ends, so neither the start nor the end of the text may be found
    // by looking for a NUL.
    QTest::newRow("NUL characters") << QString(3, QChar(u'\0')) + QStringLiteral(u"x") + QChar(u'\0');
    // U+10FFFF takes two UTF-16 units and four bytes in UTF-8.
    QTest::newRow("last code point") << QString::fromUcs4(U"\U0010FFFF");
    QTest::newRow("noncharacter") << QString(QChar(char16_t(0xfffe)));

    // ASCII runs are converted in blocks of 16 and 32 units: break them
    // on and around every block edge.
    const QString breakers[] = {QStringLiteral(u"é"), QStringLiteral(u"😀"), QString(highSurrogate),
                                QString(lowSurrogate), QString(QChar(u'\x7f')) + QChar(u'\x80')};
    // Five breakers with eleven run lengths give 55 rows. The last breaker puts 7F, the last
    // one-byte character of UTF-8, right before 80, the first that takes two bytes.
    for (const QString &breaker : breakers) {
        for (int run : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
            // The 16 characters repeated five times make 80, enough for the longest run of 65.
            const QString ascii = QString(QLatin1String("0123456789abcdef")).repeated(5).left(run);
            // The second run begins off the block grid, and the closing é breaks it at another
            // offset: with a run of 15 and a two-unit breaker, é stands at unit 15 + 2 + 15 = 32.
            QTest::addRow("%d ASCII then U+%04X", run, breaker.at(0).unicode())
                << ascii + breaker + ascii + QStringLiteral(u"é");
        }
    }
}

void DigestTextTest::shouldDigestWhatTheConversionMakes()
{
    QFETCH(QString, text);

    verifyDigestOfSystemBytes(text);
}

void DigestTextTest::shouldHandOverByteCountAndTerminatedBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII") << "abc" << 3;
    QTest::newRow("two-byte letters") << QStringLiteral(u"Grüße") << 7;
    QTest::newRow("four-byte emoji") << QStringLiteral(u"😀") << 4;
    QTest::newRow("NUL inside") << QString::fromLatin1("a\0b", 3) << 3;
}

void DigestTextTest::shouldHandOverByteCountAndTerminatedBytes()
{
    QFETCH(QString, text);
    QFETCH(int, length);

    DigestLibrary probe = standinLibrary("probe");
#ifdef Q_OS_WIN
    // The code page's bytes, one or two a character.
    const std::optional<QByteArray> bytes = SystemBytes::of(text);
    if (!bytes)
        return verifyNamesWhatTheCodePageLacks(text, probe);
    length = int(bytes->size());
#endif
    // The length in 8 hexadecimal digits, the byte after the text (a NUL) in 2.
    QCOMPARE(MD5::DigestText(text, probe),
             QStringLiteral("%1%2").arg(length, 8, 16, QLatin1Char('0')).arg(0, 2, 16, QLatin1Char('0'))
                 .leftJustified(32, u'0'));
}

// As the library wrote them: lower case is as much a digest (the stand-in
// "announcing" writes it).
void DigestTextTest::shouldTakeUpperCaseDigits()
{
    DigestLibrary binding = standinLibrary("uppercase");
    QCOMPARE(MD5::DigestText(QStringLiteral("abc"), binding), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
}

void DigestTextTest::shouldRefuseAnythingButHexDigits_data()
{
    QTest::addColumn<QString>("library");
    // What the sentence says is wrong.
    QTest::addColumn<QString>("wrong");

    QTest::newRow("writes nothing") << standin("silent") << "it wrote nothing";
    QTest::newRow("writes three digits") << standin("short") << "it wrote only 3 of the 32 hexadecimal digits";
    QTest::newRow("writes two-byte letters") << standin("utf8letters")
                                             << "its byte 1 of 32 is 0xC3, which is no hexadecimal digit";
    QTest::newRow("writes invalid bytes") << standin("invalidbytes")
                                          << "its byte 1 of 32 is 0xFF, which is no hexadecimal digit";
#ifdef Q_OS_WIN
    // The system's own reason, in the user's language.
    wchar_t *reason = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ERROR_NOT_ENOUGH_MEMORY, 0, reinterpret_cast<wchar_t *>(&reason), 0,
                                        nullptr);
    QVERIFY(length != 0);
    QString said = QString::fromWCharArray(reason, int(length)).simplified();
    LocalFree(reason);
    while (said.endsWith(u'.'))
        said.chop(1);
    QTest::newRow("writes nothing and says why") << standin("reporting") << said;
#endif
}

void DigestTextTest::shouldRefuseAnythingButHexDigits()
{
    QFETCH(QString, library);
    QFETCH(QString, wrong);

    DigestLibrary binding(library, QStringLiteral(STANDIN_DIR));
    const QString error = bindingError(binding);
    QCOMPARE(error, QStringLiteral("The digest library \"%1\" in %2 gave no digest: %3.")
                        .arg(library, QDir::toNativeSeparators(QStringLiteral(STANDIN_DIR)), wrong));
    // The next call asks the library again, and is refused alike.
    QCOMPARE(bindingError(binding), error);
}

void DigestTextTest::shouldBindOnceForManyCalls()
{
    qunsetenv("STANDIN_LOADS");
    const QString path = QStringLiteral(STANDIN_DIR "/") + standin("announcing");
    DigestLibrary library = standinLibrary("announcing");
    QVERIFY(!isMapped(path));
    QVERIFY(qEnvironmentVariableIsEmpty("STANDIN_LOADS"));

    for (int call = 0; call < 3; ++call)
        QCOMPARE(MD5::DigestText(QStringLiteral("abc"), library), announced);

    QVERIFY(isMapped(path));
    QCOMPARE(qgetenv("STANDIN_LOADS"), QByteArray("1"));
}

void DigestTextTest::shouldNameWhatCannotBeBound_data()
{
    // The file of the library's name: a copy of a stand-in, given bytes, or none.
    QTest::addColumn<QString>("copyOf");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("named");

    // The sentence names the library, in quotes; the system's reason may too.
    const QString library = QStringLiteral("\"libbroken.so\"");
    QTest::newRow("missing library") << QString() << QByteArray() << QStringList{library};
    QTest::newRow("missing entry point") << standin("noentry") << QByteArray() << QStringList{library, "MDStringFix"};
    QTest::newRow("missing dependency") << standin("dependent") << QByteArray()
                                        << QStringList{library, NEEDED_STANDIN_NAME};
    QTest::newRow("empty file") << QString() << QByteArray("") << QStringList{library};
    QTest::newRow("garbage bytes") << QString() << QByteArray("\x7f" "ELF but not really, just some text \xff\xfe")
                                   << QStringList{library};
    QTest::newRow("a text file") << QString() << QByteArray("INPUT(libc.so.6)\n") << QStringList{library};
}

void DigestTextTest::shouldNameWhatCannotBeBound()
{
    QFETCH(QString, copyOf);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, named);

    QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("libbroken.so"));
    if (!copyOf.isEmpty()) {
        QVERIFY(QFile::copy(QStringLiteral(STANDIN_DIR "/") + copyOf, path));
    } else if (!contents.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }

    DigestLibrary binding(QStringLiteral("libbroken.so"), folder.path());
    const QString error = bindingError(binding);
    QVERIFY2(!error.isEmpty(), "binding did not fail");
    // Each named once, in one sentence.
    for (const QString &name : std::as_const(named))
        QVERIFY2(error.count(name) == 1, qPrintable(error));
    QVERIFY2(error.count(QDir::toNativeSeparators(folder.path())) == 1, qPrintable(error));
    QVERIFY2(error.endsWith(u'.') && error.count(QLatin1String(". ")) == 0, qPrintable(error));
    // The system's reason whole: no insert left out or left empty.
    QVERIFY2(!error.contains(QRegularExpression(QStringLiteral("%\\d|\\s[.,:;]"))), qPrintable(error));
    // Left unbound: the next call tries again, and fails alike.
    QCOMPARE(bindingError(binding), error);
    QVERIFY2(!isMapped(path), "a library that could not be bound stays loaded");
}

void DigestTextTest::shouldBindLaterAfterAFailedLoad()
{
    QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    DigestLibrary library(QStringLiteral("late.so"), folder.path());

    const QString path = folder.filePath(QStringLiteral("late.so"));
    QVERIFY(!bindingError(library).isEmpty());
    QVERIFY(!isMapped(path));

    QVERIFY(QFile::copy(QStringLiteral(STANDIN_DIR "/") + standin("uppercase"), path));
    QCOMPARE(MD5::DigestText(QStringLiteral("abc"), library), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    QVERIFY(isMapped(path));
}

// Makes a QCoreApplication and no GUI, so these tests need no display.
QTEST_GUILESS_MAIN(DigestTextTest)
#include "tst_digest.moc"
