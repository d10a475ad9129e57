// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "main_window/EventGuard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <cstdlib>
#include <exception>

namespace {

void reportAndEnd(QWidget *parent, const QString &error)
{
    QMessageBox::critical(parent, QCoreApplication::translate("EventGuard", "Run-time error"), error);
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace

namespace EventGuard {

void run(QWidget *parent, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        // Our own errors carry UTF-8 (QString::toStdString()), and the standard
        // library's are ASCII.
        reportAndEnd(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        reportAndEnd(parent, QCoreApplication::translate("EventGuard", "An unknown error occurred."));
    }
}

} // namespace EventGuard
