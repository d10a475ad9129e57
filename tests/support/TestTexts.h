// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

// The long texts that tests and benchmarks paste: one sentence of a script,
// repeated.
namespace TestTexts {

enum class Script { Ascii, Cyrillic, Cjk, Chat, Mixed, Hebrew };

// The script of that name: ascii, cyrillic, cjk, chat, mixed or hebrew.
std::optional<Script> scriptNamed(QStringView name);

// The sentence itself. Chat is a line of 79 ASCII characters and an emoji;
// mixed is Latin, Cyrillic, CJK and an emoji; hebrew runs right to left.
QString sentence(Script script);

// The sentence repeated to `utf8Bytes` bytes of UTF-8, cut after a whole
// character, so at most three bytes short.
QString ofSize(Script script, qsizetype utf8Bytes);

} // namespace TestTexts
