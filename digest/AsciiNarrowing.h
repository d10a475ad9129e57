// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The fast path of the conversion to the library's bytes: UTF-8 is ASCII on
// ASCII text, and narrowing a run of it runs at memory speed, where Qt's
// encoder costs a tenth of the digest itself and allocates three bytes a unit.
namespace AsciiNarrowing {

// Writes the leading ASCII units of `units` as bytes to `out`, which holds at
// least `size` bytes, and returns how many it wrote.
qsizetype narrowLeading(const char16_t *units, qsizetype size, char *out);

} // namespace AsciiNarrowing
