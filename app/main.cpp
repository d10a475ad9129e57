#include "main_window/Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Ties the window to its desktop entry, for the taskbar's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MD5DIGEST_APP_ID));
    Form1 window;
    window.show();
    return app.exec();
}
