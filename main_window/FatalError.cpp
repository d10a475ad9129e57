// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "FatalError.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

// The catalogues hold these sentences under the context "EventGuard".

namespace FatalError {

QString outOfMemory()
{
    // The standard library names it only as "std::bad_alloc".
    //: The error box's text when a paste or Go runs out of memory.
    return QCoreApplication::translate("EventGuard", "There is not enough memory for this text.");
}

QString unknown()
{
    return QCoreApplication::translate("EventGuard", "An unknown error occurred.");
}

void show(QWidget *parent, const QString &sentence)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("EventGuard", "Run-time error"), sentence,
                    QMessageBox::Ok, parent);
    // Orca 48 and later read an alert's text from its description first, and
    // Orca 51 leaves out a label that can take the focus, as this one can: it
    // stays selectable, for copying. Orca 43, which Debian has with Qt before
    // 6.8, reads the label itself as the box opens, and in where-am-I only the
    // focused button, with its description.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    box.setAccessibleDescription(sentence);
#else
    box.button(QMessageBox::Ok)->setAccessibleDescription(sentence);
#endif
    box.exec();
}

} // namespace FatalError
