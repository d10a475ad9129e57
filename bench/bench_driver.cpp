// Preloaded into md5digest or bare_window by the benchmark scripts. When the
// window is first exposed it quits, or, with BENCH_PASTE_BYTES set, pastes
// that many bytes of ASCII text into the input box, clicks Go and quits once
// the output box shows a result. (A click, not Alt+G: without a window
// manager the window is never active, and the access key animates the click.)
//
// With BENCH_IDLE_SCRIPT set instead, it pastes BENCH_IDLE_BYTES bytes (UTF-8)
// of text in that script (ascii, cyrillic, cjk, chat or mixed) and reports on
// stdout:
//   settled_ms  from the paste to the first half second in which the process
//               used under 2% of a core (-1 if not within BENCH_IDLE_LIMIT_S)
//   idle_cpu    the share of a core, in per cent, it used in the 5 s after
//   go_ms       from a click on Go to the output box painted with the answer
// then quits. The process's CPU time is read from a thread of its own, since
// the window's thread is the one being measured.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <thread>

namespace {

QWidget *form()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->objectName() == QLatin1String("Form1"))
            return window;
    return nullptr;
}

struct Controls
{
    QWidget *window = nullptr;
    QLineEdit *input = nullptr;
    QLineEdit *output = nullptr;
    QPushButton *go = nullptr;
};

// The window's controls; if any is missing, says so and ends the program with
// status 2.
std::optional<Controls> controls()
{
    Controls found;
    found.window = form();
    if (found.window != nullptr) {
        found.input = found.window->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
        found.output = found.window->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
        found.go = found.window->findChild<QPushButton *>(QStringLiteral("Command_Go"));
    }
    if (found.input == nullptr || found.output == nullptr || found.go == nullptr) {
        std::fprintf(stderr, "bench_driver: controls not found\n");
        QCoreApplication::exit(2);
        return std::nullopt;
    }
    return found;
}

void pasteAndGo(qsizetype bytes)
{
    const std::optional<Controls> found = controls();
    if (!found)
        return;
    auto [window, input, output, go] = *found;
    QGuiApplication::clipboard()->setText(
        QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(bytes / 45 + 1).left(bytes));
    input->setFocus();
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(go, Qt::LeftButton);

    auto *watch = new QTimer(window);
    QObject::connect(watch, &QTimer::timeout, [output] {
        if (!output->text().isEmpty())
            QCoreApplication::quit();
    });
    watch->start(1);
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QString text(const QString &script, qsizetype bytes)
{
    QString unit;
    if (script == QLatin1String("cyrillic"))
        unit = QStringLiteral(u"Съешь же ещё этих мягких французских булок. ");
    else if (script == QLatin1String("cjk"))
        unit = QStringLiteral(u"我能吞下玻璃而不伤身体。日本語の文章です。");
    else if (script == QLatin1String("chat"))
        unit = QStringLiteral(u"hey, are we still on for lunch tomorrow? let me know when you can make it, ok? 🙂");
    else if (script == QLatin1String("mixed"))
        unit = QStringLiteral(u"Grüße мир 世界 🙂 ");
    else
        unit = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    return unit.repeated(int(bytes / unit.toUtf8().size()) + 1);
}

// Calls `done` once `widget` has painted after arm().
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

// Pastes BENCH_IDLE_BYTES of BENCH_IDLE_SCRIPT, and reports how long the
// window takes to go idle, what it uses after, and how long Go then takes.
void pasteAndWatchIdle()
{
    const std::optional<Controls> found = controls();
    if (!found)
        return;
    auto [window, input, output, go] = *found;
    QGuiApplication::clipboard()->setText(
        text(qEnvironmentVariable("BENCH_IDLE_SCRIPT"), qEnvironmentVariableIntValue("BENCH_IDLE_BYTES")));
    input->setFocus();
    // The paste lays the text out before it returns: that counts too.
    const auto pasted = std::chrono::steady_clock::now();
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);

    const int limit = qEnvironmentVariableIsSet("BENCH_IDLE_LIMIT_S") ? qEnvironmentVariableIntValue("BENCH_IDLE_LIMIT_S")
                                                                       : 120;
    std::thread([pasted, limit, go, output] {
        using namespace std::chrono;
        long long settled = -1;
        while (steady_clock::now() - pasted < seconds(limit)) {
            const double before = cpuSeconds();
            const auto start = steady_clock::now();
            std::this_thread::sleep_for(milliseconds(500));
            if (cpuSeconds() - before < 0.01) {
                settled = duration_cast<milliseconds>(start - pasted).count();
                break;
            }
        }
        const double before = cpuSeconds();
        std::this_thread::sleep_for(seconds(5));
        const double idle = (cpuSeconds() - before) / 5 * 100;
        std::printf("settled_ms %lld\nidle_cpu %.2f\n", settled, idle);
        std::fflush(stdout);

        // Timed from the click's arrival, which waits for any repaint under way,
        // to the output box painted with the answer.
        const auto clicked = steady_clock::now();
        QMetaObject::invokeMethod(go, [go, output, clicked] {
            auto *painted = new OnPaint(output, [clicked] {
                std::printf("go_ms %lld\n",
                            static_cast<long long>(duration_cast<milliseconds>(steady_clock::now() - clicked).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
            QObject::connect(output, &QLineEdit::textChanged, painted, &OnPaint::arm);
            go->click();
        });
    }).detach();
}

class ExposeWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_done && event->type() == QEvent::Expose && window != nullptr && window->isExposed()
            && form() != nullptr) {
            m_done = true;
            const qsizetype bytes = qEnvironmentVariableIntValue("BENCH_PASTE_BYTES");
            const bool idle = qEnvironmentVariableIsSet("BENCH_IDLE_SCRIPT");
            QMetaObject::invokeMethod(
                qApp,
                [bytes, idle] {
                    if (idle)
                        pasteAndWatchIdle();
                    else if (bytes > 0)
                        pasteAndGo(bytes);
                    else
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

void start()
{
    QCoreApplication::instance()->installEventFilter(new ExposeWatch(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
