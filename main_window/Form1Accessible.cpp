// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Form1Accessible.h"

#include "Form1.h"
#include "Notification.h"
#include "TextBoxAccessible.h"
#include "WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QString>

namespace {

// Called for each class of an object, from the most derived up, until one
// gives an interface: the object's type decides, not the name it is called with.
// Qt's cache keeps and deletes what it gives, the one interface of its object.
QAccessibleInterface *form1Interface(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<Form1 *>(object))
        return new WindowAccessible(window);
    if (auto *notification = qobject_cast<Notification *>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    auto *box = qobject_cast<QLineEdit *>(object);
    if (box != nullptr && qobject_cast<Form1 *>(box->parent()) != nullptr)
        return new TextBoxAccessible(box);
    return nullptr;
}

} // namespace

namespace Form1Accessible {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&form1Interface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Form1Accessible
