// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The real program in a child process, on the test's own platform, driven
// from inside by the preloaded form_driver library, which reports on stderr
// what the window showed.

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString log;
};

// With `locale` (de_DE), on a desktop in that language.
Run runProgram(const QString &program, const QString &workingFolder, const QString &input,
               const QString &locale = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), locale);
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DRIVER_PATH));
    environment.insert(QStringLiteral("DRIVER_TEXT"), input);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.log = QString::fromUtf8(process.readAll());
    return run;
}

// A copy of the program alone in a folder of its own, without its library.
QString copyProgramAlone(const QTemporaryDir &root)
{
    const QString program = root.filePath(QStringLiteral("bin/md5digest"));
    if (!QDir(root.path()).mkpath(QStringLiteral("bin")) || !QFile::copy(QStringLiteral(PROGRAM_PATH), program))
        return {};
    QFile::setPermissions(program, QFile::permissions(QStringLiteral(PROGRAM_PATH)));
    return program;
}

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldDigestAndEndCleanly_data();
    void shouldDigestAndEndCleanly();
    void shouldInstallOnlyTheProgramInBin();
    void shouldReportMissingLibraryAndEnd_data();
    void shouldReportMissingLibraryAndEnd();
};

void ProgramTest::shouldDigestAndEndCleanly_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("locale");

    QTest::newRow("build tree") << PROGRAM_PATH << "abc" << "900150983cd24fb0d6963f7d28e17f72" << QString();
    QTest::newRow("installed") << INSTALLED_PROGRAM_PATH << "abc" << "900150983cd24fb0d6963f7d28e17f72" << QString();
    QTest::newRow("installed, non-ASCII") << INSTALLED_PROGRAM_PATH << QStringLiteral(u"Grüße")
                                          << "49c5f675b49037b6044b803ac9d1a6d7" << QString();
    // Loading the translations at start loads no digest library either.
    QTest::newRow("installed, German desktop") << INSTALLED_PROGRAM_PATH << "abc"
                                               << "900150983cd24fb0d6963f7d28e17f72" << "de_DE";
    // Set where the package has been built and unpacked.
    if (const QString packaged = qEnvironmentVariable("PACKAGED_PROGRAM"); !packaged.isEmpty())
        QTest::newRow("unpacked package") << packaged << "abc" << "900150983cd24fb0d6963f7d28e17f72" << QString();
}

void ProgramTest::shouldDigestAndEndCleanly()
{
    QFETCH(QString, program);
    QFETCH(QString, input);
    QFETCH(QString, digest);
    QFETCH(QString, locale);

    QTemporaryDir workingFolder;
    QVERIFY2(workingFolder.isValid(), qPrintable(workingFolder.errorString()));
    const Run run = runProgram(program, workingFolder.path(), input, locale);

    QVERIFY2(run.log.contains(QStringLiteral("driver: output=") + digest), qPrintable(run.log));
    // Start-up touches neither the digest library nor what it links.
    QVERIFY2(run.log.contains(QLatin1String("driver: window shown, mapped:\n")), qPrintable(run.log));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
}

void ProgramTest::shouldInstallOnlyTheProgramInBin()
{
    const QFileInfo program(QStringLiteral(INSTALLED_PROGRAM_PATH));
    QCOMPARE(program.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{program.fileName()});
}

void ProgramTest::shouldReportMissingLibraryAndEnd_data()
{
    // What lies beside the program under the library's name (none if null),
    // and what is planted in the folder it is started from.
    QTest::addColumn<QByteArray>("beside");
    QTest::addColumn<QStringList>("planted");

    QTest::newRow("no library") << QByteArray() << QStringList();
    // A library planted where the program was started from must never run.
    QTest::newRow("library planted in working folder")
        << QByteArray() << QStringList{DIGEST_LIBRARY_FILE_NAME, "ferrolk", "ferrolk.so", "ferrolk.dll"};
    QTest::newRow("empty file as library") << QByteArray("") << QStringList();
    QTest::newRow("garbage as library") << QByteArray("\x7f" "ELF\x02\x01\x01 and then nothing of the kind")
                                        << QStringList();
}

void ProgramTest::shouldReportMissingLibraryAndEnd()
{
    QFETCH(QByteArray, beside);
    QFETCH(QStringList, planted);

    QLibrary systemWide(QStringLiteral(DIGEST_LIBRARY_FILE_NAME));
    if (systemWide.load())
        QSKIP("a digest library is installed on the system's library path");

    QTemporaryDir root;
    QVERIFY2(root.isValid(), qPrintable(root.errorString()));
    const QString program = copyProgramAlone(root);
    QVERIFY(!program.isEmpty());
    if (!beside.isNull()) {
        QFile library(QFileInfo(program).dir().filePath(QStringLiteral(DIGEST_LIBRARY_FILE_NAME)));
        QVERIFY(library.open(QIODevice::WriteOnly));
        QCOMPARE(library.write(beside), beside.size());
    }
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("work")));
    const QDir workingFolder(root.filePath(QStringLiteral("work")));
    for (const QString &name : std::as_const(planted))
        QVERIFY(QFile::copy(QStringLiteral(ANNOUNCING_STANDIN_PATH), workingFolder.filePath(name)));

    const Run run = runProgram(program, workingFolder.path(), QStringLiteral("abc"));

    QVERIFY2(run.log.contains(QLatin1String("driver: window shown, mapped:\n")), qPrintable(run.log));
    QVERIFY2(run.log.contains(QLatin1String("driver: box icon=critical text=")), qPrintable(run.log));
    QVERIFY2(run.log.contains(QStringLiteral("\"" DIGEST_LIBRARY_FILE_NAME "\"")), qPrintable(run.log));
    QVERIFY2(!run.log.contains(QLatin1String("stand-in library loaded")), qPrintable(run.log));
    QVERIFY2(!run.log.contains(QLatin1String("driver: output=")), qPrintable(run.log));
    QCOMPARE(run.status, QProcess::NormalExit);
    QVERIFY(run.exitCode != 0);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
