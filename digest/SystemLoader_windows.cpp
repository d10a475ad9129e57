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

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

namespace {

using SystemLoader::Failure;

// The system's own sentence for `error`, in the user's language. Its inserts
// ("%1 is not a valid Win32 application") name the file that the error is
// about, so each is filled with `subject`, that file's name; where there is
// none, the errors name no file.
Failure becauseOf(DWORD error, const QString &subject = {})
{
    const std::wstring name = subject.toStdWString();
    // As many as a message may name: none is left to read past the end.
    std::array<DWORD_PTR, 99> inserts;
    inserts.fill(reinterpret_cast<DWORD_PTR>(name.c_str()));
    wchar_t *text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                           | (subject.isEmpty() ? FORMAT_MESSAGE_IGNORE_INSERTS : FORMAT_MESSAGE_ARGUMENT_ARRAY),
                       nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0,
                       reinterpret_cast<va_list *>(inserts.data()));
    const QString reason = length != 0 ? QString::fromWCharArray(text, int(length)).simplified()
                                       : QStringLiteral("error %1").arg(error);
    LocalFree(text);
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

// A value of type T at `offset` of `bytes`, where it lies whole there.
template<typename T>
std::optional<T> readAt(QByteArrayView bytes, qint64 offset)
{
    if (offset < 0 || offset > bytes.size() || bytes.size() - offset < qint64(sizeof(T)))
        return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The names of the libraries that the PE image `image` imports as it loads
// (its import table, not the delayed one), or none where that is not whole.
QStringList importedLibraries(QByteArrayView image)
{
    const auto dos = readAt<IMAGE_DOS_HEADER>(image, 0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE || readAt<DWORD>(image, dos->e_lfanew) != IMAGE_NT_SIGNATURE)
        return {};
    const qint64 fileHeaderAt = qint64(dos->e_lfanew) + qint64(sizeof(DWORD));
    const auto header = readAt<IMAGE_FILE_HEADER>(image, fileHeaderAt);
    const qint64 optionalAt = fileHeaderAt + qint64(sizeof(IMAGE_FILE_HEADER));
    const auto magic = readAt<WORD>(image, optionalAt);
    if (!header || !magic)
        return {};
    std::optional<IMAGE_DATA_DIRECTORY> imports;
    if (const auto pe32Plus = readAt<IMAGE_OPTIONAL_HEADER64>(image, optionalAt);
        *magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC && pe32Plus
        && pe32Plus->NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT)
        imports = pe32Plus->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    else if (const auto pe32 = readAt<IMAGE_OPTIONAL_HEADER32>(image, optionalAt);
             *magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC && pe32 && pe32->NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT)
        imports = pe32->DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports || imports->VirtualAddress == 0)
        return {};

    // Where an address of the loaded image lies in the file.
    const qint64 sectionsAt = optionalAt + header->SizeOfOptionalHeader;
    const auto fileOffset = [&](DWORD address) -> qint64 {
        for (WORD i = 0; i < header->NumberOfSections; ++i) {
            const auto section = readAt<IMAGE_SECTION_HEADER>(image, sectionsAt + i * qint64(sizeof(IMAGE_SECTION_HEADER)));
            if (!section)
                return -1;
            const DWORD size = std::max<DWORD>(section->Misc.VirtualSize, section->SizeOfRawData);
            if (address >= section->VirtualAddress && address - section->VirtualAddress < size)
                return qint64(section->PointerToRawData) + (address - section->VirtualAddress);
        }
        return -1;
    };

    const qint64 descriptorsAt = fileOffset(imports->VirtualAddress);
    if (descriptorsAt < 0)
        return {};
    // Up to the descriptor with no name that ends them.
    QStringList names;
    for (qint64 at = descriptorsAt;; at += qint64(sizeof(IMAGE_IMPORT_DESCRIPTOR))) {
        const auto descriptor = readAt<IMAGE_IMPORT_DESCRIPTOR>(image, at);
        if (!descriptor || descriptor->Name == 0)
            break;
        const qint64 nameAt = fileOffset(descriptor->Name);
        if (nameAt < 0 || nameAt >= image.size())
            break;
        const QByteArrayView rest = image.sliced(nameAt);
        const qsizetype end = rest.indexOf('\0');
        if (end <= 0)
            break;
        names.append(QString::fromLatin1(rest.first(end)));
    }
    return names;
}

QStringList importedLibraries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return {};
    const uchar *image = file.map(0, file.size());
    return image != nullptr ? importedLibraries(QByteArrayView(image, file.size())) : QStringList();
}

QString systemFolder()
{
    std::array<wchar_t, MAX_PATH + 1> folder{};
    const UINT length = GetSystemDirectoryW(folder.data(), UINT(folder.size()));
    return length > 0 && length < folder.size()
        ? QDir::fromNativeSeparators(QString::fromWCharArray(folder.data(), int(length)))
        : QString();
}

struct Missing
{
    QString library;
    QString neededBy;
};

// What the library at `path` needs and the loader finds nowhere it looks,
// with the flags that load() gives it: among the libraries loaded already,
// in `folder`, the library's own, and in System32; and the same for what each
// library that it needs from `folder` needs in turn. `neededBy` is the
// library of `folder` at `path`, or empty for the digest library itself.
std::optional<Missing> missingDependency(const QString &path, const QString &folder, const QString &neededBy,
                                         QStringList &seen)
{
    const QString system = systemFolder();
    const QStringList needed = importedLibraries(path);
    for (const QString &name : needed) {
        // The names of API sets stand for system libraries; no file has them.
        if (name.startsWith(QLatin1String("api-"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("ext-"), Qt::CaseInsensitive)
            || GetModuleHandleW(reinterpret_cast<LPCWSTR>(name.utf16())) != nullptr
            || (!system.isEmpty() && QFileInfo::exists(system + u'/' + name)))
            continue;
        const QString beside = folder + u'/' + name;
        if (!QFileInfo::exists(beside))
            return Missing{name, neededBy};
        if (seen.contains(name, Qt::CaseInsensitive))
            continue;
        seen.append(name);
        if (std::optional<Missing> deeper = missingDependency(beside, folder, name, seen))
            return deeper;
    }
    return std::nullopt;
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
        failure = becauseOf(GetLastError(), QFileInfo(path).fileName());
        return nullptr;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        failure = {Failure::Kind::NotARegularFile, {}, {}};
        return nullptr;
    }
    // The loader's own reason for a library of another processor names
    // neither processor ("%1 is not a valid Win32 application").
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
    if (library == nullptr) {
        // For a file that is there, "module not found" means a library that it needs.
        QStringList seen;
        const std::optional<Missing> missing = error == ERROR_MOD_NOT_FOUND
            ? missingDependency(path, QFileInfo(path).path(), {}, seen)
            : std::nullopt;
        failure = missing ? Failure{Failure::Kind::MissingDependency, missing->library, {}, missing->neededBy}
                          : becauseOf(error, QFileInfo(path).fileName());
    }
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

void forgetCallFailure()
{
    SetLastError(ERROR_SUCCESS);
}

bool callFailure(const QString &path, Failure &failure)
{
    const DWORD error = GetLastError();
    if (error == ERROR_SUCCESS)
        return false;
    failure = becauseOf(error, QFileInfo(path).fileName());
    return true;
}

} // namespace SystemLoader
