// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace velturine
{

/// A timer of the main window over a precise QTimer. Enabling an enabled timer
/// changes nothing, disabling stops it at once, and missed ticks merge into one.
/// Each tick runs `onTick` from the event queue rather than from inside the
/// QTimer, so that a handler that opens a modal dialog is ticked again, nested,
/// while the dialog is open: Qt never re-enters a QTimer that is still
/// delivering its own timeout.
class WindowTimer : public QObject, public Timer
{
    Q_OBJECT

  public:
    /// A disabled timer named `name` (the QTimer carries it as objectName).
    WindowTimer(const QString &name, std::chrono::milliseconds interval,
                std::function<void()> onTick, QObject *parent);

    /// Whether the timer runs.
    bool enabled() const override { return m_timer.isActive() || m_resumeTimer.isActive(); }
    /// Starts a fresh period when disabled; stops at once when `enabled` is false.
    void setEnabled(bool enabled) override;
    void pause() override;
    void resume() override;

    /// The QTimer beneath, for inspection.
    const QTimer &qTimer() const { return m_timer; }

  private:
    void queueTick();

    QTimer m_timer;
    // After a pause: runs once for the time that was left, then starts m_timer.
    QTimer m_resumeTimer;
    std::optional<int> m_left; // while paused: milliseconds left until the next tick
    std::function<void()> m_onTick;
    // Each enable starts a new period; a tick queued in an earlier period is
    // dropped, so a timer disabled and enabled again never gets a stale tick.
    std::uint64_t m_period = 0;
    // The period of the tick waiting in the queue, 0 for none: a second
    // timeout before it runs merges into it.
    std::uint64_t m_queuedPeriod = 0;
};

} // namespace velturine
