// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_clock.h"

namespace velturine
{

FrameClock::FrameClock(QObject *parent) : QObject(parent)
{
    m_elapsed.start();
    m_timer.setObjectName(QStringLiteral("cardFrames"));
    m_timer.setInterval(kFrameMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { frame(); });
}

void FrameClock::setRunning(bool running)
{
    // Starting a running timer would restart its period.
    if (running == m_timer.isActive())
        return;
    if (running)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace velturine
