// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtual_clock.h"

#include "fake_timer.h"

#include <algorithm>

namespace velturine::fakes
{

void VirtualClock::attach(FakeTimer &timer)
{
    m_timers.push_back(&timer);
}

void VirtualClock::detach(FakeTimer &timer)
{
    std::erase(m_timers, &timer);
}

FakeTimer *VirtualClock::nextDue(std::int64_t until) const
{
    FakeTimer *next = nullptr;
    for (FakeTimer *timer : m_timers) {
        if (!timer->enabled() || timer->deadline() > until)
            continue;
        // Equal deadlines go in the order the timers were started, so that a
        // run is the same every time.
        if (next == nullptr || timer->deadline() < next->deadline() ||
            (timer->deadline() == next->deadline() && timer->sequence() < next->sequence()))
            next = timer;
    }
    return next;
}

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t target = m_now + ms;
    // Chosen afresh after every tick: a handler may start or stop timers, or
    // advance the clock itself from inside a dialog.
    while (FakeTimer *timer = nextDue(target)) {
        m_now = std::max(m_now, timer->deadline());
        timer->fire();
    }
    // A nested advance inside a dialog may already have gone further.
    m_now = std::max(m_now, target);
}

void VirtualClock::stall(std::int64_t ms)
{
    m_now += ms;
}

} // namespace velturine::fakes
