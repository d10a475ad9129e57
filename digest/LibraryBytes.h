// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// The digest library takes text in the system's 8-bit encoding and gives its
// digits back in it. On Unix Qt defines that encoding as UTF-8.
namespace LibraryBytes {

QByteArray fromText(const QString &text);
QString toText(const char *bytes, qsizetype size);

} // namespace LibraryBytes
