// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SystemLoader.h"
#include "ferrolk.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <stdexcept>

using MDStringFixFunction = decltype(&MDStringFix);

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
    // The bytes of a digest that the entry point writes: 32 hexadecimal digits.
    static constexpr qsizetype digestLength = 32;

    // The file `fileName` in the absolute `folder`, and nowhere else.
    DigestLibrary(QString fileName, QString folder);

    // The digest library of the running program: the one in the program's own
    // library folder, found relative to the program's file.
    static DigestLibrary &program();

    // Binds at the first call; a failed load or lookup throws DigestLibraryError,
    // one sentence that names the library, where it was looked for and why it
    // failed, and leaves the entry unbound, so a later call tries again.
    MDStringFixFunction entry();

    // Has the entry point, bound as entry() binds it, write the digest of
    // `bytes` (handed over NUL-terminated) into `result`, which holds
    // digestLength bytes, and checks that it wrote as many hexadecimal digits
    // there. Anything else throws DigestLibraryError, one
    // sentence that names the library and what is wrong, or the reason that
    // the library gave the system for its failure.
    void digest(const QByteArray &bytes, char *result);

private:
    MDStringFixFunction bind();
    static QString reason(const SystemLoader::Failure &failure);

    QString m_fileName;
    QString m_folder;
    // Why there is no folder, where the program's own cannot be told.
    SystemLoader::Failure m_folderUnknown;
    MDStringFixFunction m_entry = nullptr;
};
