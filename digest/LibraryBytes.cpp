// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "digest/LibraryBytes.h"

#include "digest/AsciiNarrowing.h"

namespace LibraryBytes {

#ifdef Q_OS_WIN

QByteArray fromText(const QString &text)
{
    return text.toLocal8Bit();
}

QString toText(const char *bytes, qsizetype size)
{
    return QString::fromLocal8Bit(bytes, size);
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
