// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "digest/DigestLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr char entryPointName[] = "MDStringFix";

} // namespace

DigestLibrary::DigestLibrary(QString fileName, QStringList folders)
    : m_fileName(std::move(fileName))
    , m_folders(std::move(folders))
{
}

DigestLibrary &DigestLibrary::program()
{
    // QLibrary calls dlopen() from inside QtCore, where the executable's RUNPATH
    // does not apply, so the folders come from the running executable itself.
    static DigestLibrary library = [] {
        const QDir programDir(QCoreApplication::applicationDirPath());
        return DigestLibrary(QStringLiteral(DIGEST_LIBRARY_FILE_NAME),
                             {programDir.absolutePath(),
                              QDir::cleanPath(programDir.filePath(QStringLiteral(DIGEST_LIBRARY_DIR_FROM_PROGRAM)))});
    }();
    return library;
}

MDStringFixFunction DigestLibrary::entry()
{
    if (m_entry == nullptr)
        m_entry = bind();
    return m_entry;
}

MDStringFixFunction DigestLibrary::bind()
{
    QString path;
    for (const QString &folder : std::as_const(m_folders)) {
        const QFileInfo candidate(QDir(folder), m_fileName);
        if (candidate.isAbsolute() && candidate.exists()) {
            path = candidate.filePath();
            break;
        }
    }
    // A bare file name goes through the system's search (LD_LIBRARY_PATH, the
    // loader's cache and default folders), which does not look in the working folder.
    m_library.setFileName(path.isEmpty() ? m_fileName : path);

    if (!m_library.load()) {
        const QString where = path.isEmpty()
            //: %1 lists the folders looked in.
            ? tr("not found in %1 or on the system's library path").arg(m_folders.join(QStringLiteral(", ")))
            : path;
        // Translated here, where the sentence is made: the error box shows it as it stands.
        throw DigestLibraryError(
            //: %1 is the library's file name, %2 where it was looked for or found, %3 the system's reason.
            tr("Cannot load the digest library \"%1\" (%2): %3")
                .arg(m_fileName, where, m_library.errorString())
                .toStdString());
    }

    auto *function = reinterpret_cast<MDStringFixFunction>(m_library.resolve(entryPointName));
    if (function == nullptr) {
        const QString reason = m_library.errorString();
        const QString loaded = m_library.fileName();
        m_library.unload();
        throw DigestLibraryError(
            //: %1 is the library's file name, %2 the file loaded, %3 the entry point's name, %4 the system's reason.
            tr("The digest library \"%1\" (%2) has no entry point \"%3\": %4")
                .arg(m_fileName, loaded, QLatin1String(entryPointName), reason)
                .toStdString());
    }
    return function;
}
