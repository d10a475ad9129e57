// Preloaded into md5digest or bare_window by the benchmark scripts. When the
// window is first exposed it quits, or, with BENCH_PASTE_BYTES set, pastes
// that many bytes of ASCII text into the input box, clicks Go and quits once
// the output box shows a result. (A click, not Alt+G: without a window
// manager the window is never active, and the access key animates the click.)

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QWidget *form()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window->objectName() == QLatin1String("Form1"))
            return window;
    return nullptr;
}

void pasteAndGo(qsizetype bytes)
{
    QWidget *window = form();
    auto *input = window ? window->findChild<QLineEdit *>(QStringLiteral("Text_Input")) : nullptr;
    auto *output = window ? window->findChild<QLineEdit *>(QStringLiteral("Text_Output")) : nullptr;
    auto *go = window ? window->findChild<QPushButton *>(QStringLiteral("Command_Go")) : nullptr;
    if (input == nullptr || output == nullptr || go == nullptr) {
        std::fprintf(stderr, "bench_driver: controls not found\n");
        QCoreApplication::exit(2);
        return;
    }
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
            QMetaObject::invokeMethod(
                qApp, [bytes] { bytes > 0 ? pasteAndGo(bytes) : QCoreApplication::quit(); }, Qt::QueuedConnection);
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
