/*
 * Runs a handler and turns an exception that escapes it into a modal error box, after which the
 * event loop is asked to end with a failure status.
 */
#include "app/EventGuard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <cstdlib>
#include <exception>

namespace {

void reportAndEnd(QWidget *parent, const QString &error)
{
    QMessageBox::critical(parent, QCoreApplication::translate("EventGuard", "Run-time error"), error);
    // Only asks the event loop to return, so run() still returns to its caller.
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace

namespace EventGuard {

void run(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        reportAndEnd(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportAndEnd(parent, QCoreApplication::translate("EventGuard", "An unknown error occurred."));
    }
}

} // namespace EventGuard
