// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

// What assistive technology gets from Form1 itself: a top-level window, named
// by its caption, whose children are its controls. A notification in it is
// no part of what the window shows, only a way to have a text heard: it is
// left out of the children, so that a screen reader reviewing the window, or
// reading out what it holds, never meets it.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    static bool isControl(const QAccessibleInterface *widget);
};
