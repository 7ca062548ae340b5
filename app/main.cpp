// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_set.h"
#include "process/language.h"
#include "process/process_end.h"
#include "process/session_end.h"
#include "process/startup.h"
#include "window/application_icon.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>

namespace
{

int play(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // From here on the end of the session (SIGTERM, SIGHUP, SIGINT) closes the
    // window the normal way, so the record is saved; a signal that comes
    // before the event loop runs waits in its pipe.
    velturine::SessionEnd sessionEnd;
    // The title "Velturine 1.0" is each window's own caption. The application
    // name is the class of the window on X11 (WM_CLASS "velturine", "velturine"),
    // which the desktop entry's StartupWMClass names; no display name is set,
    // since Qt would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("velturine"));
    // Ties the window to the desktop entry, for its task-bar icon on Wayland.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.velturine.velturine"));
    QApplication::setWindowIcon(velturine::applicationIcon());
    // The desktop's language, where the game has a catalogue for it; English
    // otherwise. Before the window, whose texts are set as it is built.
    velturine::installTranslations(velturine::wantedLanguages(), velturine::shippedTranslations());
    return velturine::runMainWindow(velturine::ownPictureSet(), &sessionEnd);
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display Qt aborts with a long message; one plain line says it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("velturine: cannot open a display: DISPLAY and WAYLAND_DISPLAY are unset\n",
                   stderr);
        return 1;
    }
    // The application, the window and all they save and close are gone by now.
    velturine::endProcess(play(argc, argv));
}
