// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The translations as a person meets them: every catalogue, finished or not,
// true to its sources and loaded with its unfinished texts in English, and the
// window, its boxes' context menu and the layout direction in the desktop's
// language, with "Form1" and "Go" as they are in every language.

#include "Form1.h"
#include "Form1Geometry.h"
#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace {

// One message element of a .ts file. readCatalogue() fills it piece by piece: context and numerus
// when the element opens, then source, type and forms as their own elements come by.
struct Message
{
    // The file gives this once for a whole group of messages, so it is copied into each of them.
    QString context;
    QString source;
    // One form, or one for each plural form of a text with a count (%n).
    QStringList forms;
    // Empty for a finished text, which carries no type attribute, and "unfinished" for a draft.
    // The test accepts no other value.
    QString type;
    // Decides how the translation element is read: as child elements, one for each plural form, or
    // as plain text.
    bool numerus = false;
};

// An empty message list also stands for a file that could not be opened or parsed, so a caller has
// to check for it before trusting a loop over the messages to have tested something.
struct Catalogue
{
    QString language;
    QList<Message> messages;
};

// Reads the file in one forward pass and depends on the order of its elements: the name comes
// before the messages of its context, and a message opens before its source and translation,
// because messages.last() needs an entry to fill.
Catalogue readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Catalogue catalogue;
    QList<Message> &messages = catalogue.messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only opening tags matter here. readElementText() takes in the text together with its
        // closing tag, and whatever else lies between elements is passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message &message = messages.last();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // Each child holds one plural form. readElementText() stops at the child's closing
                // tag, so the next call moves on to its sibling, and the loop ends at the closing
                // tag of the translation itself.
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
            } else {
                // An empty translation element still adds one empty form. A message with no forms
                // at all is therefore one that has no translation element.
                message.forms.append(xml.readElementText());
            }
        }
    }
    // A document that breaks off or is malformed gives nothing at all, not the messages read up to
    // the error. Otherwise the test would pass on the first half of a damaged file.
    return xml.hasError() ? Catalogue() : catalogue;
}

// The placeholders %1…%99, in order, and the access keys (an & before a
// letter; && is a plain ampersand).
QStringList markers(const QString &text)
{
    // A doubled ampersand is matched as a pair, so its second half is not taken for the start of
    // an access key: "A && B" yields no marker, "&Undo" yields one. The text count %n has no digit
    // and is not matched.
    static const QRegularExpression marker(QStringLiteral("%\\d+|&&|&."));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text)) {
        const QString m = match.captured();
        if (m.startsWith(u'%'))
            found.append(m);
        else if (m != QLatin1String("&&"))
            found.append(QStringLiteral("&"));
    }
    // A translation may put its placeholders in another order: "%1 of %2" and "%2: %1" both give
    // %1, %2. Repeats are kept, so a placeholder used twice in the source must be there twice in
    // the translation. The letter of an access key is dropped above, as each language picks its
    // own.
    found.sort();
    return found;
}

// A box's context menu entries, without their shortcuts.
QStringList contextMenuEntries(QLineEdit *box)
{
    // The caller owns the menu that Qt creates here. The texts are copied out before it is deleted
    // on return.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList entries;
    // Qt puts the shortcut after a tab in the entry's text, so "&Undo\tCtrl+Z" becomes "&Undo". A
    // text without a tab comes back whole. Disabled entries are listed like the others.
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries.append(action->text().section(u'\t', 0, 0));
    return entries;
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name and _data at its end.
// The tests that open a window create Translations before Form1; as locals go in reverse order,
// the translations also outlive the window.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepEveryTranslationTrueToItsSource_data();
    void shouldKeepEveryTranslationTrueToItsSource();
    void shouldSpeakTheDesktopsLanguage_data();
    void shouldSpeakTheDesktopsLanguage();
    void shouldTakeTheFirstLanguageOnTheListThatIsThere_data();
    void shouldTakeTheFirstLanguageOnTheListThatIsThere();
    void shouldKeepTheScriptTheEnvironmentNames_data();
    void shouldKeepTheScriptTheEnvironmentNames();
    void shouldKeepControlsInPlaceRightToLeft_data();
    void shouldKeepControlsInPlaceRightToLeft();
};

void TranslationsTest::shouldKeepEveryTranslationTrueToItsSource_data()
{
    QTest::addColumn<QString>("path");

    // TRANSLATIONS_DIR has to be a string literal that the build defines, as QStringLiteral takes
    // nothing else.
    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // An empty path cannot be opened, so this row fails in the test, and a folder without
    // catalogues is noticed.
    if (files.isEmpty())
        QTest::newRow("no .ts file") << QString();
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TranslationsTest::shouldKeepEveryTranslationTrueToItsSource()
{
    QFETCH(QString, path);

    const Catalogue catalogue = readCatalogue(path);
    QVERIFY2(!catalogue.messages.isEmpty(), qPrintable(path));
    // The short tag that names the file, as the desktop's catalogues have it.
    // Qt's tools know a script by its subtag (sr_Latn), not by gettext's
    // modifier (sr@latin): lupdate leaves alone a catalogue whose language it
    // does not know.
    const QString tag = QFileInfo(path).completeBaseName().section(u'_', 1);
    QString language = tag;
    // Only the copy is changed: "sr@latin" becomes "sr_Latn" to match the language in the file,
    // while a tag such as "de" stays as it is. The tag itself keeps the modifier, because the
    // built catalogue is loaded under that name.
    language.replace(QLatin1String("@latin"), QLatin1String("_Latn"));
    QCOMPARE(catalogue.language, language);
    // Built into the program with its unfinished texts left out, so that
    // those stay English.
    QTranslator translator;
    // This translator is loaded but not installed, so the lookups below ask this catalogue alone,
    // whatever language the application runs in.
    QVERIFY2(translator.load(QStringLiteral(":/i18n/md5digest_") + tag), qPrintable(tag));
    for (const Message &message : catalogue.messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        // Fixed in every language, so never offered to a translator.
        QVERIFY2(message.source != QLatin1String("Form1") && message.source != QLatin1String("&Go")
                     && message.source != QLatin1String("Go"),
                 qPrintable(where));
        // Any type besides "unfinished" fails below, such as the one lupdate gives to a text that
        // is gone from the sources.
        const bool finished = message.type.isEmpty();
        QVERIFY2(finished || message.type == QLatin1String("unfinished"),
                 qPrintable(where + QStringLiteral(" is ") + message.type));
        QVERIFY2(!message.forms.isEmpty(), qPrintable(where));
        // A finished text needs all its forms filled in; a draft may leave some empty. Each form
        // that has text is compared with the source by itself, and since %n is no marker, a
        // singular form may do without the number.
        for (const QString &form : message.forms) {
            QVERIFY2(!finished || !form.isEmpty(), qPrintable(where));
            // A draft too, so that finishing it cannot break what it says.
            if (!form.isEmpty())
                QVERIFY2(markers(form) == markers(message.source), qPrintable(where + QStringLiteral(" -> ") + form));
        }
        // The count 1 asks for a plural form, and -1 says that the text has no count. Which form
        // belongs to 1 depends on the language, so the result only has to be among the forms of
        // the message.
        const QString built = translator.translate(qPrintable(message.context), qPrintable(message.source), nullptr,
                                                   message.numerus ? 1 : -1);
        // For an unfinished text the lookup has to come back empty, because that is what makes Qt
        // fall back to the source text.
        if (finished)
            QVERIFY2(message.forms.contains(built), qPrintable(where + QStringLiteral(" built as ") + built));
        else
            QCOMPARE(built, QString());
    }
}

void TranslationsTest::shouldSpeakTheDesktopsLanguage_data()
{
    // The preferred language comes first, with the region before the bare language, as a desktop
    // would list them.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("accessibleTexts");
    // These texts belong to Qt's own catalogues, in the order of its menu: undo, redo, cut, copy,
    // paste, delete, select all. A change of wording in Qt has to be followed here.
    QTest::addColumn<QStringList>("contextMenu");

    // The input box's name and description, the output box's, Go's description.
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}
                            << QStringList{QStringLiteral("Text"),
                                           QStringLiteral("Der Text, dessen Prüfsumme gebildet wird"),
                                           QStringLiteral("MD5-Prüfsumme"),
                                           QStringLiteral("Die MD5-Prüfsumme des Textes, als 32 hexadezimale Ziffern"),
                                           QStringLiteral("Zeigt die MD5-Prüfsumme des Textes an")}
                            << QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                                           QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                                           QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                                           QStringLiteral("Alles auswählen")};
    // Japanese puts the access key in brackets after the word. The ampersand is part of the
    // comparison, so the keys are checked too.
    QTest::newRow("Japanese") << QStringList{QStringLiteral("ja-JP"), QStringLiteral("ja")}
                              << QStringList{QStringLiteral("テキスト"), QStringLiteral("ダイジェストを求めるテキスト"),
                                             QStringLiteral("MD5 ダイジェスト"),
                                             QStringLiteral("テキストの MD5 ダイジェスト (16 進数 32 桁)"),
                                             QStringLiteral("テキストの MD5 ダイジェストを表示します")}
                              << QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                             QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                             QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                             QStringLiteral("すべてを選択")};
    // Qt's own menu and ours in the same language, one that Qt has too.
    QTest::newRow("Arabic") << QStringList{QStringLiteral("ar-EG"), QStringLiteral("ar")}
                            << QStringList{QStringLiteral("نص"), QStringLiteral("النص الذي يُحسب ملخصه"),
                                           QStringLiteral("ملخص MD5"),
                                           QStringLiteral("ملخص MD5 للنص، في 32 رقمًا ست عشريًا"),
                                           QStringLiteral("يعرض ملخص MD5 للنص")}
                            << QStringList{QStringLiteral("&تراجع"), QStringLiteral("أ&عد"), QStringLiteral("&قصّ"),
                                           QStringLiteral("ا&نسخ"), QStringLiteral("أل&صق"), QStringLiteral("احذف"),
                                           QStringLiteral("حدّد الكلّ")};
}

void TranslationsTest::shouldSpeakTheDesktopsLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, accessibleTexts);
    QFETCH(QStringList, contextMenu);

    const Translations translations(languages);
    Form1 form;
    auto *input = form.findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    auto *output = form.findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    auto *go = form.findChild<QPushButton *>(QStringLiteral("Command_Go"));
    // The controls are found by object name, so renaming one in the form ends the test here,
    // before a null pointer is used.
    QVERIFY(input && output && go);

    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    QCOMPARE((QStringList{input->accessibleName(), input->accessibleDescription(), output->accessibleName(),
                          output->accessibleDescription(), go->accessibleDescription()}),
             accessibleTexts);
    QCOMPARE(contextMenuEntries(input), contextMenu);
    QCOMPARE(contextMenuEntries(output), contextMenu);

    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(go->text(), QStringLiteral("&Go"));
    // Qt keeps this interface and frees it, so it must not be deleted here.
    QAccessibleInterface *goInterface = QAccessible::queryAccessibleInterface(go);
    QVERIFY(goInterface);
    // Assistive tools are to get the name without the access key: the button shows "&Go" and is
    // called "Go".
    QCOMPARE(goInterface->text(QAccessible::Name), QStringLiteral("Go"));
}

void TranslationsTest::shouldTakeTheFirstLanguageOnTheListThatIsThere_data()
{
    QTest::addColumn<QStringList>("languages");
    // This text comes from the program's catalogue and the undo entry from Qt's. Two columns are
    // needed because the two may settle on different languages from the same list.
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("undo");

    // Lists as QLocale::uiLanguages() makes them from LANGUAGE.
    QTest::newRow("a language Qt does not know, then German")
        << QStringList{QStringLiteral("tlh"), QStringLiteral("C"), QStringLiteral("de"), QStringLiteral("de-Latn-DE"),
                       QStringLiteral("de-DE")}
        << QStringLiteral("MD5-Prüfsumme") << QStringLiteral("&Rückgängig");
    // The bare "de" is not on this list, so German is only found by shortening "de-AT".
    QTest::newRow("a region of a language") << QStringList{QStringLiteral("de-AT"), QStringLiteral("de-Latn-AT")}
                                            << QStringLiteral("MD5-Prüfsumme") << QStringLiteral("&Rückgängig");
    QTest::newRow("a language neither has, then one both have")
        << QStringList{QStringLiteral("fy"), QStringLiteral("ja-JP"), QStringLiteral("ja")}
        << QStringLiteral("MD5 ダイジェスト") << QStringLiteral("元に戻す(&U)");
    // English counts as found although it is the language of the sources. The search has to stop
    // there and not go on to German.
    QTest::newRow("English before a translation")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE"), QStringLiteral("de")}
        << QStringLiteral("MD5 digest") << QStringLiteral("&Undo");
    QTest::newRow("only languages neither has") << QStringList{QStringLiteral("fy"), QStringLiteral("tlh")}
                                                << QStringLiteral("MD5 digest") << QStringLiteral("&Undo");
    // Each catalogue is searched for by itself: the program's stops at "eo", while Qt's goes on to
    // German.
    QTest::newRow("a language only ours has, then one both have")
        << QStringList{QStringLiteral("eo"), QStringLiteral("de-DE"), QStringLiteral("de")}
        << QStringLiteral("MD5-kontrolsumo") << QStringLiteral("&Rückgängig");
    // Its own catalogue, which Qt's does not have, before the Cyrillic one.
    QTest::newRow("Serbian in Latin script")
        << QStringList{QStringLiteral("sr-latin"), QStringLiteral("sr-Cyrl-RS"), QStringLiteral("sr-RS"),
                       QStringLiteral("sr")}
        << QStringLiteral("MD5 suma provere") << QStringLiteral("&Undo");
    QTest::newRow("C") << QStringList{QStringLiteral("C")} << QStringLiteral("MD5 digest") << QStringLiteral("&Undo");
}

void TranslationsTest::shouldTakeTheFirstLanguageOnTheListThatIsThere()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, outputName);
    QFETCH(QString, undo);

    const Translations translations(languages);
    Form1 form;
    auto *output = form.findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    QVERIFY(output);
    QCOMPARE(output->accessibleName(), outputName);
    // value(0) gives an empty string for a menu without entries, so the comparison fails cleanly
    // where at(0) would stop the program.
    QCOMPARE(contextMenuEntries(output).value(0), undo);
}

void TranslationsTest::shouldKeepTheScriptTheEnvironmentNames_data()
{
    // An empty value leaves LANGUAGE unset in the test.
    QTest::addColumn<QByteArray>("languageVariable");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("outputName");

    QTest::newRow("LANG with a modifier") << QByteArray() << QByteArrayLiteral("sr_RS.UTF-8@latin")
                                          << QStringLiteral("MD5 suma provere");
    // LANGUAGE is a list separated by colons and goes before LANG. Its first entry has to win, so
    // neither the "de" after it nor the German LANG may show.
    QTest::newRow("LANGUAGE before LANG") << QByteArrayLiteral("sr_RS@latin:de") << QByteArrayLiteral("de_DE.UTF-8")
                                          << QStringLiteral("MD5 suma provere");
    // The counterpart to the first row: the same region without the modifier has to give the
    // Cyrillic text.
    QTest::newRow("without a modifier") << QByteArray() << QByteArrayLiteral("sr_RS.UTF-8")
                                        << QStringLiteral("MD5 сума провере");
}

// Qt's own list leaves out a modifier of the setting, which here names the script.
void TranslationsTest::shouldKeepTheScriptTheEnvironmentNames()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps the desktop's languages in its settings, not in these variables");
#endif
    QFETCH(QByteArray, languageVariable);
    QFETCH(QByteArray, lang);
    QFETCH(QString, outputName);

    // LC_ALL and LC_MESSAGES go before LANG, so a value left over from the tester's own session
    // would hide the one from the row. That is why they are cleared as well, though no row sets
    // them.
    const QList<QByteArray> variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // An unset variable and one set to nothing look the same through qgetenv(), so the optional
    // keeps them apart for the restoring.
    QList<std::optional<QByteArray>> saved;
    for (const QByteArray &variable : variables)
        saved.append(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
    // A failed check returns from the function at once, so the restoring is left to a guard that
    // runs on every way out. It goes by index, which needs both lists to stay in the same order.
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < variables.size(); ++i)
            saved.at(i) ? qputenv(variables.at(i), *saved.at(i)) : qunsetenv(variables.at(i));
    });
    for (const QByteArray &variable : variables)
        qunsetenv(variable);
    if (!languageVariable.isEmpty())
        qputenv("LANGUAGE", languageVariable);
    qputenv("LANG", lang);

    // The list is asked for only now, with the variables of the row in place.
    const Translations translations(Translations::desktopLanguages());
    Form1 form;
    auto *output = form.findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    QVERIFY(output);
    QCOMPARE(output->accessibleName(), outputName);
}

void TranslationsTest::shouldKeepControlsInPlaceRightToLeft_data()
{
    QTest::addColumn<QString>("language");

    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
    QTest::newRow("Persian") << "fa";
}

// The window has no layout: its controls stay where they are, measured from
// the top-left corner, whichever way the desktop's language runs.
void TranslationsTest::shouldKeepControlsInPlaceRightToLeft()
{
    QFETCH(QString, language);

    const Translations translations({language});
    // The direction is checked on the application first and on the window below, which has to
    // follow it. Without this, the unmoved controls would prove nothing.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Form1 form;
    form.show();
    // Checked only once the window is on screen, so that anything showing it does to the geometry
    // is included.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);

    const QList<std::pair<QString, QRect>> designed = {
        {QStringLiteral("Text_Input"), Form1Geometry::input},
        {QStringLiteral("Text_Output"), Form1Geometry::output},
        {QStringLiteral("Command_Go"), Form1Geometry::go},
    };
    for (const auto &[name, geometry] : designed) {
        auto *control = form.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // geometry() is measured from the parent widget and mapTo() from the window. Both have to
        // agree, so a parent that is itself shifted inside the window would be noticed.
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->mapTo(&form, QPoint(0, 0)), geometry.topLeft());
    }
    QCOMPARE(form.size(), Form1Geometry::window);
}

// Widgets need a QApplication, which this macro creates before it runs the slots. The .moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
