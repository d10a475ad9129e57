// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "ButtonAccessible.h"

#include <QKeySequence>
#include <QPushButton>

namespace {

QAccessibleInterface *buttonInterface(const QString &, QObject *object)
{
    // Called for each class of an object, from the most derived up: a
    // class derived from QPushButton is a push button too.
    auto *button = qobject_cast<QPushButton *>(object);
    return button != nullptr ? new ButtonAccessible(button) : nullptr;
}

// A caption as shown: "&Go" is "Go", "&&" one "&".
QString shownCaption(const QString &caption)
{
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size())
            ++at;
        shown += caption[at];
    }
    return shown;
}

} // namespace

ButtonAccessible::ButtonAccessible(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
    // What a click runs is controlled by the button, as with Qt's.
    addControllingSignal(QStringLiteral("clicked(bool)"));
}

void ButtonAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&buttonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAbstractButton *ButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(object());
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button()->accessibleName().isEmpty())
        return shownCaption(button()->text());
    if (t == QAccessible::Accelerator) {
        const auto *push = qobject_cast<const QPushButton *>(button());
        if (push != nullptr && push->isDefault())
            return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        return button()->shortcut().toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    if (const auto *push = qobject_cast<const QPushButton *>(button()))
        state.defaultButton = push->isDefault();
    return state;
}

// Made whole, not by adding to a list: a list grows by memmove, which fortify
// cannot check (see TextBox.h).
QStringList ButtonAccessible::actionNames() const
{
    if (!button()->isEnabled())
        return QAccessibleWidget::actionNames();
    if (button()->focusPolicy() == Qt::NoFocus)
        return {pressAction()};
    return {pressAction(), setFocusAction()};
}

void ButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && button()->isEnabled())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QString key = text(QAccessible::Accelerator);
    if (actionName != pressAction() || key.isEmpty())
        return QAccessibleWidget::keyBindingsForAction(actionName);
    return {QString(), QString(), key};
}
