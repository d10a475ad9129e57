// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// On Linux: the program's folder from /proc/self/exe, and the file loaded with
// dlopen() by its path alone. dlopen() is called directly rather than through
// QLibrary, which tries other names (a "lib" prefix, a ".so" suffix) where a
// file does not load and wraps the loader's reason in a sentence of its own.

#include "SystemLoader.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

using SystemLoader::Failure;

constexpr char runningProgram[] = "/proc/self/exe";

Failure becauseOf(int error)
{
    return {Failure::Kind::SystemReason, QString::fromLocal8Bit(std::strerror(error)), {}};
}

// Where the symbolic link at `path` points: by its name alone where that is
// in the link's own folder, which the sentence names already.
QString linkTarget(const QString &path)
{
    const QFileInfo target(QFile::symLinkTarget(path));
    return target.path() == QFileInfo(path).path() ? target.fileName() : target.filePath();
}

// The processor that the ELF file at `path` is built for (its e_machine), or 0
// where it is no shared object or executable whose header is whole.
int elfMachine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(sizeof(Elf64_Ehdr));
    const qsizetype size = header.size() > EI_CLASS && header.at(EI_CLASS) == ELFCLASS64 ? sizeof(Elf64_Ehdr)
                                                                                         : sizeof(Elf32_Ehdr);
    if (header.size() < size || !header.startsWith(ELFMAG) || header.at(EI_VERSION) != EV_CURRENT)
        return 0;
    // e_type and e_machine lie at the same places in 32- and 64-bit headers.
    const bool bigEndian = header.at(EI_DATA) == ELFDATA2MSB;
    const auto half = [&header, bigEndian](int at) {
        const int first = uchar(header.at(at));
        const int second = uchar(header.at(at + 1));
        return bigEndian ? first << 8 | second : second << 8 | first;
    };
    const int type = half(offsetof(Elf64_Ehdr, e_type));
    return type == ET_DYN || type == ET_EXEC ? half(offsetof(Elf64_Ehdr, e_machine)) : 0;
}

// The processors of Debian's architectures, as a person knows them.
QString processorName(int machine)
{
    switch (machine) {
    case EM_X86_64: return QStringLiteral("x86-64");
    case EM_386: return QStringLiteral("x86 (32-bit)");
    case EM_AARCH64: return QStringLiteral("AArch64");
    case EM_ARM: return QStringLiteral("ARM (32-bit)");
    case EM_RISCV: return QStringLiteral("RISC-V");
    case EM_PPC64: return QStringLiteral("PowerPC64");
    case EM_PPC: return QStringLiteral("PowerPC");
    case EM_S390: return QStringLiteral("IBM Z");
    case EM_MIPS: return QStringLiteral("MIPS");
#ifdef EM_LOONGARCH
    case EM_LOONGARCH: return QStringLiteral("LoongArch");
#endif
    case EM_IA_64: return QStringLiteral("IA-64");
    case EM_SPARCV9: return QStringLiteral("SPARC64");
    case EM_PARISC: return QStringLiteral("PA-RISC");
    case EM_68K: return QStringLiteral("m68k");
    case EM_SH: return QStringLiteral("SuperH");
    case EM_ALPHA: return QStringLiteral("Alpha");
    default: return QString::number(machine);
    }
}

// dlerror()'s text, less the file's path that it starts with.
QString loaderReason(const QByteArray &path)
{
    const char *error = dlerror();
    QByteArrayView reason = error != nullptr ? QByteArrayView(error) : QByteArrayView();
    constexpr QByteArrayView separator(": ");
    if (reason.startsWith(path) && reason.sliced(path.size()).startsWith(separator))
        reason = reason.sliced(path.size() + separator.size());
    return QString::fromLocal8Bit(reason);
}

} // namespace

namespace SystemLoader {

QString programFolder(Failure &failure)
{
    // The kernel's record of the file that was started, with symbolic links
    // resolved: a link to the program elsewhere does not move its folder.
    struct stat link = {};
    const bool there = lstat(runningProgram, &link) == 0;
    if (!there || !S_ISLNK(link.st_mode)) {
        failure = becauseOf(there ? EINVAL : errno);
        failure.detail.prepend(QLatin1String(runningProgram) + QStringLiteral(": "));
        return {};
    }
    return QFileInfo(QFile::symLinkTarget(QLatin1String(runningProgram))).path();
}

Handle load(const QString &path, Failure &failure)
{
    const QByteArray file = QFile::encodeName(path);
    struct stat status = {};
    if (stat(file.constData(), &status) != 0) {
        const int error = errno;
        struct stat link = {};
        if (error == ENOENT && lstat(file.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            failure = {Failure::Kind::BrokenSymbolicLink, linkTarget(path), {}};
        } else {
            failure = becauseOf(error);
        }
        return nullptr;
    }
    if (S_ISDIR(status.st_mode)) {
        failure = becauseOf(EISDIR);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = {S_ISFIFO(status.st_mode) ? Failure::Kind::NamedPipe : Failure::Kind::NotARegularFile, {}, {}};
        return nullptr;
    }
    // The loader takes a file built for another processor for one that is not
    // there, and says "No such file or directory".
    const int machine = elfMachine(path);
    const int running = elfMachine(QLatin1String(runningProgram));
    if (machine != 0 && running != 0 && machine != running) {
        failure = {Failure::Kind::OtherProcessor, processorName(machine), processorName(running)};
        return nullptr;
    }

    dlerror();
    // Every symbol bound now, so that a missing one fails here and not in a call.
    Handle library = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        failure = {Failure::Kind::SystemReason, loaderReason(file), {}};
    return library;
}

QFunctionPointer resolve(Handle library, const char *name)
{
    return reinterpret_cast<QFunctionPointer>(dlsym(library, name));
}

void unload(Handle library)
{
    dlclose(library);
}

// errno is no report of the library's: what it calls may set it on success.
void forgetCallFailure()
{
}

bool callFailure(const QString &, Failure &)
{
    return false;
}

} // namespace SystemLoader
