// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QTranslator>

// Qt's own translations and the program's, each in the first language of
// `languages` that it has (the desktop's list, as QLocale::uiLanguages() gives
// it), installed while the object lives. English, the language of the
// sources, ends the search; with no language found, everything stays English.
class Translations
{
public:
    explicit Translations(const QStringList &languages);

private:
    QTranslator m_toolkit;
    QTranslator m_program;
};
