// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The translations as a person meets them: every catalogue complete, and the
// window, its boxes' context menu and the layout direction in the desktop's
// language, with "Form1" and "Go" as they are in every language.

#include "main_window/Form1.h"
#include "translations/Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
};

QList<Message> readMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return xml.hasError() ? QList<Message>() : messages;
}

// The placeholders %1…%99, in order, and the access keys (an & before a
// letter; && is a plain ampersand).
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+|&&|&."));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text)) {
        const QString m = match.captured();
        if (m.startsWith(u'%'))
            found.append(m);
        else if (m != QLatin1String("&&"))
            found.append(QStringLiteral("&"));
    }
    found.sort();
    return found;
}

// A box's context menu entries, without their shortcuts.
QStringList contextMenuEntries(QLineEdit *box)
{
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries.append(action->text().section(u'\t', 0, 0));
    return entries;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldTranslateEveryTextKeepingPlaceholdersAndAccessKeys_data();
    void shouldTranslateEveryTextKeepingPlaceholdersAndAccessKeys();
    void shouldSpeakTheDesktopsLanguage_data();
    void shouldSpeakTheDesktopsLanguage();
    void shouldTakeTheFirstLanguageOnTheListThatIsThere_data();
    void shouldTakeTheFirstLanguageOnTheListThatIsThere();
    void shouldKeepControlsInPlaceRightToLeft_data();
    void shouldKeepControlsInPlaceRightToLeft();
};

void TranslationsTest::shouldTranslateEveryTextKeepingPlaceholdersAndAccessKeys_data()
{
    QTest::addColumn<QString>("path");

    const QDir folder(QStringLiteral(TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    if (files.isEmpty())
        QTest::newRow("no .ts file") << QString();
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TranslationsTest::shouldTranslateEveryTextKeepingPlaceholdersAndAccessKeys()
{
    QFETCH(QString, path);

    const QList<Message> messages = readMessages(path);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        // Fixed in every language, so never offered to a translator.
        QVERIFY2(message.source != QLatin1String("Form1") && message.source != QLatin1String("&Go")
                     && message.source != QLatin1String("Go"),
                 qPrintable(where));
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + message.type));
        QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
        QVERIFY2(markers(message.translation) == markers(message.source),
                 qPrintable(where + QStringLiteral(" -> ") + message.translation));
    }
}

void TranslationsTest::shouldSpeakTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("accessibleTexts");
    QTest::addColumn<QStringList>("contextMenu");

    // The input box's name and description, the output box's, Go's description.
    QTest::newRow("German") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")}
                            << QStringList{QStringLiteral("Text"),
                                           QStringLiteral("Der Text, dessen Prüfsumme gebildet wird"),
                                           QStringLiteral("MD5-Prüfsumme"),
                                           QStringLiteral("Die MD5-Prüfsumme des Textes, als 32 hexadezimale Ziffern"),
                                           QStringLiteral("Zeigt die MD5-Prüfsumme des Textes")}
                            << QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("Wieder&herstellen"),
                                           QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                                           QStringLiteral("Einf&ügen"), QStringLiteral("Löschen"),
                                           QStringLiteral("Alles auswählen")};
    QTest::newRow("Japanese") << QStringList{QStringLiteral("ja-JP"), QStringLiteral("ja")}
                              << QStringList{QStringLiteral("テキスト"), QStringLiteral("ダイジェストを求めるテキスト"),
                                             QStringLiteral("MD5 ダイジェスト"),
                                             QStringLiteral("テキストの MD5 ダイジェスト (16 進数 32 桁)"),
                                             QStringLiteral("テキストの MD5 ダイジェストを表示します")}
                              << QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                             QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                             QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                             QStringLiteral("すべてを選択")};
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
    QVERIFY(input && output && go);

    QCOMPARE((QStringList{input->accessibleName(), input->accessibleDescription(), output->accessibleName(),
                          output->accessibleDescription(), go->accessibleDescription()}),
             accessibleTexts);
    QCOMPARE(contextMenuEntries(input), contextMenu);
    QCOMPARE(contextMenuEntries(output), contextMenu);

    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(go->text(), QStringLiteral("&Go"));
    QAccessibleInterface *goInterface = QAccessible::queryAccessibleInterface(go);
    QVERIFY(goInterface);
    QCOMPARE(goInterface->text(QAccessible::Name), QStringLiteral("Go"));
}

void TranslationsTest::shouldTakeTheFirstLanguageOnTheListThatIsThere_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("undo");

    // Lists as QLocale::uiLanguages() makes them from LANGUAGE.
    QTest::newRow("a region of a language") << QStringList{QStringLiteral("de-AT"), QStringLiteral("de-Latn-AT")}
                                            << QStringLiteral("MD5-Prüfsumme") << QStringLiteral("&Rückgängig");
    QTest::newRow("a language neither has, then one both have")
        << QStringList{QStringLiteral("eo"), QStringLiteral("ja-JP"), QStringLiteral("ja")}
        << QStringLiteral("MD5 ダイジェスト") << QStringLiteral("元に戻す(&U)");
    QTest::newRow("English before a translation")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE"), QStringLiteral("de")}
        << QStringLiteral("MD5 digest") << QStringLiteral("&Undo");
    QTest::newRow("only languages neither has") << QStringList{QStringLiteral("eo"), QStringLiteral("tlh")}
                                                << QStringLiteral("MD5 digest") << QStringLiteral("&Undo");
    QTest::newRow("a language only Qt has, then ours")
        << QStringList{QStringLiteral("pl-PL"), QStringLiteral("pl"), QStringLiteral("pt-BR")}
        << QStringLiteral("Resumo MD5") << QStringLiteral("&Cofnij");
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
    QCOMPARE(contextMenuEntries(output).value(0), undo);
}

void TranslationsTest::shouldKeepControlsInPlaceRightToLeft_data()
{
    QTest::addColumn<QString>("language");

    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
}

// The window has no layout: its controls stay where they are, measured from
// the top-left corner, whichever way the desktop's language runs.
void TranslationsTest::shouldKeepControlsInPlaceRightToLeft()
{
    QFETCH(QString, language);

    const Translations translations({language});
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);

    const QList<std::pair<QString, QRect>> designed = {
        {QStringLiteral("Text_Input"), QRect(24, 40, 265, 19)},
        {QStringLiteral("Text_Output"), QRect(24, 62, 265, 19)},
        {QStringLiteral("Command_Go"), QRect(94, 128, 109, 29)},
    };
    for (const auto &[name, geometry] : designed) {
        auto *control = form.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->mapTo(&form, QPoint(0, 0)), geometry.topLeft());
    }
    QCOMPARE(form.size(), QSize(312, 213));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
