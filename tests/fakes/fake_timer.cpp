// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_timer.h"

#include "engine/dispatch.h"
#include "virtual_clock.h"

namespace velturine::fakes
{

FakeTimer::FakeTimer(VirtualClock &clock, std::string name, std::int64_t interval,
                     Dialogs &errorBox)
    : m_clock(clock), m_name(std::move(name)), m_interval(interval), m_errorBox(errorBox)
{
    m_clock.attach(*this);
}

FakeTimer::~FakeTimer()
{
    m_clock.detach(*this);
}

void FakeTimer::setEnabled(bool enabled)
{
    m_paused = false;
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        m_deadline = m_clock.now() + m_interval;
        m_sequence = m_clock.nextSequence();
    }
}

void FakeTimer::pause()
{
    if (!m_enabled)
        return;
    m_left = m_deadline - m_clock.now();
    m_enabled = false;
    m_paused = true;
}

void FakeTimer::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    m_enabled = true;
    m_deadline = m_clock.now() + m_left;
    m_sequence = m_clock.nextSequence();
}

void FakeTimer::fire()
{
    const std::int64_t due = m_deadline;
    const std::int64_t now = m_clock.now();
    // Ticks missed while the program was busy collapse into this one; the
    // next keeps the timer's original rhythm. Set before the handler runs, so
    // that a dialog it opens sees the timer tick again, nested.
    m_deadline = due + m_interval * ((now - due) / m_interval + 1);
    ++m_ticks;
    m_clock.recordTick({now, due, m_name});
    if (m_handler)
        dispatch(m_errorBox, m_handler);
}

} // namespace velturine::fakes
