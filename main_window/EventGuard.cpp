// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "EventGuard.h"

#include "ErrorBox.h"

#include <QCoreApplication>
#include <QString>

#include <cstdlib>
#include <exception>
#include <new>

namespace {

void reportAndEnd(QWidget *parent, const QString &error)
{
    ErrorBox::show(parent, error);
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace

namespace EventGuard {

void run(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::bad_alloc &) {
        // The standard library names it only as "std::bad_alloc".
        //: The error box's text when a paste or Go runs out of memory.
        reportAndEnd(parent, QCoreApplication::translate("EventGuard", "There is not enough memory for this text."));
    } catch (const std::exception &error) {
        // Our own errors carry UTF-8 (QString::toStdString()), and the standard
        // library's are ASCII.
        reportAndEnd(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        //: The error box's text when a paste or Go fails for a reason the program cannot name.
        reportAndEnd(parent, QCoreApplication::translate("EventGuard", "An unknown error occurred."));
    }
}

} // namespace EventGuard
