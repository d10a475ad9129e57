// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "MappedFiles.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QList>

#include <windows.h>
#include <psapi.h>
#else
#include <QFile>
#endif

#ifdef Q_OS_WIN

// Windows has no /proc: its list of the process's modules, with their paths
// as Qt writes them.
QByteArray mappedFiles()
{
    const HANDLE process = GetCurrentProcess();
    QList<HMODULE> modules(256);
    DWORD needed = 0;
    while (EnumProcessModules(process, modules.data(), DWORD(modules.size() * sizeof(HMODULE)), &needed)
           && needed > modules.size() * sizeof(HMODULE))
        modules.resize(needed / sizeof(HMODULE));
    modules.resize(needed / sizeof(HMODULE));

    QByteArray paths;
    wchar_t path[MAX_PATH];
    for (HMODULE module : std::as_const(modules)) {
        const DWORD size = GetModuleFileNameW(module, path, MAX_PATH);
        if (size > 0)
            paths += QDir::fromNativeSeparators(QString::fromWCharArray(path, int(size))).toUtf8() + '\n';
    }
    return paths;
}

#else

QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

#endif
