// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// On Windows: the program's folder from GetModuleFileNameW(), and the file
// loaded with LoadLibraryExW() by its absolute path, its own dependencies
// looked for in its folder and System32 alone. Windows' search for a bare
// name would look in the working folder and on PATH.

#include "SystemLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <windows.h>

#include <string>

namespace {

using SystemLoader::Failure;

// The system's own sentence for `error`, in the user's language.
Failure becauseOf(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString reason = length != 0 ? QString::fromWCharArray(text, int(length))
                                 : QStringLiteral("error %1").arg(error);
    LocalFree(text);
    // Some name the file in an insert ("%1 is not a valid Win32 application"),
    // which the sentence around the reason names already.
    reason.remove(QRegularExpression(QStringLiteral("%\\d+\\s*")));
    reason = reason.simplified();
    return {Failure::Kind::SystemReason, reason, {}};
}

// The processor that the PE file at `path` is built for (its file header's
// Machine), or 0 where it has no whole PE header.
int peMachine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    IMAGE_DOS_HEADER dos = {};
    if (file.read(reinterpret_cast<char *>(&dos), sizeof dos) != sizeof dos || dos.e_magic != IMAGE_DOS_SIGNATURE
        || dos.e_lfanew <= 0 || !file.seek(dos.e_lfanew))
        return 0;
    DWORD signature = 0;
    IMAGE_FILE_HEADER header = {};
    if (file.read(reinterpret_cast<char *>(&signature), sizeof signature) != sizeof signature
        || signature != IMAGE_NT_SIGNATURE
        || file.read(reinterpret_cast<char *>(&header), sizeof header) != sizeof header)
        return 0;
    return header.Machine;
}

// The running program's file, or empty with `error` set. Grown until the
// whole path fits: it may be longer than MAX_PATH.
QString programFile(DWORD &error)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) {
            error = GetLastError();
            return {};
        }
        if (length < path.size() && GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            path.resize(length);
            return QDir::fromNativeSeparators(QString::fromStdWString(path));
        }
        path.resize(path.size() * 2);
    }
}

int runningMachine()
{
    DWORD error = ERROR_SUCCESS;
    const QString program = programFile(error);
    return program.isEmpty() ? 0 : peMachine(program);
}

// The processors Windows runs on, as a person knows them.
QString processorName(int machine)
{
    switch (machine) {
    case IMAGE_FILE_MACHINE_AMD64: return QStringLiteral("x86-64");
    case IMAGE_FILE_MACHINE_I386: return QStringLiteral("x86 (32-bit)");
    case IMAGE_FILE_MACHINE_ARM64: return QStringLiteral("ARM64");
    case IMAGE_FILE_MACHINE_ARMNT: return QStringLiteral("ARM (32-bit)");
    default: return QString::number(machine);
    }
}

} // namespace

namespace SystemLoader {

QString programFolder(Failure &failure)
{
    DWORD error = ERROR_SUCCESS;
    const QString program = programFile(error);
    if (program.isEmpty()) {
        failure = becauseOf(error);
        return {};
    }
    return QFileInfo(program).path();
}

Handle load(const QString &path, Failure &failure)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        failure = becauseOf(GetLastError());
        return nullptr;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        failure = {Failure::Kind::NotARegularFile, {}, {}};
        return nullptr;
    }
    // The loader's own reason for a library of another processor holds a
    // placeholder ("%1 is not a valid Win32 application").
    const int machine = peMachine(path);
    const int running = runningMachine();
    if (machine != 0 && running != 0 && machine != running) {
        failure = {Failure::Kind::OtherProcessor, processorName(machine), processorName(running)};
        return nullptr;
    }

    // No dialog of the system's for a broken file: the program says why itself.
    DWORD previousMode = 0;
    const bool modeSet = SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
    HMODULE library =
        LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    const DWORD error = GetLastError();
    if (modeSet)
        SetThreadErrorMode(previousMode, nullptr);
    if (library == nullptr)
        failure = becauseOf(error);
    return library;
}

QFunctionPointer resolve(Handle library, const char *name)
{
    return reinterpret_cast<QFunctionPointer>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void unload(Handle library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

} // namespace SystemLoader
