// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "DestroyedWindowCloser.h"

#include <QApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xproto.h>
#endif

bool DestroyedWindowCloser::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#if QT_CONFIG(xcb)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event that another client sent.
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t destroyed = static_cast<const xcb_destroy_notify_event_t *>(message)->window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Not winId(), which would make a native window for one that has none.
        if (window->internalWinId() == destroyed) {
            // Not from inside Qt's handling of the window system's events.
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
            break;
        }
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}
