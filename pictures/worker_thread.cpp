// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_thread.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace velturine
{

// Runs posted jobs on a fixed group of detached threads that start with the first post and then
// loop without end. Jobs wait in one queue, taken from the front by whichever thread is free; one
// mutex guards the queue and the busy count, which settles() reads to tell whether work is over.
class WorkerThread::State
{
  public:
    /// Counts each thread about to start as busy, until it first waits for a job.
    explicit State(unsigned threads) : m_busy(threads) {}

    void post(Job job)
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_wake.notify_one();
    }

    bool settles(std::chrono::milliseconds limit, Until until)
    {
        std::unique_lock lock(m_mutex);
        return m_idle.wait_for(lock, limit, [this, until] {
            // With Until::JobDone, jobs still queued do not count, only threads at work.
            return m_busy == 0 && (until == Until::JobDone || m_jobs.empty());
        });
    }

    void run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                // Takes back the constructor's count on the first pass, later the one added below:
                // four threads bring 4 down to 0.
                --m_busy;
                m_idle.notify_all();
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                // Counted under the lock that emptied the queue, so settles() cannot miss a job in
                // between.
                ++m_busy;
            }
            job();
        }
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    unsigned m_busy;
};

unsigned WorkerThread::threads() const
{
    // An unknown core count, reported as 0, gives one thread; with m_most 4, 16 cores give 4.
    return std::clamp(std::thread::hardware_concurrency(), 1u, std::max(m_most, 1u));
}

WorkerThread::State &WorkerThread::state()
{
    std::call_once(m_started, [this] {
        const unsigned count = threads();
        auto *created = new State(count);
        for (unsigned i = 0; i < count; ++i)
            std::thread([created] { created->run(); }).detach();
        m_state.store(created);
    });
    return *m_state.load();
}

void WorkerThread::post(Job job)
{
    state().post(std::move(job));
}

bool WorkerThread::settles(std::chrono::milliseconds limit, Until until) const
{
    State *const running = m_state.load();
    // Before the first post there is nothing to wait for, and asking starts no threads.
    return !running || running->settles(limit, until);
}

} // namespace velturine
