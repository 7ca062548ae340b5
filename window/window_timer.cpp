// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_timer.h"

#include <utility>

namespace velturine
{

WindowTimer::WindowTimer(const QString &name, std::chrono::milliseconds interval,
                         std::function<void()> onTick, QObject *parent)
    : QObject(parent), m_timer(this), m_onTick(std::move(onTick))
{
    m_timer.setObjectName(name);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::queueTick);
}

void WindowTimer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return; // QTimer::start() would restart the period of a running timer
    if (enabled) {
        ++m_period;
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void WindowTimer::queueTick()
{
    if (m_queuedPeriod == m_period)
        return;
    m_queuedPeriod = m_period;
    QMetaObject::invokeMethod(
        this,
        [this, period = m_period] {
            if (m_queuedPeriod == period)
                m_queuedPeriod = 0;
            if (m_timer.isActive() && period == m_period)
                m_onTick();
        },
        Qt::QueuedConnection);
}

} // namespace velturine
