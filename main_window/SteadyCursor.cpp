#include "main_window/SteadyCursor.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace {

void apply()
{
    const auto *box = qobject_cast<const QLineEdit *>(QApplication::focusWidget());
    const bool steady = box != nullptr && box->property("steadyCursorOnLongText").toBool()
                        && box->text().size() > SteadyCursor::longText;
    // 0 stops the blinking; -1 is the desktop's own rate.
    QGuiApplication::styleHints()->setCursorFlashTime(steady ? 0 : -1);
}

} // namespace

namespace SteadyCursor {

void watch(std::initializer_list<QLineEdit *> boxes)
{
    for (QLineEdit *box : boxes) {
        box->setProperty("steadyCursorOnLongText", true);
        QObject::connect(box, &QLineEdit::textChanged, box, &apply);
    }
    static const auto focusWatch = QObject::connect(qApp, &QApplication::focusChanged, qApp, &apply);
    Q_UNUSED(focusWatch);
}

} // namespace SteadyCursor
