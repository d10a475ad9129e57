// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>

namespace {

// The next name a catalogue may have for an entry of the list, after `name`,
// as gettext tries them: de_Latn_AT, then de_Latn, then de, then none. They
// come from the entry's own text, not from what Qt's locale data makes of it,
// so that a language Qt does not know can still have a catalogue.
QString shorterName(const QString &name)
{
    return name.left(qMax(name.lastIndexOf(u'_'), 0));
}

bool isEnglish(const QString &entry)
{
    static const QRegularExpression english(QStringLiteral("^en([-_]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return english.match(entry).hasMatch();
}

// An entry without the catalogue passes to the next one on the list, as
// gettext does.
bool loadFirst(QTranslator &translator, const QStringList &languages, const QString &catalogue,
               const QString &folder)
{
    const QDir dir(folder);
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString &entry = languages.at(i);
        // C or POSIX as the whole setting means the sources' English. Further
        // down the list it is only Qt's name for an entry it did not know.
        if (entry == QLatin1String("C") || entry == QLatin1String("POSIX")) {
            if (i == 0)
                return false;
            continue;
        }
        if (isEnglish(entry))
            return false;
        for (QString name = QString(entry).replace(u'-', u'_'); !name.isEmpty(); name = shorterName(name)) {
            const QString file = catalogue + u'_' + name + QStringLiteral(".qm");
            if (QFileInfo::exists(dir.filePath(file)) && translator.load(file, folder))
                return true;
        }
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
