// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace velturine
{

/// A background thread, or a few, that run jobs in the order posted, for as
/// long as the program runs: one thread runs them one at a time, several take
/// the next job as each comes free. They start with the first job and are
/// never joined: their state is allocated once and never freed, so nothing
/// they use is torn down under them when the program ends. settles() says
/// whether it is safe to return from main. Declared at namespace scope:
/// constant-initialized, with nothing to destroy.
class WorkerThread
{
  public:
    using Job = std::function<void()>;

    /// What settles() waits for.
    enum class Until {
        JobDone, ///< the jobs in hand are done; jobs posted may still wait
        AllDone  ///< no job is running or waiting
    };

    constexpr WorkerThread() = default;
    /// As many threads as the machine runs at once, but at most `most`, and one at least.
    constexpr explicit WorkerThread(unsigned most) : m_most(most) {}

    /// The number of threads that run the jobs.
    unsigned threads() const;

    /// Runs `job` after those posted before it; starts the thread the first time.
    void post(Job job);

    /// Waits at most `limit` for the threads to reach `until`; whether they
    /// did. Threads never started have nothing to wait for.
    bool settles(std::chrono::milliseconds limit, Until until) const;

  private:
    class State;
    State &state();

    unsigned m_most = 1;
    std::once_flag m_started;
    std::atomic<State *> m_state = nullptr;
};

} // namespace velturine
