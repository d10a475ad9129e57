// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class DigestLibrary;

namespace MD5 {

// The MD5 digest of `text` as exactly 32 characters, computed by the program's
// digest library, which is bound at the first call. Throws DigestLibraryError
// if the library cannot be loaded, has no entry point or writes no digest,
// LibraryBytes::Unrepresentable if the system's code page cannot hold the
// text, and std::length_error if the converted text does not fit the
// library's 32-bit length.
QString DigestText(const QString &text);

// The same through a given binding.
QString DigestText(const QString &text, DigestLibrary &library);

} // namespace MD5
