// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// DigestText on arbitrary UTF-16 text (lone surrogates, NULs, every plane)
// must give exactly 32 characters: the MD5 of what Qt's conversion makes of
// the text, computed independently.
//
// The first byte picks how the rest becomes text: even, each two bytes are
// one UTF-16 unit; odd, bytes below 0xf0 are ASCII units and a byte from
// 0xf0 up takes the next two as one raw unit, which makes long ASCII runs
// broken by anything at all.

#include "DigestLibrary.h"
#include "MD5.h"

#include <QCryptographicHash>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString textFrom(const std::uint8_t *data, std::size_t size)
{
    QString text;
    if (size == 0)
        return text;
    const bool raw = (data[0] & 1) == 0;
    ++data;
    --size;
    const auto unitAt = [&](std::size_t i) { return char16_t(data[i] | (data[i + 1] << 8)); };
    if (raw) {
        text.resize(static_cast<qsizetype>(size / 2));
        for (std::size_t i = 0; i + 1 < size; i += 2)
            text[static_cast<qsizetype>(i / 2)] = QChar(unitAt(i));
        return text;
    }
    text.reserve(static_cast<qsizetype>(size));
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < 0xf0) {
            text.append(QChar(char16_t(data[i] & 0x7f)));
        } else if (i + 2 < size) {
            text.append(QChar(unitAt(i + 1)));
            i += 2;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static DigestLibrary library(QStringLiteral(DIGEST_LIBRARY_FILE_NAME), QStringLiteral(DIGEST_LIBRARY_DIR));

    const QString text = textFrom(data, size);
    const QString digest = MD5::DigestText(text, library);
    const QByteArray expected = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    if (digest.size() != 32 || digest != QLatin1String(expected))
        std::abort();
    return 0;
}
