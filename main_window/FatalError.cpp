// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FatalError.h"

#include <QCoreApplication>

// The catalogues hold these sentences with the error box's title, under the
// context "ErrorBox".

namespace FatalError {

// The standard library names it only as "std::bad_alloc".
//: The error box's text when a paste or Go runs out of memory.
const char outOfMemoryText[] = QT_TRANSLATE_NOOP("ErrorBox", "There is not enough memory for this text.");
//: The error box's text when a paste or Go fails for a reason the program cannot name.
const char unknownText[] = QT_TRANSLATE_NOOP("ErrorBox", "An unknown error occurred.");

QString outOfMemory()
{
    return QCoreApplication::translate("ErrorBox", outOfMemoryText);
}

QString unknown()
{
    return QCoreApplication::translate("ErrorBox", unknownText);
}

} // namespace FatalError
