// Preloaded into the real program by the tests (LD_PRELOAD). Once the window
// shows, it reports which digest libraries are mapped, types DRIVER_TEXT into
// the input box, presses Alt+G and reports on stderr what the program showed:
// the output box, or an error box it closes.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void report(const QString &line)
{
    std::fprintf(stderr, "driver: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

QWidget *activeForm()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("Form1") && window->isVisible()) {
            window->activateWindow();
            return window->isActiveWindow() ? window : nullptr;
        }
    }
    return nullptr;
}

void drive()
{
    QWidget *form = activeForm();
    if (form == nullptr) {
        QTimer::singleShot(10, qApp, &drive);
        return;
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    report(QStringLiteral("window shown, mapped:%1%2")
               .arg(mapped.contains("libferrolk") ? QStringLiteral(" libferrolk") : QString(),
                    mapped.contains("libcrypto") ? QStringLiteral(" libcrypto") : QString()));

    auto *input = form->findChild<QLineEdit *>(QStringLiteral("Text_Input"));
    auto *output = form->findChild<QLineEdit *>(QStringLiteral("Text_Output"));
    if (input == nullptr || output == nullptr) {
        report(QStringLiteral("text boxes not found"));
        return;
    }
    input->setText(qEnvironmentVariable("DRIVER_TEXT"));

    QTest::keyClick(input, Qt::Key_G, Qt::AltModifier);

    // The access key clicks the button after a short animation. A failing Go
    // then shows its box in a nested event loop, where this closes it.
    auto *watch = new QTimer(form);
    QObject::connect(watch, &QTimer::timeout, [watch, form, output] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            watch->stop();
            report(QStringLiteral("box icon=%1 text=%2")
                       .arg(box->icon() == QMessageBox::Critical ? QStringLiteral("critical")
                                                                  : QStringLiteral("other"),
                            box->text()));
            box->accept();
        } else if (!output->text().isEmpty()) {
            watch->stop();
            report(QStringLiteral("output=%1").arg(output->text()));
            form->close();
        }
    });
    watch->start(10);
}

void start()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &drive, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
