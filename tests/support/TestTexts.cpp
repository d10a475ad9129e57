// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "TestTexts.h"

namespace TestTexts {

std::optional<Script> scriptNamed(QStringView name)
{
    // The match is exact and case-sensitive; a new Script needs a row here as well as a sentence
    // below.
    constexpr std::pair<QStringView, Script> names[] = {
        {u"ascii", Script::Ascii}, {u"cyrillic", Script::Cyrillic}, {u"cjk", Script::Cjk},
        {u"chat", Script::Chat},   {u"mixed", Script::Mixed},       {u"hebrew", Script::Hebrew},
    };
    for (const auto &[candidate, script] : names) {
        if (name == candidate)
            return script;
    }
    return std::nullopt;
}

QString sentence(Script script)
{
    switch (script) {
    case Script::Ascii:
        return QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    case Script::Cyrillic:
        return QStringLiteral(u"Съешь же ещё этих мягких французских булок. ");
    case Script::Cjk:
        return QStringLiteral(u"我能吞下玻璃而不伤身体。日本語の文章です。");
    case Script::Chat:
        return QStringLiteral(u"hey, are we still on for lunch tomorrow? let me know when you can make it, ok? 🙂");
    case Script::Mixed:
        return QStringLiteral(u"Grüße мир 世界 🙂 ");
    case Script::Hebrew:
        return QStringLiteral(u"דג סקרן שט בים מאוכזב ולפתע מצא חברה. ");
    }
    // ofSize divides by the sentence's byte count, so every Script needs a non-empty case above.
    return {};
}

QString ofSize(Script script, qsizetype utf8Bytes)
{
    const QString piece = sentence(script);
    // Counted in UTF-8 bytes, not QChars: the Chat sentence is 79 + 4 = 83. For 165 bytes that
    // gives one whole sentence and 82 left; the 79 ASCII characters leave 3, the emoji does not
    // fit, and the result is 162 bytes.
    const qsizetype pieceBytes = piece.toUtf8().size();
    QString text = piece.repeated(utf8Bytes / pieceBytes);
    qsizetype left = utf8Bytes % pieceBytes;
    for (qsizetype i = 0; i < piece.size();) {
        // Takes both halves of a surrogate pair together, so the cut cannot split an emoji. This
        // relies on the sentences holding no lone surrogates.
        const QString character = piece.mid(i, piece.at(i).isHighSurrogate() ? 2 : 1);
        left -= character.toUtf8().size();
        if (left < 0)
            break;
        text += character;
        i += character.size();
    }
    return text;
}

} // namespace TestTexts
