// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace velturine
{

/// What drives the modern look's animations: a steady time in milliseconds,
/// and frames, about sixty a second, only while something asks for them. The
/// window gives a clock on a Qt timer (FrameClock); the tests give one whose
/// time passes only when they say so.
class AnimationClock
{
  public:
    virtual ~AnimationClock() = default;
    /// Milliseconds on a steady clock.
    virtual std::int64_t now() const = 0;
    /// Asks for frames, or for none: a clock asked for none wakes nothing.
    virtual void setRunning(bool running) = 0;
    /// Whether frames are asked for.
    virtual bool running() const = 0;
    /// What each frame runs.
    void setFrameHandler(std::function<void()> handler) { m_frame = std::move(handler); }

  protected:
    /// Runs the frame handler; called by the clock for each frame.
    void frame()
    {
        if (m_frame)
            m_frame();
    }

  private:
    std::function<void()> m_frame;
};

} // namespace velturine
