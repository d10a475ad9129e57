// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The digest library takes text in the system's 8-bit encoding and gives its
// digits back in it: on Windows the active ANSI code page, on Unix UTF-8, as
// Qt defines it there.
namespace LibraryBytes {

// A text that the code page cannot hold, which the person can change: its
// sentence names the first character it lacks and the code page, and where
// that character lies in the text (in UTF-16 units).
class Unrepresentable : public std::runtime_error
{
public:
    Unrepresentable(const QString &sentence, qsizetype position, qsizetype length);

    qsizetype position() const { return m_position; }
    qsizetype length() const { return m_length; }

private:
    qsizetype m_position;
    qsizetype m_length;
};

// Throws Unrepresentable where the code page has no such character: the
// system would hand over another.
QByteArray fromText(const QString &text);
QString toText(const char *bytes, qsizetype size);

} // namespace LibraryBytes
