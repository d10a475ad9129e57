// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// A language without the catalogue falls through to the next one on the
// list, as gettext does.
bool loadFirst(QTranslator &translator, const QStringList &languages, const QString &catalogue,
               const QString &folder)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        if (translator.load(language, catalogue, QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace

Translations::Translations(const QStringList &languages)
{
    if (loadFirst(m_toolkit, languages, QStringLiteral("qtbase"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkit);
    // Built into the program, so that it reads no loose file of its own.
    if (loadFirst(m_program, languages, QStringLiteral("md5digest"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_program);
}
