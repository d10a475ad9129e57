// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// The real program in a child process, on the test's own platform, driven
// from inside by the preloaded form_driver library, which reports on stderr
// what the window showed.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

struct Run
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    QString log;
};

// `command` is the program and its arguments, or a command that runs it. With
// `locale` (de_DE), on a desktop in that language; `added` is added to the
// environment.
Run runProgram(const QStringList &command, const QString &workingFolder, const QString &input,
               const QString &locale = {}, const QProcessEnvironment &added = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) {
        environment.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), locale);
    }
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DRIVER_PATH));
    if (!input.isNull())
        environment.insert(QStringLiteral("DRIVER_TEXT"), input);
    environment.insert(added);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    Run run;
    run.ended = process.waitForFinished(60000);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.log = QString::fromUtf8(process.readAll());
    return run;
}

// What the error box said, as the driver reported it.
QString boxText(const QString &log)
{
    const QString reported = QStringLiteral("driver: box icon=critical text=");
    const qsizetype start = log.indexOf(reported);
    if (start < 0)
        return {};
    const qsizetype text = start + reported.size();
    return log.mid(text, log.indexOf(u'\n', text) - text);
}

// A copy of the program in a folder of its own, laid out as installed, with
// its library folder empty.
struct Install
{
    QString program;
    QString libraryFolder;

    QString library() const { return libraryFolder + QStringLiteral("/" DIGEST_LIBRARY_FILE_NAME); }
};

std::optional<Install> copyProgramAlone(const QTemporaryDir &root)
{
    const Install install{root.filePath(QStringLiteral("bin/md5digest")),
                          QDir::cleanPath(root.filePath(QStringLiteral("bin/" DIGEST_LIBRARY_DIR_FROM_PROGRAM)))};
    if (!QDir(root.path()).mkpath(QStringLiteral("bin")) || !QDir().mkpath(install.libraryFolder)
        || !QFile::copy(QStringLiteral(PROGRAM_PATH), install.program))
        return std::nullopt;
    QFile::setPermissions(install.program, QFile::permissions(QStringLiteral(PROGRAM_PATH)));
    return install;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A copy of the file `from` at `to`, with the folders it needs.
bool copyTo(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

int elfMachineOf(const QByteArray &header)
{
    const int first = uchar(header.at(offsetof(Elf64_Ehdr, e_machine)));
    const int second = uchar(header.at(offsetof(Elf64_Ehdr, e_machine) + 1));
    return header.at(EI_DATA) == ELFDATA2MSB ? first << 8 | second : second << 8 | first;
}

// A copy of the built digest library at `to` whose ELF header says it is
// built for `machine`.
bool copyBuiltFor(int machine, const QString &to)
{
    QFile built(QStringLiteral(BUILT_LIBRARY_PATH));
    if (!built.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = built.readAll();
    const bool bigEndian = bytes.at(EI_DATA) == ELFDATA2MSB;
    bytes[offsetof(Elf64_Ehdr, e_machine)] = char(bigEndian ? machine >> 8 : machine & 0xff);
    bytes[offsetof(Elf64_Ehdr, e_machine) + 1] = char(bigEndian ? machine & 0xff : machine >> 8);
    return writeFile(to, bytes);
}

// The processor the tests run on, as its ELF files name it.
int ownMachine()
{
    QFile self(QStringLiteral("/proc/self/exe"));
    return self.open(QIODevice::ReadOnly) ? elfMachineOf(self.read(sizeof(Elf64_Ehdr))) : 0;
}

// The start of a command that runs a program with as little power over the
// files as a user has, or none if the test is not root: root searches any folder.
QStringList withoutRootsPowers()
{
    if (geteuid() != 0)
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--bounding-set=-all"), QStringLiteral("--inh-caps=-all"),
            QStringLiteral("--")};
}

// The start of a command that runs a program in a mount namespace of its own
// with an empty /proc.
QStringList withoutProc()
{
    QStringList command{QStringLiteral("unshare"), QStringLiteral("--mount")};
    if (geteuid() != 0)
        command << QStringLiteral("--map-root-user");
    return command << QStringLiteral("--") << QStringLiteral("sh") << QStringLiteral("-c")
                   << QStringLiteral("mount -t tmpfs none /proc && exec \"$0\" \"$@\"");
}

// Whether `command` can start a program here at all.
bool canRun(const QStringList &command)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(command.first(), command.mid(1) << QStringLiteral("true"));
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// How a copy of the program finds its library folder, or what is planted where
// the program must never look.
enum class Broken {
    Missing,
    OnLibraryPath,
    InWorkingFolder,
    BesideProgram,
    InHardwareFolders,
    NamedPipe,
    Directory,
    BrokenLink,
    LinkLoop,
    OtherProcessor,
    EmptyFile,
    Garbage,
    NoEntryPoint,
    WritesNothing,
    WritesNonHexBytes,
    UnsearchableFolder,
    UnknownProgramFolder,
};

} // namespace

Q_DECLARE_METATYPE(Broken)

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void shouldDigestAndEndCleanly_data();
    void shouldDigestAndEndCleanly();
    void shouldInstallOnlyTheProgramInBin();
    void shouldReportBrokenLibraryAndEnd_data();
    void shouldReportBrokenLibraryAndEnd();
    void shouldReportRunningOutOfMemoryAndEnd_data();
    void shouldReportRunningOutOfMemoryAndEnd();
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
    const Run run = runProgram({program}, workingFolder.path(), input, locale);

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

void ProgramTest::shouldReportBrokenLibraryAndEnd_data()
{
    // The one reason the error box must give, in the C locale.
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<QString>("reason");

    const QString noFile = QStringLiteral("No such file or directory");
    QTest::newRow("no library") << Broken::Missing << noFile;
    // Each a stand-in that says when it is loaded, where the program must not look.
    QTest::newRow("library on LD_LIBRARY_PATH") << Broken::OnLibraryPath << noFile;
    QTest::newRow("library in the working folder, LD_LIBRARY_PATH=:") << Broken::InWorkingFolder << noFile;
    QTest::newRow("library beside the program") << Broken::BesideProgram << noFile;
    QTest::newRow("library in hardware folders of the library folder") << Broken::InHardwareFolders << noFile;

    QTest::newRow("named pipe") << Broken::NamedPipe << "it is a named pipe (FIFO), not a regular file";
    QTest::newRow("directory") << Broken::Directory << "Is a directory";
    QTest::newRow("broken symbolic link")
        << Broken::BrokenLink << "it is a symbolic link to \"libferrolk.so.1\", which leads to no file";
    QTest::newRow("symbolic link loop") << Broken::LinkLoop << "Too many levels of symbolic links";
    QTest::newRow("library for another processor")
        << Broken::OtherProcessor
        << QStringLiteral("it is built for another processor (%1) than this program (")
               .arg(ownMachine() == EM_AARCH64 ? QStringLiteral("x86-64") : QStringLiteral("AArch64"));
    QTest::newRow("empty file") << Broken::EmptyFile << "file too short";
    QTest::newRow("garbage") << Broken::Garbage << "file too short";
    QTest::newRow("no entry point") << Broken::NoEntryPoint << "has no entry point \"MDStringFix\"";
    // Loaded and bound, but no digest: never 32 spaces or other bytes shown as one.
    QTest::newRow("library that writes nothing") << Broken::WritesNothing << "gave no digest: it wrote nothing";
    QTest::newRow("library that writes other bytes")
        << Broken::WritesNonHexBytes << "gave no digest: its byte 1 of 32 is 0xFF, which is no hexadecimal digit";
    QTest::newRow("library folder that cannot be searched") << Broken::UnsearchableFolder << "Permission denied";
    QTest::newRow("no /proc") << Broken::UnknownProgramFolder
                              << "the folder this program runs from is not known for sure "
                                 "(/proc/self/exe: No such file or directory)";
}

void ProgramTest::shouldReportBrokenLibraryAndEnd()
{
    QFETCH(Broken, broken);
    QFETCH(QString, reason);

    QTemporaryDir root;
    QVERIFY2(root.isValid(), qPrintable(root.errorString()));
    const std::optional<Install> install = copyProgramAlone(root);
    QVERIFY(install);
    const QString library = install->library();
    const QString standin = QStringLiteral(ANNOUNCING_STANDIN_PATH);
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("work")));
    const QDir workingFolder(root.filePath(QStringLiteral("work")));
    QStringList command{install->program};
    QProcessEnvironment environment;
    // Left as it was found, so that the scratch folder can be removed.
    const auto searchable = qScopeGuard([&install] {
        QFile::setPermissions(install->libraryFolder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    switch (broken) {
    case Broken::Missing:
        break;
    case Broken::OnLibraryPath:
        QVERIFY(copyTo(standin, root.filePath(QStringLiteral("planted/" DIGEST_LIBRARY_FILE_NAME))));
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), root.filePath(QStringLiteral("planted")));
        break;
    case Broken::InWorkingFolder:
        for (const char *name : {DIGEST_LIBRARY_FILE_NAME, "ferrolk", "ferrolk.so", "ferrolk.dll"})
            QVERIFY(copyTo(standin, workingFolder.filePath(QLatin1String(name))));
        // An empty entry is the working folder.
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(":"));
        break;
    case Broken::BesideProgram:
        QVERIFY(copyTo(standin, QFileInfo(install->program).dir().filePath(QStringLiteral(DIGEST_LIBRARY_FILE_NAME))));
        break;
    case Broken::InHardwareFolders:
        for (const char *folder : {"haswell", "glibc-hwcaps/x86-64-v3", "glibc-hwcaps/x86-64-v2"})
            QVERIFY(copyTo(standin, install->libraryFolder + u'/' + QLatin1String(folder)
                                        + QStringLiteral("/" DIGEST_LIBRARY_FILE_NAME)));
        break;
    case Broken::NamedPipe:
        QCOMPARE(mkfifo(QFile::encodeName(library).constData(), 0600), 0);
        break;
    case Broken::Directory:
        QVERIFY(QDir().mkpath(library));
        break;
    case Broken::BrokenLink:
        QVERIFY(QFile::link(QStringLiteral("libferrolk.so.1"), library));
        break;
    case Broken::LinkLoop:
        QVERIFY(QFile::link(QStringLiteral("loop"), library));
        QVERIFY(QFile::link(QStringLiteral(DIGEST_LIBRARY_FILE_NAME), install->libraryFolder + QStringLiteral("/loop")));
        break;
    case Broken::OtherProcessor:
        QVERIFY(copyBuiltFor(ownMachine() == EM_AARCH64 ? EM_X86_64 : EM_AARCH64, library));
        break;
    case Broken::EmptyFile:
        QVERIFY(writeFile(library, ""));
        break;
    case Broken::Garbage:
        QVERIFY(writeFile(library, "\x7f" "ELF\x02\x01\x01 and then nothing of the kind"));
        break;
    case Broken::NoEntryPoint:
        QVERIFY(copyTo(QStringLiteral(NOENTRY_STANDIN_PATH), library));
        break;
    case Broken::WritesNothing:
        QVERIFY(copyTo(QStringLiteral(SILENT_STANDIN_PATH), library));
        break;
    case Broken::WritesNonHexBytes:
        QVERIFY(copyTo(QStringLiteral(INVALIDBYTES_STANDIN_PATH), library));
        break;
    case Broken::UnsearchableFolder: {
        const QStringList asUser = withoutRootsPowers();
        if (!asUser.isEmpty() && !canRun(asUser))
            QSKIP("root searches any folder, and its powers cannot be dropped here (setpriv)");
        command = asUser + command;
        QVERIFY(copyTo(standin, library));
        QVERIFY(QFile::setPermissions(install->libraryFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        break;
    }
    case Broken::UnknownProgramFolder:
#ifdef __SANITIZE_ADDRESS__
        // Built as the program is, with a runtime that reads its options from /proc.
        QSKIP("AddressSanitizer cannot start a program without /proc");
#endif
        if (!canRun(withoutProc()))
            QSKIP("cannot hide /proc in a mount namespace of its own here (unshare)");
        command = withoutProc() + command;
        QVERIFY(copyTo(standin, library));
        break;
    }

    // In the C locale, where the system gives its reasons in English.
    const Run run = runProgram(command, workingFolder.path(), QStringLiteral("abc"), QStringLiteral("C"), environment);

    QVERIFY2(run.ended, qPrintable(QStringLiteral("the program did not end within 60 s:\n") + run.log));
    QVERIFY2(run.log.contains(QLatin1String("driver: window shown, mapped:\n")), qPrintable(run.log));
    const QString box = boxText(run.log);
    QVERIFY2(!box.isEmpty(), qPrintable(run.log));
    // One sentence, which names the library, where it was looked for and why, each once.
    QVERIFY2(box.count(QStringLiteral("\"" DIGEST_LIBRARY_FILE_NAME "\"")) == 1, qPrintable(box));
    if (broken != Broken::UnknownProgramFolder)
        QVERIFY2(box.count(install->libraryFolder) == 1, qPrintable(box));
    QVERIFY2(box.contains(reason), qPrintable(box));
    QVERIFY2(box.count(QLatin1String("load"), Qt::CaseInsensitive) <= 1, qPrintable(box));
    QVERIFY2(!box.contains(QLatin1String("Unknown error")), qPrintable(box));
    QVERIFY2(box.endsWith(u'.') && !box.contains(QLatin1String(". ")), qPrintable(box));
    QVERIFY2(!run.log.contains(QLatin1String("stand-in library loaded")), qPrintable(run.log));
    QVERIFY2(!run.log.contains(QLatin1String("driver: output=")), qPrintable(run.log));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
}

void ProgramTest::shouldReportRunningOutOfMemoryAndEnd_data()
{
    QTest::addColumn<QStringList>("variables");

    // 4 MiB more than the program has mapped: far less than a 10 MiB paste
    // or its digest takes.
    const QStringList tight = {QStringLiteral("DRIVER_PASTE_BYTES=%1").arg(10 * 1024 * 1024),
                               QStringLiteral("DRIVER_MEMORY_ROOM=%1").arg(4 * 1024 * 1024)};
    QTest::newRow("paste") << tight + QStringList{"DRIVER_MEMORY_ROOM_AT=paste"};
    QTest::newRow("paste from the context menu")
        << tight + QStringList{"DRIVER_MEMORY_ROOM_AT=paste", "DRIVER_PASTE_BY=menu"};
    QTest::newRow("a screen reader's edit")
        << tight + QStringList{"DRIVER_MEMORY_ROOM_AT=paste", "DRIVER_PASTE_BY=screen-reader"};
    QTest::newRow("Go") << tight + QStringList{"DRIVER_MEMORY_ROOM_AT=go"};
}

void ProgramTest::shouldReportRunningOutOfMemoryAndEnd()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer maps far more than a limit on the address space leaves room for");
#endif
    QFETCH(QStringList, variables);
    QTemporaryDir workingFolder;
    QVERIFY2(workingFolder.isValid(), qPrintable(workingFolder.errorString()));

    QProcessEnvironment added;
    for (const QString &variable : variables)
        added.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const Run run = runProgram({QStringLiteral(PROGRAM_PATH)}, workingFolder.path(), QString(), {}, added);
    QVERIFY2(run.log.contains(QLatin1String("driver: box icon=critical text=There is not enough memory")),
             qPrintable(run.log));
    QVERIFY2(!run.log.contains(QLatin1String("driver: answered")), qPrintable(run.log));
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
