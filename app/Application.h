// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QString>

// The program's QApplication, and its one guard: whatever an event's handling
// throws (a library that cannot be loaded, running out of memory) is caught
// here, as it leaves the event, and ends the program once the event loop has
// shown it in the error box: with Qt, leaving the event loop is the only
// supported way on after an exception. Exceptions must not cross Qt's event
// delivery, so nothing else catches what it cannot mend.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // Once the event has been left.
    void reportAndEnd();
    // Where not even the error box can be shown.
    [[noreturn]] static void endOnStandardError(const char *sentence);

    bool m_failed = false;
    bool m_reporting = false;
    bool m_outOfMemory = false;
    QString m_sentence;
};
