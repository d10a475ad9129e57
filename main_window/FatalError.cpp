// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FatalError.h"

#include <QCoreApplication>

// The catalogues hold these sentences under the context "EventGuard".

namespace FatalError {

QString outOfMemory()
{
    // The standard library names it only as "std::bad_alloc".
    //: The error box's text when a paste or Go runs out of memory.
    return QCoreApplication::translate("EventGuard", "There is not enough memory for this text.");
}

QString unknown()
{
    //: The error box's text when a paste or Go fails for a reason the program cannot name.
    return QCoreApplication::translate("EventGuard", "An unknown error occurred.");
}

} // namespace FatalError
