// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the tests expect the digest library to be given: a text's bytes in
// the system's 8-bit encoding, the active ANSI code page on Windows and UTF-8
// elsewhere, worked out here character by character.
namespace SystemBytes {

// The bytes of `text`, or none where the code page has no character of its
// own for one of `text`'s; `missing` then holds the first such.
std::optional<QByteArray> of(const QString &text, QString *missing = nullptr);

// The text that `bytes` stand for.
QString textOf(const QByteArray &bytes);

// The MD5 digest of `text`'s bytes as 32 lowercase hexadecimal digits, or
// none where the code page cannot hold `text`.
std::optional<QString> digestOf(const QString &text);

// The active ANSI code page's number on Windows; 0 elsewhere.
unsigned codePage();

} // namespace SystemBytes
