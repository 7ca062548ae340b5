// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velturine::fakes
{

class VirtualClock;

/// A window timer on the virtual clock. Enabling a stopped timer starts a fresh
/// period; enabling a running one changes nothing; disabling stops it at once.
/// Each tick runs the handler through velturine::dispatch, as the window does.
class FakeTimer : public Timer
{
  public:
    FakeTimer(VirtualClock &clock, std::string name, std::int64_t interval, Dialogs &errorBox);
    ~FakeTimer() override;
    FakeTimer(const FakeTimer &) = delete;
    FakeTimer &operator=(const FakeTimer &) = delete;

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override;
    void pause() override;
    void resume() override;
    /// Whether the timer is paused.
    bool paused() const { return m_paused; }

    /// The handler each tick runs.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    /// The timer's name, as it appears in the clock's tick log.
    const std::string &name() const { return m_name; }
    /// Milliseconds between ticks.
    std::int64_t interval() const { return m_interval; }
    /// When the next tick falls due (meaningful while enabled).
    std::int64_t deadline() const { return m_deadline; }
    /// Order in which running timers were started; breaks ties between deadlines.
    std::uint64_t sequence() const { return m_sequence; }
    /// Number of ticks delivered so far.
    int ticks() const { return m_ticks; }

    /// Delivers the due tick; called by the clock.
    void fire();

  private:
    VirtualClock &m_clock;
    std::string m_name;
    std::int64_t m_interval = 0;
    Dialogs &m_errorBox;
    std::function<void()> m_handler;
    bool m_enabled = false;
    bool m_paused = false;
    std::int64_t m_left = 0; // while paused: the time that was left until the next tick
    std::int64_t m_deadline = 0;
    std::uint64_t m_sequence = 0;
    int m_ticks = 0;
};

} // namespace velturine::fakes
