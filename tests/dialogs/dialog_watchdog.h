// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace dialogtest
{

/// Closes a dialog that a failed test left open, five seconds into the test,
/// so that one failure does not hang the whole run.
class DialogWatchdog : public QObject
{
  public:
    DialogWatchdog()
    {
        m_timer.setInterval(5000);
        connect(&m_timer, &QTimer::timeout, this, [] {
            while (QWidget *open = QApplication::activeModalWidget())
                delete open;
        });
    }
    /// Watches from now on, for the next five seconds and every five after.
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }

  private:
    QTimer m_timer;
};

} // namespace dialogtest
