// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_timer.h"

#include <algorithm>
#include <utility>

namespace velturine
{

// Two timers feed queueTick: m_timer for full intervals and m_resumeTimer for the rest of a paused
// one. queueTick posts the handler to the event queue, and the period number decides on arrival
// whether that tick still counts.
WindowTimer::WindowTimer(const QString &name, std::chrono::milliseconds interval,
                         std::function<void()> onTick, QObject *parent)
    : QObject(parent), m_timer(this), m_resumeTimer(this), m_onTick(std::move(onTick))
{
    m_timer.setObjectName(name);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::queueTick);
    m_resumeTimer.setTimerType(Qt::PreciseTimer);
    m_resumeTimer.setSingleShot(true);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] {
        m_timer.start();
        queueTick();
    });
}

void WindowTimer::setEnabled(bool enabled)
{
    // An explicit enable or disable ends a pause, so a later resume() does nothing.
    m_left.reset();
    if (enabled == this->enabled())
        return; // QTimer::start() would restart the period of a running timer
    if (enabled) {
        ++m_period;
        m_timer.start();
    } else {
        m_timer.stop();
        m_resumeTimer.stop();
    }
}

void WindowTimer::pause()
{
    if (!enabled())
        return;
    // Paused 300 ms into a 1000 ms interval, this keeps 700; a second pause during that remainder
    // reads m_resumeTimer instead.
    const int left = m_timer.isActive() ? m_timer.remainingTime() : m_resumeTimer.remainingTime();
    m_timer.stop();
    m_resumeTimer.stop();
    m_left = std::max(left, 0);
}

void WindowTimer::resume()
{
    if (!m_left)
        return;
    // A new period: a tick queued before the pause must not come now.
    ++m_period;
    m_resumeTimer.start(*m_left);
    m_left.reset();
}

void WindowTimer::queueTick()
{
    if (m_queuedPeriod == m_period)
        return;
    m_queuedPeriod = m_period;
    QMetaObject::invokeMethod(
        this,
        [this, period = m_period] {
            // Cleared before the handler runs, so that a dialog's nested event loop can queue the
            // next tick. A newer period's mark is left alone.
            if (m_queuedPeriod == period)
                m_queuedPeriod = 0;
            if (m_timer.isActive() && period == m_period)
                m_onTick();
        },
        Qt::QueuedConnection);
}

} // namespace velturine
