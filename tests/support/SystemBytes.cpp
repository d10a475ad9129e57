// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "SystemBytes.h"

#include <QCryptographicHash>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace SystemBytes {

#ifdef Q_OS_WIN

// Converts one code point per call, so that a failure can be pinned to the character that caused
// it.
std::optional<QByteArray> of(const QString &text, QString *missing)
{
    const UINT page = GetACP();
    // UTF-8 allows neither the flag nor the report of a substitute.
    const bool utf8 = page == CP_UTF8;
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair goes in as one piece of two units, since its halves do not convert
        // separately; a lone surrogate goes in as one unit and, under UTF-8, fails.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
        char converted[8];
        BOOL substituted = FALSE;
        const int size = WideCharToMultiByte(page, utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS,
                                             reinterpret_cast<LPCWCH>(character.utf16()), int(character.size()),
                                             converted, int(sizeof converted), nullptr, utf8 ? nullptr : &substituted);
        // UTF-8 signals failure by a size of 0, other code pages by the substitute flag. With best
        // fit off, a mere look-alike counts as missing too.
        if (size == 0 || substituted) {
            if (missing)
                *missing = character.toString();
            return std::nullopt;
        }
        bytes.append(converted, size);
        i += character.size();
    }
    return bytes;
}

QString textOf(const QByteArray &bytes)
{
    // The first call, given no buffer, only measures. The length is passed explicitly, so NULs
    // inside count as text and no terminator is added; empty input gives 0 and an empty string.
    const int size = MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<LPWSTR>(text.data()), size);
    return text;
}

unsigned codePage()
{
    return GetACP();
}

#else

std::optional<QByteArray> of(const QString &text, QString *)
{
    // Never none here, so `missing` is left untouched.
    return text.toUtf8();
}

QString textOf(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

unsigned codePage()
{
    return 0;
}

#endif

std::optional<QString> digestOf(const QString &text)
{
    const std::optional<QByteArray> bytes = of(text);
    if (!bytes)
        return std::nullopt;
    return QString::fromLatin1(QCryptographicHash::hash(*bytes, QCryptographicHash::Md5).toHex());
}

} // namespace SystemBytes
