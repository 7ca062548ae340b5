// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace velturine
{

/// A background thread that runs jobs one at a time, in the order posted,
/// for as long as the program runs. It starts with the first job and is never
/// joined: its state is allocated once and never freed, so nothing it uses is
/// torn down under it when the program ends. settles() says whether it is
/// safe to return from main. Declared at namespace scope: constant-initialized,
/// with nothing to destroy.
class WorkerThread
{
  public:
    using Job = std::function<void()>;

    /// What settles() waits for.
    enum class Until {
        JobDone, ///< the job in hand is done; jobs posted may still wait
        AllDone  ///< no job is running or waiting
    };

    constexpr WorkerThread() = default;

    /// Runs `job` after those posted before it; starts the thread the first time.
    void post(Job job);

    /// Waits at most `limit` for the thread to reach `until`; whether it did.
    /// A thread never started has nothing to wait for.
    bool settles(std::chrono::milliseconds limit, Until until) const;

  private:
    class State;
    State &state();

    std::once_flag m_started;
    std::atomic<State *> m_state = nullptr;
};

} // namespace velturine
