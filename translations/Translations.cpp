// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

#include <vector>

namespace {

// The next name a catalogue may have for an entry of the list, after `name`,
// as gettext tries them: de_Latn_AT, then de_Latn, then de, then none. They
// come from the entry's own text, not from what Qt's locale data makes of it,
// so that a language Qt does not know can still have a catalogue.
QString shorterName(const QString &name)
{
    return name.left(qMax(name.lastIndexOf(u'_'), 0));
}

// The gettext modifier that names a script, as in sr@latin, for the script's
// code in a BCP 47 tag (sr-Latn), or for the modifier itself (sr@latin, which
// Qt 6.4 passes on as sr-latin).
QString scriptModifier(const QString &part)
{
    if (part.compare(QLatin1String("Latn"), Qt::CaseInsensitive) == 0
        || part.compare(QLatin1String("latin"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("latin");
    if (part.compare(QLatin1String("Cyrl"), Qt::CaseInsensitive) == 0
        || part.compare(QLatin1String("cyrillic"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("cyrillic");
    return {};
}

// Every name a catalogue may have for an entry, in the order gettext tries
// them: with the script's modifier first, where the entry names one
// (sr_RS@latin, sr@latin for sr_RS.UTF-8@latin or sr-Latn-RS), then without
// it, from the longest name on. A vector, not a QStringList, whose growth
// Qt inlines as a memmove that the hardened build cannot check.
std::vector<QString> catalogueNames(const QString &entry)
{
    QString name = QString(entry).replace(u'-', u'_');
    QString modifier;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0) {
        modifier = name.mid(at + 1);
        name.truncate(at);
    }
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    const QStringList parts = name.split(u'_');
    QString territory;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (modifier.isEmpty())
            modifier = scriptModifier(part);
        if (part.size() == 2 || (part.size() == 3 && part.front().isDigit()))
            territory = part;
    }
    std::vector<QString> names;
    if (!modifier.isEmpty()) {
        if (!territory.isEmpty())
            names.push_back(parts.first() + u'_' + territory + u'@' + modifier);
        names.push_back(parts.first() + u'@' + modifier);
    }
    for (; !name.isEmpty(); name = shorterName(name))
        names.push_back(name);
    return names;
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
        const QString bare = entry.section(u'.', 0, 0).section(u'@', 0, 0);
        if (bare == QLatin1String("C") || bare == QLatin1String("POSIX")) {
            if (i == 0)
                return false;
            continue;
        }
        if (isEnglish(entry))
            return false;
        for (const QString &name : catalogueNames(entry)) {
            const QString file = catalogue + u'_' + name + QStringLiteral(".qm");
            if (QFileInfo::exists(dir.filePath(file)) && translator.load(file, folder))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList Translations::desktopLanguages()
{
    QString setting;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The setting as the environment spells it, read as Qt reads it: Qt drops
    // a modifier, so that sr_RS.UTF-8@latin, the Latin script, would pass as
    // sr-RS, the Cyrillic.
    setting = qEnvironmentVariable("LANGUAGE");
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!setting.isEmpty())
            break;
        setting = qEnvironmentVariable(variable);
    }
#endif
    // Joined and split again rather than appended, for the same reason as
    // the catalogue's names.
    return (setting + u':' + QLocale::system().uiLanguages().join(u':')).split(u':', Qt::SkipEmptyParts);
}

Translations::Translations(const QStringList &languages)
{
    if (loadFirst(m_toolkit, languages, QStringLiteral("qtbase"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkit);
    // Built into the program, so that it reads no loose file of its own.
    if (loadFirst(m_program, languages, QStringLiteral("md5digest"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&m_program);
}
