// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation_clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace velturine
{

/// The window's animation clock: a precise Qt timer of one screen frame that
/// runs only while frames are asked for.
class FrameClock : public QObject, public AnimationClock
{
    Q_OBJECT

  public:
    /// Milliseconds between frames.
    static constexpr int kFrameMs = 16;

    explicit FrameClock(QObject *parent = nullptr);

    std::int64_t now() const override { return m_elapsed.elapsed(); }
    void setRunning(bool running) override;
    bool running() const override { return m_timer.isActive(); }

  private:
    QElapsedTimer m_elapsed;
    // A child, so that the window's tests find it by its name.
    QTimer m_timer{this};
};

} // namespace velturine
