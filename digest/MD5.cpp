// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "MD5.h"

#include "DigestLibrary.h"
#include "LibraryBytes.h"

#include <QCoreApplication>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace MD5 {

QString DigestText(const QString &text)
{
    return DigestText(text, DigestLibrary::program());
}

QString DigestText(const QString &text, DigestLibrary &library)
{
    QByteArray result(DigestLibrary::digestLength, ' ');
    const QByteArray bytes = LibraryBytes::fromText(text);
    // The length handed over is the byte count, the only one that digests the
    // whole converted text; it must fit the library's 32-bit argument.
    if (bytes.size() > std::numeric_limits<std::int32_t>::max())
        //: The error box's text when the text, converted to the bytes the library takes, is over 2 GiB.
        throw std::length_error(QCoreApplication::translate("MD5", "The text is too long for the digest library: "
                                                                   "over 2 GiB once converted.")
                                    .toStdString());

    library.digest(bytes, result.data());

    // 32 hexadecimal digits, which every code page takes as 32 characters; the
    // text is padded or cut to 32 all the same.
    return LibraryBytes::toText(result.constData(), DigestLibrary::digestLength)
        .leftJustified(DigestLibrary::digestLength, u' ', true);
}

} // namespace MD5
