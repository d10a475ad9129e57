// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive technology gets from a push button: Qt's own, but with the
// button's key (its mnemonic, such as Alt+G, or Enter on a dialog's default
// button) given as the accelerator of AT-SPI's three-part key binding,
// "mnemonic;sequence;accelerator". Qt gives the key alone, which Orca 48 takes
// for a mnemonic and reads as its last letter only ("G", or "r" of Enter);
// as the accelerator, Orca 43, 48 and 51 all read it whole.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button);

    // Has every push button of the program answer so; safe to call more than
    // once, and must come before a button's first accessibility event.
    static void install();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
};
