// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace ErrorBox {

void show(QWidget *parent, const QString &sentence)
{
    //: The title of the error box, which says why a Go or a paste failed.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", "Run-time error"), sentence,
                    QMessageBox::Ok, parent);
    // Orca 48 and later read an alert's text from its description first, and
    // Orca 51 leaves out a label that can take the focus, as this one can: it
    // stays selectable, for copying. Orca 43, which Debian has with Qt before
    // 6.8, reads the focused button with its description, as the box opens
    // and in where-am-I, and as the box opens, a label with no relation too:
    // the sentence's label is the button's (its buddy), which is a relation.
    // (A label with a buddy takes an ampersand for a mnemonic: such a
    // sentence is read twice instead.)
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    box.setAccessibleDescription(sentence);
#else
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setAccessibleDescription(sentence);
    for (QObject *child : box.children()) {
        auto *label = qobject_cast<QLabel *>(child);
        if (label != nullptr && label->text() == sentence && !sentence.contains(u'&'))
            label->setBuddy(ok);
    }
#endif
    box.exec();
}

} // namespace ErrorBox
