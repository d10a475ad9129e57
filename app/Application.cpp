// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Application.h"

#include "ErrorBox.h"
#include "FatalError.h"

#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

// The window the error box belongs to: the active one unless that is a
// passing popup (a context menu), else the first that shows.
QWidget *errorBoxParent()
{
    QWidget *active = QApplication::activeWindow();
    if (active != nullptr && active->windowType() != Qt::Popup)
        return active;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->windowType() != Qt::Popup)
            return window;
    }
    return nullptr;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Until the error box shows, nothing more is done on the user's behalf.
    if (m_failed && !m_reporting && event->isInputEvent())
        return false;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &) {
        if (m_failed)
            endOnStandardError(FatalError::outOfMemoryText);
        m_outOfMemory = true;
    } catch (const std::exception &error) {
        if (m_failed)
            endOnStandardError(error.what());
        try {
            // Our own errors carry UTF-8 (QString::toStdString()), and the
            // standard library's are ASCII.
            m_sentence = QString::fromUtf8(error.what());
        } catch (const std::bad_alloc &) {
            m_outOfMemory = true;
        }
    } catch (...) {
        if (m_failed)
            endOnStandardError(FatalError::unknownText);
    }
    m_failed = true;
    try {
        QMetaObject::invokeMethod(this, &Application::reportAndEnd, Qt::QueuedConnection);
    } catch (const std::bad_alloc &) {
        endOnStandardError(FatalError::outOfMemoryText);
    }
    return false;
}

void Application::reportAndEnd()
{
    m_reporting = true;
    QString sentence = m_sentence;
    if (m_outOfMemory)
        sentence = FatalError::outOfMemory();
    else if (sentence.isEmpty())
        sentence = FatalError::unknown();
    ErrorBox::show(errorBoxParent(), sentence);
    exit(EXIT_FAILURE);
}

void Application::endOnStandardError(const char *sentence)
{
    std::fputs(sentence, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}
