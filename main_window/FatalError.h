// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The error that ends the program, shown in the error box (ErrorBox), after
// which the program ends with a failure status.
namespace FatalError {

// The sentences for what carries none of its own: as written, for where
// nothing more can be translated or shown, and translated.
extern const char outOfMemoryText[];
extern const char unknownText[];
QString outOfMemory();
QString unknown();

} // namespace FatalError
