// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FatalError.h"

#include <QCoreApplication>

// The catalogues hold these sentences under the context "EventGuard".

namespace FatalError {

// The standard library names it only as "std::bad_alloc".
//: The error box's text when a paste or Go runs out of memory.
const char outOfMemoryText[] = QT_TRANSLATE_NOOP("EventGuard", "There is not enough memory for this text.");
//: The error box's text when a paste or Go fails for a reason the program cannot name.
const char unknownText[] = QT_TRANSLATE_NOOP("EventGuard", "An unknown error occurred.");

QString outOfMemory()
{
    return QCoreApplication::translate("EventGuard", outOfMemoryText);
}

QString unknown()
{
    return QCoreApplication::translate("EventGuard", unknownText);
}

} // namespace FatalError
