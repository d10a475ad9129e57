// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// The digest library takes text in the system's 8-bit encoding and gives its
// digits back in it: on Windows the active ANSI code page, on Unix UTF-8, as
// Qt defines it there.
namespace LibraryBytes {

// Throws std::runtime_error, naming the character and the code page, where
// the code page has no such character: the system would hand over another.
QByteArray fromText(const QString &text);
QString toText(const char *bytes, qsizetype size);

} // namespace LibraryBytes
