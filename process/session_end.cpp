// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/session_end.h"

#include "common/atomic_file.h"
#include "dialogs/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace velturine
{

namespace
{

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, the only thing the signal handler touches.
volatile std::sig_atomic_t s_writeFd = -1;
int s_readFd = -1;

extern "C" void onEndSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(s_writeFd, &byte, 1);
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // One handler at a time: the others wait until it has written its byte.
    for (const int other : kSignals)
        sigaddset(&action.sa_mask, other);
    for (const int number : kSignals)
        sigaction(number, &action, nullptr);
}

// How often the end looks again while dialogs close and handlers unwind: often
// enough that nobody waits, seldom enough to cost nothing.
constexpr int kStepMs = 10;

} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("velturine: cannot watch for the end of the session");
        return;
    }
    s_readFd = fds[0];
    s_writeFd = fds[1];
    m_notifier = new QSocketNotifier(s_readFd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::readSignals);
    setHandler(onEndSignal);

    m_stepper.setInterval(kStepMs);
    connect(&m_stepper, &QTimer::timeout, this, &SessionEnd::step);

#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData);
#endif
}

SessionEnd::~SessionEnd()
{
    if (s_readFd < 0)
        return;
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(s_writeFd);
    ::close(s_readFd);
    s_writeFd = -1;
    s_readFd = -1;
}

void SessionEnd::setMainWindow(QWidget *window)
{
    m_window = window;
}

void SessionEnd::setSaveSettings(std::function<void()> save)
{
    m_saveSettings = std::move(save);
}

void SessionEnd::readSignals()
{
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(s_readFd, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT signalReceived(bytes[i]);
    }
    end();
}

void SessionEnd::end()
{
    if (m_ending)
        return;
    m_ending = true;
    // The session ends the program soon whatever it does: the saves at the
    // close wait for no other copy of the game, however busy.
    hurrySaves();
    m_stepper.start();
    step();
}

void SessionEnd::step()
{
    // An open menu first: it holds the keyboard and mouse of the window below.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    // A dialog closes as its Cancel does; the handler that opened it goes on
    // and may open the next one (the name prompt after "New record"), which
    // the next step closes in turn. Dialogs that the close itself opens (the
    // error box of an unwritable file) are closed the same way until the end.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // Nobody is left to read an error box: its message goes to the session's log.
        if (const std::optional<QString> message = errorBoxMessage(modal))
            std::fprintf(stderr, "velturine: %s\n", qPrintable(*message));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    if (m_windowClosed)
        return;
    // A handler is still unwinding from a dialog that just closed: it may
    // change the record yet, and the close query must see its final state.
    if (QThread::currentThread()->loopLevel() > 1)
        return;
    m_windowClosed = true;
    // Not from inside this tick: a timer does not fire again while its own
    // handler runs, and the close may open dialogs that the next ticks close.
    QMetaObject::invokeMethod(this, &SessionEnd::closeWindow, Qt::QueuedConnection);
}

void SessionEnd::closeWindow()
{
    if (m_window)
        m_window->close();
    // The last window closing ends the event loop; say so also when there is
    // no window, or when it was hidden and its close ends nothing.
    QCoreApplication::quit();
}

void SessionEnd::commitData(QSessionManager &manager)
{
    // The session manager may still cancel the logout: the game goes on, and
    // only what it would lose is saved now. A later close saves again.
    Q_UNUSED(manager);
    if (m_saveSettings)
        m_saveSettings();
}

} // namespace velturine
