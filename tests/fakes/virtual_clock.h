// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velturine::fakes
{

class FakeTimer;

/// One delivered tick, for tests that check the rhythm of the timers.
struct TickRecord {
    std::int64_t time = 0; ///< When the handler ran.
    std::int64_t due = 0;  ///< When the tick fell due; earlier than time for a late tick.
    std::string timer;
};

/// Virtual milliseconds that pass only when a test says so. It delivers the
/// ticks of its FakeTimers the way the window's event loop does: one at a
/// time, in deadline order, and again from inside a handler that opened a
/// dialog and advances the clock there.
class VirtualClock
{
  public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock &) = delete;
    VirtualClock &operator=(const VirtualClock &) = delete;

    /// Milliseconds since the clock was made.
    std::int64_t now() const { return m_now; }
    /// Lets `ms` pass, running every tick that falls due on the way.
    void advance(std::int64_t ms);
    /// Lets `ms` pass while the program is busy: ticks fall due but wait, and
    /// the next advance() delivers each waiting timer once, late.
    void stall(std::int64_t ms);

    /// Ticks delivered so far, oldest first.
    const std::vector<TickRecord> &tickLog() const { return m_log; }
    /// Forgets the delivered ticks (long runs would otherwise grow the log).
    void clearTickLog() { m_log.clear(); }

    /// Called by FakeTimer; tests do not need these.
    void attach(FakeTimer &timer);
    void detach(FakeTimer &timer);
    std::uint64_t nextSequence() { return ++m_sequence; }
    void recordTick(TickRecord record) { m_log.push_back(std::move(record)); }

  private:
    FakeTimer *nextDue(std::int64_t until) const;

    std::int64_t m_now = 0;
    std::uint64_t m_sequence = 0;
    std::vector<FakeTimer *> m_timers;
    std::vector<TickRecord> m_log;
};

} // namespace velturine::fakes
