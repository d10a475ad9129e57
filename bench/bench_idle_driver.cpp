// Preloaded into md5digest or bare_window by bench/paste_idle_bench.sh. Once
// the window is exposed it pastes BENCH_IDLE_BYTES bytes (UTF-8) of text in
// the script BENCH_IDLE_SCRIPT into the input box, and reports on stdout:
//   settled_ms  from the paste to the first half second in which the process
//               used under 2% of a core (-1 if not within BENCH_IDLE_LIMIT_S)
//   idle_cpu    the share of a core, in per cent, it used in the 5 s after
//   go_ms       from a click on Go to the output box changing
// then quits. The process's CPU time is read from a thread of its own, since
// the window's thread is the one being measured.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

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

QWidget *form()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->objectName() == QLatin1String("Form1"))
            return window;
    return nullptr;
}

void measure()
{
    QWidget *window = form();
    auto *input = window->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    auto *output = window->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    auto *go = window->findChild<QPushButton *>(QStringLiteral("Command_Go"));
    if (input == nullptr || output == nullptr || go == nullptr) {
        std::fprintf(stderr, "bench_idle_driver: controls not found\n");
        QCoreApplication::exit(2);
        return;
    }
    QGuiApplication::clipboard()->setText(
        text(qEnvironmentVariable("BENCH_IDLE_SCRIPT"), qEnvironmentVariableIntValue("BENCH_IDLE_BYTES")));
    input->setFocus();
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    const auto pasted = std::chrono::steady_clock::now();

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

        QMetaObject::invokeMethod(go, [go, output] {
            auto *timer = new QElapsedTimer;
            QObject::connect(output, &QLineEdit::textChanged, output, [timer] {
                std::printf("go_ms %lld\n", timer->elapsed());
                std::fflush(stdout);
                delete timer;
                QCoreApplication::quit();
            });
            timer->start();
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
            QMetaObject::invokeMethod(qApp, &measure, Qt::QueuedConnection);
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
