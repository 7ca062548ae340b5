// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QSessionManager;
class QSocketNotifier;
class QWidget;

namespace velturine
{

/// Ends the program the orderly way when the desktop session ends it. SIGTERM,
/// SIGHUP and SIGINT close the main window through its normal close path, so
/// the close query saves the record file and the program exits with status 0.
/// A modal dialog open at that moment, or opened by the handler it returns to,
/// is closed as its Cancel would close it; the window closes once every
/// handler has returned to the main event loop. An X11 session manager's
/// request to commit data saves the settings and leaves the game running.
///
/// The signal handlers only write the signal's number into a pipe; a socket
/// notifier reads it in the event loop. One instance at a time; it needs the
/// QApplication to exist, and puts the default signal actions back when destroyed.
class SessionEnd : public QObject
{
    Q_OBJECT

  public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

    /// The window that a signal closes; without one, a signal quits the event loop.
    void setMainWindow(QWidget *window);
    /// What a session manager's commit-data request runs: saves the settings.
    void setSaveSettings(std::function<void()> save);

    /// Starts the orderly end, as a signal does; repeated calls change nothing.
    void end();
    /// Whether the end has begun.
    bool ending() const { return m_ending; }

  Q_SIGNALS:
    /// A signal arrived and the end begins; `signalNumber` is its number.
    void signalReceived(int signalNumber);

  private:
    void readSignals();
    void step();
    void closeWindow();
    void commitData(QSessionManager &manager);

    QSocketNotifier *m_notifier = nullptr;
    QPointer<QWidget> m_window;
    std::function<void()> m_saveSettings;
    // Drives the end step by step while dialogs close and handlers unwind.
    QTimer m_stepper;
    bool m_ending = false;
    bool m_windowClosed = false;
};

} // namespace velturine
