// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "LibraryBytes.h"

#ifdef Q_OS_WIN
#include <QCoreApplication>

#include <windows.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#else
#include "AsciiNarrowing.h"
#endif

namespace LibraryBytes {

Unrepresentable::Unrepresentable(const QString &sentence, qsizetype position, qsizetype length)
    : std::runtime_error(sentence.toStdString())
    , m_position(position)
    , m_length(length)
{
}

#ifdef Q_OS_WIN

namespace {

// WideCharToMultiByte counts in int: a longer text goes in pieces, cut
// between characters, which these stateless code pages allow.
constexpr qsizetype pieceUnits = qsizetype(1) << 28;

struct CodePage
{
    UINT number;
    // UTF-8 takes every character but a lone surrogate, and allows neither
    // the flag nor the report of a substitute.
    DWORD flags;
    bool reportsSubstitutes;
    int maxBytesPerUnit;
};

CodePage activeCodePage()
{
    const UINT number = GetACP();
    CPINFO info{};
    const int maxBytes = GetCPInfo(number, &info) ? int(info.MaxCharSize) : 4;
    if (number == CP_UTF8)
        return {number, WC_ERR_INVALID_CHARS, false, maxBytes};
    // Without WC_NO_BEST_FIT_CHARS Windows hands over a near character
    // ("u" for "ü"), and the digest would be that of another text.
    return {number, WC_NO_BEST_FIT_CHARS, true, maxBytes};
}

// Converts `units` into `out`, which holds maxBytesPerUnit bytes a unit, and
// returns the bytes written, or -1 where a character has no bytes of its own.
int convert(const CodePage &codePage, QStringView units, char *out, int outSize)
{
    BOOL substituted = FALSE;
    const int written = WideCharToMultiByte(codePage.number, codePage.flags, reinterpret_cast<LPCWCH>(units.utf16()),
                                            int(units.size()), out, outSize, nullptr,
                                            codePage.reportsSubstitutes ? &substituted : nullptr);
    return written == 0 || substituted ? -1 : written;
}

// `text` starts at `offset` in the whole text.
[[noreturn]] void throwUnrepresentable(const CodePage &codePage, QStringView text, qsizetype offset)
{
    char bytes[8];
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? 2 : 1;
        const QStringView character = text.sliced(i, units);
        if (convert(codePage, character, bytes, int(sizeof bytes)) < 0) {
            const char32_t codePoint = units == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                                  : character.at(0).unicode();
            throw Unrepresentable(
                //: %1 is the character, %2 its code point (as U+00FC), %3 the number of the system's code page (as 932).
                QCoreApplication::translate("LibraryBytes", "The text holds \"%1\" (%2), which the system's code page %3 "
                                                            "cannot represent, so the digest library cannot be given it.")
                    .arg(character.toString(),
                         QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper(),
                         QString::number(codePage.number)),
                offset + i, units);
        }
        i += units;
    }
    // Each character converts alone, but not the whole: not seen with the system's code pages.
    throw std::runtime_error(
        //: %1 is the number of the system's code page (as 932).
        QCoreApplication::translate("LibraryBytes", "The system cannot convert the text to its code page %1.")
            .arg(codePage.number)
            .toStdString());
}

} // namespace

QByteArray fromText(const QString &text)
{
    const CodePage codePage = activeCodePage();
    QByteArray bytes;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype units = std::min<qsizetype>(pieceUnits, text.size() - start);
        if (start + units < text.size() && text.at(start + units - 1).isHighSurrogate())
            --units;
        const QStringView piece = QStringView(text).sliced(start, units);
        const qsizetype offset = bytes.size();
        const int room = int(units * codePage.maxBytesPerUnit);
        bytes.resize(offset + room);
        const int written = convert(codePage, piece, bytes.data() + offset, room);
        if (written < 0)
            throwUnrepresentable(codePage, piece, start);
        bytes.truncate(offset + written);
        start += units;
    }
    return bytes;
}

// Qt's own conversion from the code page drops bytes that have no character
// in it; the system's gives each its stand-in.
QString toText(const char *bytes, qsizetype size)
{
    if (size > std::numeric_limits<int>::max())
        throw std::length_error("LibraryBytes::toText: over 2 GiB");
    // No code page makes more than one unit of a byte.
    QString text(size, Qt::Uninitialized);
    const int written =
        MultiByteToWideChar(CP_ACP, 0, bytes, int(size), reinterpret_cast<LPWSTR>(text.data()), int(size));
    text.truncate(written);
    return text;
}

#else

// toUtf8() makes the same bytes as toLocal8Bit() many times faster, and an
// ASCII run is narrowed faster still.
QByteArray fromText(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const qsizetype ascii =
        AsciiNarrowing::narrowLeading(reinterpret_cast<const char16_t *>(text.constData()), text.size(), bytes.data());
    if (ascii == text.size())
        return bytes;
    // The rest starts at the text's start or after an ASCII unit, so no
    // surrogate pair is split.
    bytes.truncate(ascii);
    bytes.append(QStringView(text).sliced(ascii).toUtf8());
    return bytes;
}

QString toText(const char *bytes, qsizetype size)
{
    return QString::fromUtf8(bytes, size);
}

#endif

} // namespace LibraryBytes
