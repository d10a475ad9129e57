// SPDX-FileCopyrightText: 2026 md5digest developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "DestroyedWindowCloser.h"
#include "Form1.h"
#include "Translations.h"
#ifdef Q_OS_WIN
#include "OwnPlugins.h"
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Linux's desktops set these for every Qt program, and there they stay.
    useOwnPluginsOnly();
#endif
    Application app(argc, argv);
    // Before the window exists, which takes its texts and its layout direction
    // from the translations as it is made.
    const Translations translations(Translations::desktopLanguages());
    // Ties the window to its desktop entry, for the taskbar's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MD5DIGEST_APP_ID));
    // However the window goes, its end is the program's.
    DestroyedWindowCloser destroyedWindows;
    app.installNativeEventFilter(&destroyedWindows);
    Form1 window;
    window.show();
    return app.exec();
}
