// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "WindowAccessible.h"

// Counted and found in place, with no list of them: a list of pointers is
// copied with a memcpy that fortify cannot check (see TextBox.h).

WindowAccessible::WindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

int WindowAccessible::childCount() const
{
    int controls = 0;
    for (int index = 0; index < QAccessibleWidget::childCount(); ++index)
        controls += isControl(QAccessibleWidget::child(index));
    return controls;
}

QAccessibleInterface *WindowAccessible::child(int index) const
{
    for (int widget = 0; widget < QAccessibleWidget::childCount(); ++widget) {
        QAccessibleInterface *candidate = QAccessibleWidget::child(widget);
        if (isControl(candidate) && index-- == 0)
            return candidate;
    }
    return nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    int controls = 0;
    for (int widget = 0; widget < QAccessibleWidget::childCount(); ++widget) {
        QAccessibleInterface *candidate = QAccessibleWidget::child(widget);
        if (candidate == child)
            return isControl(candidate) ? controls : -1;
        controls += isControl(candidate);
    }
    return -1;
}

bool WindowAccessible::isControl(const QAccessibleInterface *widget)
{
    return widget != nullptr && widget->role() != QAccessible::Notification;
}
