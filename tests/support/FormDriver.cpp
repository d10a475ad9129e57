// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

// Preloaded (LD_PRELOAD) into md5digest, or into the benchmarks' bare window,
// to work Form1 from inside once it is first exposed. It reports on stderr, in
// lines that start with "driver: ". The environment says what it does:
//
//   DRIVER_TEXT=TEXT   once the window is active, reports which digest
//       libraries are mapped, puts TEXT in the input box and presses Alt+G;
//       reports what the output box then shows, or the error box instead
//       (which it closes), and closes the window.
//   DRIVER_PASTE_BYTES=N, DRIVER_PASTE_SCRIPT=ascii|cyrillic|cjk|chat|mixed|hebrew
//       pastes N bytes of that text (ascii by default) into the input box and,
//       once the input box has painted it, clicks Go with the mouse, as a user
//       would (not Alt+G: without a window manager the window is never
//       active, and the access key animates the click). Reports "pasting",
//       "pasted", "painted" and "answered" with the wall clock in ms, and
//       quits once the output box is painted with the answer.
//       With DRIVER_PASTE_BY=menu it pastes through the input box's context
//       menu rather than Ctrl+V, with DRIVER_PASTE_BY=screen-reader it puts the
//       text in as a screen reader does, through the box's accessible text.
//       Reports an error box, as for DRIVER_TEXT, and closes it. With
//       DRIVER_MEMORY_ROOM=BYTES and DRIVER_MEMORY_ROOM_AT=paste or go, the
//       process may then map only that much more memory than it has mapped
//       just before the paste or Go.
//       With DRIVER_GO_FILE=PATH it clicks only once that file exists, and
//       from code, which leaves the focus, so that Go's time is not that of
//       repainting the long text as the input box loses it.
//   neither: quits.

#include "MappedFiles.h"
#include "TestTexts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <optional>

#include <sys/resource.h>

namespace {

void report(const QString &line)
{
    std::fprintf(stderr, "driver: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

// At `step`, if DRIVER_MEMORY_ROOM_AT names it, lets the process map only
// DRIVER_MEMORY_ROOM bytes more than it has mapped now.
void limitMemoryAt(QLatin1StringView step)
{
    if (qEnvironmentVariable("DRIVER_MEMORY_ROOM_AT") != step)
        return;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    const QByteArray lines = status.readAll();
    constexpr QByteArrayView key("VmSize:");
    const qsizetype at = lines.indexOf(key);
    if (at < 0)
        return;
    const qsizetype from = at + key.size();
    const rlim_t mapped = lines.mid(from, lines.indexOf('\n', from) - from).replace("kB", "").trimmed().toULongLong() * 1024;
    const rlimit limit{mapped + qEnvironmentVariableIntValue("DRIVER_MEMORY_ROOM"), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

QString wallClockMs()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

QWidget *findForm()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("Form1"))
            return window;
    }
    return nullptr;
}

struct Controls
{
    QWidget *form = nullptr;
    QLineEdit *input = nullptr;
    QLineEdit *output = nullptr;
    QPushButton *go = nullptr;
};

// Form1's controls; if any is missing, says so and ends the program with
// status 2.
std::optional<Controls> findControls()
{
    Controls found;
    found.form = findForm();
    if (found.form != nullptr) {
        found.input = found.form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
        found.output = found.form->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
        found.go = found.form->findChild<QPushButton *>(QStringLiteral("Command_Go"));
    }
    if (found.input == nullptr || found.output == nullptr || found.go == nullptr) {
        report(QStringLiteral("controls not found"));
        QCoreApplication::exit(2);
        return std::nullopt;
    }
    return found;
}

// Calls `done` once the widget it watches has painted after arm().
class OnPaint : public QObject
{
public:
    OnPaint(QWidget *widget, std::function<void()> done)
        : QObject(widget)
        , m_done(std::move(done))
    {
        widget->installEventFilter(this);
    }

    void arm() { m_armed = true; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_armed && event->type() == QEvent::Paint) {
            m_armed = false;
            QMetaObject::invokeMethod(this, m_done, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_done;
    bool m_armed = false;
};

// Calls `done` once the output box is painted with a new text.
void whenAnswerPainted(QLineEdit *output, std::function<void()> done)
{
    auto *painted = new OnPaint(output, std::move(done));
    QObject::connect(output, &QLineEdit::textChanged, painted, &OnPaint::arm);
}

// A failure shows its box in an event loop of its own, where only a timer
// sees it: reports the box and closes it.
void reportErrorBox(QWidget *form)
{
    auto *boxWatch = new QTimer(form);
    QObject::connect(boxWatch, &QTimer::timeout, boxWatch, [boxWatch] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxWatch->stop();
            report(QStringLiteral("box icon=%1 text=%2")
                       .arg(box->icon() == QMessageBox::Critical ? QStringLiteral("critical") : QStringLiteral("other"),
                            box->text()));
            box->accept();
        }
    });
    boxWatch->start(10);
}

void enterTextAndPressAltG(const Controls &controls, const QString &text)
{
    if (!controls.form->isActiveWindow()) {
        controls.form->activateWindow();
        QTimer::singleShot(10, controls.form, [controls, text] { enterTextAndPressAltG(controls, text); });
        return;
    }
    const QByteArray mapped = mappedFiles();
    report(QStringLiteral("window shown, mapped:%1%2")
               .arg(mapped.contains("libferrolk") ? QStringLiteral(" libferrolk") : QString(),
                    mapped.contains("libcrypto") ? QStringLiteral(" libcrypto") : QString()));

    controls.input->setText(text);
    whenAnswerPainted(controls.output, [controls] {
        report(QStringLiteral("output=%1").arg(controls.output->text()));
        controls.form->close();
    });
    reportErrorBox(controls.form);
    QTest::keyClick(controls.input, Qt::Key_G, Qt::AltModifier);
}

// Opens the box's context menu as the menu key does and triggers its entry
// that names the paste shortcut.
void pasteFromContextMenu(QLineEdit *box)
{
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &opening);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        report(QStringLiteral("no context menu"));
        return;
    }
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->text().endsWith(pasteKey)) {
            menu->close();
            action->trigger();
            return;
        }
    }
    report(QStringLiteral("no paste in the context menu"));
}

// Puts `text` in the box as a screen reader's edit does.
void insertAsAScreenReader(QLineEdit *box, const QString &text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleEditableTextInterface *editable = accessible != nullptr ? accessible->editableTextInterface() : nullptr;
    if (editable == nullptr) {
        report(QStringLiteral("no editable text for screen readers"));
        return;
    }
    editable->insertText(0, text);
}

void pasteAndGo(const Controls &controls, const QString &text)
{
    reportErrorBox(controls.form);
    QGuiApplication::clipboard()->setText(text);
    controls.input->setFocus();
    // The paste lays the text out before it returns: that counts too.
    limitMemoryAt(QLatin1StringView("paste"));
    report(QStringLiteral("pasting ") + wallClockMs());
    const QString pasteBy = qEnvironmentVariable("DRIVER_PASTE_BY");
    if (pasteBy == QLatin1String("menu"))
        pasteFromContextMenu(controls.input);
    else if (pasteBy == QLatin1String("screen-reader"))
        insertAsAScreenReader(controls.input, text);
    else
        QTest::keyClick(controls.input, Qt::Key_V, Qt::ControlModifier);
    report(QStringLiteral("pasted ") + wallClockMs());

    whenAnswerPainted(controls.output, [] {
        report(QStringLiteral("answered ") + wallClockMs());
        QCoreApplication::quit();
    });
    QPushButton *go = controls.go;
    const QString goFile = qEnvironmentVariable("DRIVER_GO_FILE");
    if (goFile.isEmpty()) {
        // As a user clicks: once the paste shows.
        auto *shown = new OnPaint(controls.input, [go] {
            // No user can click past an error box.
            if (QApplication::activeModalWidget() != nullptr)
                return;
            report(QStringLiteral("painted ") + wallClockMs());
            limitMemoryAt(QLatin1StringView("go"));
            QTest::mouseClick(go, Qt::LeftButton);
        });
        shown->arm();
        return;
    }
    limitMemoryAt(QLatin1StringView("go"));
    // Told by a file, which costs the idle window no wake-ups.
    auto *watcher = new QFileSystemWatcher({QFileInfo(goFile).absolutePath()}, go);
    const auto clickOnceTold = [watcher, go, goFile] {
        if (!QFileInfo::exists(goFile))
            return;
        watcher->disconnect();
        watcher->deleteLater();
        go->click();
    };
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, go, clickOnceTold);
    clickOnceTold();
}

void drive()
{
    const std::optional<Controls> controls = findControls();
    if (!controls)
        return;
    const qsizetype pasteBytes = qEnvironmentVariableIntValue("DRIVER_PASTE_BYTES");
    if (qEnvironmentVariableIsSet("DRIVER_TEXT")) {
        enterTextAndPressAltG(*controls, qEnvironmentVariable("DRIVER_TEXT"));
    } else if (pasteBytes > 0) {
        const QString name = qEnvironmentVariable("DRIVER_PASTE_SCRIPT", QStringLiteral("ascii"));
        const std::optional<TestTexts::Script> script = TestTexts::scriptNamed(name);
        if (!script) {
            report(QStringLiteral("no text of the script %1").arg(name));
            QCoreApplication::exit(2);
            return;
        }
        pasteAndGo(*controls, TestTexts::ofSize(*script, pasteBytes));
    } else {
        QCoreApplication::quit();
    }
}

// Starts the driver once, when Form1 is first exposed.
class ExposeWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_started && event->type() == QEvent::Expose && window != nullptr && window->isExposed()
            && findForm() != nullptr) {
            m_started = true;
            QMetaObject::invokeMethod(qApp, &drive, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_started = false;
};

void start()
{
    QCoreApplication::instance()->installEventFilter(new ExposeWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
