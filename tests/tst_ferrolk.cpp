// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ferrolk.h"

#include <QTest>

#include <cstdint>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// Calls MDStringFix with known texts and with arguments it must refuse, and compares the whole
// buffer afterwards, filled in advance so that a byte left alone can be told from one written.
// Slots ending in _data build rows, and Qt Test runs the slot of the same name without the suffix
// once for each row, where QFETCH reads the columns by name.
class FerrolkTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldWriteDigestOfLengthBytes_data();
    void shouldWriteDigestOfLengthBytes();
    void shouldWriteOnlyTheDigestsBytes();
    void shouldWriteNothingForBadArguments_data();
    void shouldWriteNothingForBadArguments();
};

void FerrolkTest::shouldWriteDigestOfLengthBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("digest");

    QTest::newRow("empty") << QByteArray("") << 0 << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("abc") << QByteArray("abc") << 3 << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("stops at length") << QByteArray("abcdef") << 3 << QByteArray("900150983cd24fb0d6963f7d28e17f72");
    // The explicit 3 keeps the bytes after the NUL; without it QByteArray would stop there and
    // hold only "a".
    QTest::newRow("goes past NUL") << QByteArray("a\0b", 3) << 3 << QByteArray("70350f6027bce3713f6b76473084309b");
}

void FerrolkTest::shouldWriteDigestOfLengthBytes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(QByteArray, digest);

    // A terminator written after the 32 digits would land on QByteArray's own and go unnoticed
    // here; the 40-byte buffer in the next test shows it.
    QByteArray result(32, ' ');
    MDStringFix(text.constData(), length, result.data());
    QCOMPARE(result, digest);
}

void FerrolkTest::shouldWriteOnlyTheDigestsBytes()
{
    QByteArray buffer(40, '#');
    MDStringFix("abc", 3, buffer.data());
    QCOMPARE(buffer.left(32), QByteArray("900150983cd24fb0d6963f7d28e17f72"));
    QCOMPARE(buffer.mid(32), QByteArray(8, '#'));
}

void FerrolkTest::shouldWriteNothingForBadArguments_data()
{
    QTest::addColumn<bool>("nullText");
    QTest::addColumn<bool>("nullResult");
    QTest::addColumn<int>("length");

    // Length 0 asks for no byte of the text, yet a null text must still be refused.
    QTest::newRow("null text") << true << false << 0;
    // Here the buffer is never passed, so the final comparison cannot fail; what counts is that
    // the call returns and, on Windows, sets the error.
    QTest::newRow("null result") << false << true << 3;
    QTest::newRow("negative length") << false << false << -1;
    QTest::newRow("most negative length") << false << false << std::numeric_limits<std::int32_t>::min();
}

void FerrolkTest::shouldWriteNothingForBadArguments()
{
    QFETCH(bool, nullText);
    QFETCH(bool, nullResult);
    QFETCH(int, length);

    QByteArray result(32, ' ');
#ifdef Q_OS_WIN
    // Clears the thread's last error, since an old ERROR_INVALID_PARAMETER would otherwise pass
    // for this call's.
    SetLastError(ERROR_SUCCESS);
#endif
    MDStringFix(nullText ? nullptr : "abc", length, nullResult ? nullptr : result.data());
#ifdef Q_OS_WIN
    // It says why, as Windows' own functions do.
    QCOMPARE(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
#endif
    QCOMPARE(result, QByteArray(32, ' '));
}

QTEST_APPLESS_MAIN(FerrolkTest)
#include "tst_ferrolk.moc"
