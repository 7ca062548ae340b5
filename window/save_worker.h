// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

namespace velturine
{

/// Runs saves one at a time on a thread of their own, so that a save that
/// waits for another copy's lock, however long, never holds up the window, and
/// hands each save's result back to the thread the worker was made on, through
/// that thread's event loop, in the order the saves ran.
template <typename Result> class SaveWorker
{
  public:
    /// A save that uses nothing of the object that made it, for the worker's
    /// thread; it catches what it meets, for nothing may leave that thread.
    using Job = std::function<Result()>;
    /// Takes in a save's result, on the worker's own thread.
    using Ended = std::function<void(const Result &)>;

    explicit SaveWorker(Ended ended) : m_ended(std::move(ended)) {}
    /// Waits for a save that runs; its result is not handed back.
    ~SaveWorker()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    SaveWorker(const SaveWorker &) = delete;
    SaveWorker &operator=(const SaveWorker &) = delete;

    /// Whether a save runs, or has ended and its result is not handed back yet.
    bool running() const { return m_running; }

    /// Starts `job` on the worker's thread; no save may run. Its result is
    /// handed back once it has ended, by this thread's event loop or finish().
    void start(Job job)
    {
        m_running = true;
        const std::uint64_t run = ++m_runs;
        m_thread = std::thread([this, run, job = std::move(job)] {
            m_result = job();
            // Heard once this thread's events are taken; a save whose result
            // finish() has handed back already is not heard of again.
            QMetaObject::invokeMethod(
                &m_receiver,
                [this, run] {
                    if (run == m_runs)
                        finish();
                },
                Qt::QueuedConnection);
        });
    }

    /// Hands back the result of the save that runs, waiting here for it to
    /// end; does nothing when none runs.
    void finish()
    {
        if (!m_running)
            return;
        if (m_thread.joinable())
            m_thread.join();
        m_running = false;
        // The hand-back may start the next save, which writes the result anew.
        const Result result = std::move(m_result);
        m_ended(result);
    }

    /// Returns once no save runs; this thread's events go on meanwhile.
    void wait()
    {
        while (m_running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

  private:
    Ended m_ended;
    std::thread m_thread;
    bool m_running = false;
    // Counts the saves started, on this thread only.
    std::uint64_t m_runs = 0;
    // Written by the save's thread, read here once it has ended.
    Result m_result{};
    // Hears on this thread that a save has ended. Destroyed first, it takes the
    // word of the last save, after the destructor's wait, with it.
    QObject m_receiver;
};

} // namespace velturine
