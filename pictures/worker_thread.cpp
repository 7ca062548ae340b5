// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_thread.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace velturine
{

// Queues jobs under one mutex and runs them on one detached thread. The first post() creates the
// State and its thread; later ones only append and wake it. settles() waits on a second condition,
// which run() signals before looking for work.
class WorkerThread::State
{
  public:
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
            return !m_busy && (until == Until::JobDone || m_jobs.empty());
        });
    }

    void run()
    {
        for (;;) {
            // Destroyed at the end of each pass, so the job's captures are gone before m_busy is
            // cleared.
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_busy = false;
                m_idle.notify_all();
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
                m_busy = true;
            }
            // Runs unlocked, so a job may itself post; an exception leaving it ends the program.
            job();
        }
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    // True until the thread first reaches its queue, so settles() cannot report done before then.
    bool m_busy = true;
};

WorkerThread::State &WorkerThread::state()
{
    std::call_once(m_started, [this] {
        auto *created = new State;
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
    return !running || running->settles(limit, until);
}

} // namespace velturine
