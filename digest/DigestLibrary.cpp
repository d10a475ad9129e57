// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "DigestLibrary.h"

#include <QDir>

#include <cstdint>

namespace {

constexpr char entryPointName[] = "MDStringFix";

bool isHexDigit(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

} // namespace

DigestLibrary::DigestLibrary(QString fileName, QString folder)
    : m_fileName(std::move(fileName))
    , m_folder(std::move(folder))
{
}

DigestLibrary &DigestLibrary::program()
{
    static DigestLibrary library = [] {
        SystemLoader::Failure unknown;
        const QString programFolder = SystemLoader::programFolder(unknown);
        DigestLibrary made(QStringLiteral(DIGEST_LIBRARY_FILE_NAME),
                           programFolder.isEmpty()
                               ? QString()
                               : QDir::cleanPath(programFolder + u'/' + QStringLiteral(DIGEST_LIBRARY_DIR_FROM_PROGRAM)));
        made.m_folderUnknown = unknown;
        return made;
    }();
    return library;
}

MDStringFixFunction DigestLibrary::entry()
{
    if (m_entry == nullptr)
        m_entry = bind();
    return m_entry;
}

// A library that writes nothing leaves the caller's 32 spaces, which would
// show as a digest: only 32 hexadecimal digits are one, in either case.
void DigestLibrary::digest(const QByteArray &bytes, char *result)
{
    const MDStringFixFunction mdStringFix = entry();
    SystemLoader::forgetCallFailure();
    mdStringFix(bytes.constData(), static_cast<std::int32_t>(bytes.size()), result);

    const QByteArrayView written(result, digestLength);
    qsizetype digits = 0;
    while (digits < digestLength && isHexDigit(written[digits]))
        ++digits;
    if (digits == digestLength)
        return;

    QString what;
    SystemLoader::Failure failure;
    if (SystemLoader::callFailure(QDir(m_folder).filePath(m_fileName), failure)) {
        what = reason(failure);
    } else if (written.sliced(digits).count(' ') == digestLength - digits) {
        if (digits == 0) {
            //: Why the digest library gave no digest.
            what = tr("it wrote nothing");
        } else {
            //: Why the digest library gave no digest. %1 is how many digits it wrote, 1 to 31.
            what = tr("it wrote only %1 of the 32 hexadecimal digits").arg(digits);
        }
    } else {
        const QString byte = QStringLiteral("%1").arg(uint(uchar(written[digits])), 2, 16, QLatin1Char('0')).toUpper();
        //: Why the digest library gave no digest. %1 is where the byte lies (1 to 32), %2 the byte in hexadecimal (as FF).
        what = tr("its byte %1 of 32 is 0x%2, which is no hexadecimal digit").arg(digits + 1).arg(byte);
    }
    throw DigestLibraryError(
        //: %1 is the library's file name, %2 the folder it is in, %3 what is wrong with what it wrote.
        tr("The digest library \"%1\" in %2 gave no digest: %3.")
            .arg(m_fileName, QDir::toNativeSeparators(m_folder), what)
            .toStdString());
}

// Translated here, where each sentence is made: the error box shows it as it stands.
MDStringFixFunction DigestLibrary::bind()
{
    if (m_folder.isEmpty()) {
        throw DigestLibraryError(
            //: %1 is the library's file name, %2 the system's reason why the program's file cannot be found.
            tr("Cannot load the digest library \"%1\": the folder this program runs from is not known for sure (%2).")
                .arg(m_fileName, reason(m_folderUnknown))
                .toStdString());
    }

    const QString folder = QDir::toNativeSeparators(m_folder);
    SystemLoader::Failure failure;
    const SystemLoader::Handle library = SystemLoader::load(QDir(m_folder).filePath(m_fileName), failure);
    if (library == nullptr) {
        throw DigestLibraryError(
            //: %1 is the library's file name, %2 the folder it was looked for in, %3 why it cannot be loaded.
            tr("Cannot load the digest library \"%1\" from %2: %3.")
                .arg(m_fileName, folder, reason(failure))
                .toStdString());
    }

    auto *function = reinterpret_cast<MDStringFixFunction>(SystemLoader::resolve(library, entryPointName));
    if (function == nullptr) {
        SystemLoader::unload(library);
        throw DigestLibraryError(
            //: %1 is the library's file name, %2 the folder it is in, %3 the entry point's name.
            tr("The digest library \"%1\" in %2 has no entry point \"%3\".")
                .arg(m_fileName, folder, QLatin1String(entryPointName))
                .toStdString());
    }
    return function;
}

QString DigestLibrary::reason(const SystemLoader::Failure &failure)
{
    using Kind = SystemLoader::Failure::Kind;
    switch (failure.kind) {
    case Kind::BrokenSymbolicLink:
        //: Why the library cannot be loaded. %1 is where the symbolic link points.
        return tr("it is a symbolic link to \"%1\", which leads to no file").arg(failure.detail);
    case Kind::NamedPipe:
        //: Why the library cannot be loaded.
        return tr("it is a named pipe (FIFO), not a regular file");
    case Kind::NotARegularFile:
        //: Why the library cannot be loaded: it is a socket or a device.
        return tr("it is not a regular file");
    case Kind::OtherProcessor:
        //: Why the library cannot be loaded. %1 and %2 name processors, such as AArch64 and x86-64.
        return tr("it is built for another processor (%1) than this program (%2)").arg(failure.detail, failure.running);
    case Kind::MissingDependency:
        if (failure.neededBy.isEmpty())
            //: Why the library cannot be loaded. %1 is the file name of a library that it needs.
            return tr("it needs \"%1\", which is neither in its folder nor in the system folder").arg(failure.detail);
        //: Why the library cannot be loaded. %1 is the file name of a library beside it that it needs, %2 that of
        //: a library which that one needs.
        return tr("it needs \"%1\", which needs \"%2\", which is neither in their folder nor in the system folder")
            .arg(failure.neededBy, failure.detail);
    case Kind::SystemReason:
        break;
    }
    // The sentence ends it.
    QString own = failure.detail.trimmed();
    while (own.endsWith(u'.'))
        own.chop(1);
    return own;
}
