// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QTranslator>

// Qt's own translations and the program's, each in the first language of
// `languages` that it has (the desktop's list, as QLocale::uiLanguages() gives
// it), installed while the object lives. Both follow the list the same way,
// as gettext does: a language that a catalogue lacks, whether Qt knows its
// name or not, passes to the next. Only English, the language of the sources,
// ends the search, or C or POSIX as the whole list; with no language found,
// everything stays English.
class Translations
{
public:
    explicit Translations(const QStringList &languages);

    // The desktop's list of languages: QLocale::uiLanguages(), after the
    // setting itself where it comes from the environment, which may carry a
    // script that Qt leaves out (sr_RS@latin).
    static QStringList desktopLanguages();

private:
    QTranslator m_toolkit;
    QTranslator m_program;
};
