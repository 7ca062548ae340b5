// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"
#include "window/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Without a display Qt aborts with a long message; one plain line says it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("velturine: cannot open a display: DISPLAY and WAYLAND_DISPLAY are unset\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    // The application name, not the display name: Qt appends a set display
    // name to every window title, dialogs included.
    QApplication::setApplicationName(QStringLiteral("Velturine 1.0"));
    // Ties the window to the desktop entry, for its task-bar icon on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.velturine"));
    QApplication::setWindowIcon(velturine::applicationIcon());
    return velturine::runMainWindow(QString::fromLatin1(velturine::kPictureSheet));
}
