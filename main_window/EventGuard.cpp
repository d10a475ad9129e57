// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "EventGuard.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <cstdlib>
#include <exception>
#include <new>

namespace {

void reportAndEnd(QWidget *parent, const QString &error)
{
    //: The title of the error box, which says why a Go or a paste failed; the program then ends.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("EventGuard", "Run-time error"), error,
                    QMessageBox::Ok, parent);
    // Orca 48 and later read an alert's text from its description first, and
    // Orca 51 leaves out a label that can take the focus, as this one can: it
    // stays selectable, for copying. Orca 43, which Debian has with Qt before
    // 6.8, reads the label itself as the box opens, and in where-am-I only the
    // focused button, with its description.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    box.setAccessibleDescription(error);
#else
    box.button(QMessageBox::Ok)->setAccessibleDescription(error);
#endif
    box.exec();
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
