// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

// What the operating system decides in binding the digest library: where the
// running program lies, and loading one library file by its absolute path.
// Each system has an implementation of its own beside this header; they give
// facts, and DigestLibrary makes the sentences that a person reads.
namespace SystemLoader {

// Why the program's folder or a library file could not be had.
struct Failure
{
    enum class Kind {
        // `detail` is the system's own reason, in its words.
        SystemReason,
        // A symbolic link, to `detail`, that leads to no file.
        BrokenSymbolicLink,
        // A named pipe, which would block the load for as long as no one writes to it.
        NamedPipe,
        // Another kind of file that is not a regular one: a socket, a device.
        NotARegularFile,
        // A library built for the processor `detail`; the program runs on `running`.
        OtherProcessor,
        // A library that needs the library `detail`, which is where the loader
        // looks for neither it nor, where `neededBy` is set, for that one of
        // its own libraries which needs it.
        MissingDependency,
    };

    Failure() = default;
    Failure(Kind kind_, QString detail_, QString running_ = {}, QString neededBy_ = {})
        : kind(kind_)
        , detail(std::move(detail_))
        , running(std::move(running_))
        , neededBy(std::move(neededBy_))
    {
    }

    Kind kind = Kind::SystemReason;
    QString detail;
    QString running;
    QString neededBy;
};

using Handle = void *;

// The absolute folder of the running program's file, as the system keeps it,
// never guessed from the command line; empty, with `failure` set, where that
// cannot be told for sure.
QString programFolder(Failure &failure);

// Loads the library file at the absolute `path` and nothing else: no other
// names, folders or search. It must be a regular file once symbolic links are
// followed, so that nothing can block the load. Null, with `failure` set,
// where it cannot be loaded.
Handle load(const QString &path, Failure &failure);

// The entry point `name` of a loaded library, or null.
QFunctionPointer resolve(Handle library, const char *name);

// Around a call into the library at `path`: before it, forgets the failures
// that the system keeps a record of; after it, where the library left the
// reason for a failure of its own there (Windows' last error of the thread),
// sets `failure` to it and returns true. Where the system keeps no such
// record, there is none.
void forgetCallFailure();
bool callFailure(const QString &path, Failure &failure);

void unload(Handle library);

} // namespace SystemLoader
