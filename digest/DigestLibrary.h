// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

// The digest library's entry point: writes the digest of `length` bytes of
// `text` as 32 hexadecimal digits into result[0..31].
using MDStringFixFunction = void (*)(const char *text, std::int32_t length, char *result);

class DigestLibraryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The binding to the digest library's entry point, made at the first call of
// entry() and kept from then on.
class DigestLibrary
{
    Q_DECLARE_TR_FUNCTIONS(DigestLibrary)

public:
    // The file is looked for in each folder in turn, then through the system's
    // library search; never relative to the working folder.
    DigestLibrary(QString fileName, QStringList folders);

    // The digest library of the running program, found beside the executable
    // or where the install put it.
    static DigestLibrary &program();

    // Binds at the first call; a failed load or lookup throws DigestLibraryError
    // and leaves the entry unbound, so a later call tries again.
    MDStringFixFunction entry();

private:
    MDStringFixFunction bind();

    QString m_fileName;
    QStringList m_folders;
    QLibrary m_library;
    MDStringFixFunction m_entry = nullptr;
};
