// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_thread.h"

#include "sound_module.h"

#include <QLibrary>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>

namespace velturine
{

namespace
{

// How long the window's close waits for the thread to let its sounds go.
constexpr unsigned long kEndWaitMs = 1000;

// Threads that did not end in time, still running: kept where the leak
// checker finds them, as the program lets them go on purpose.
void *g_abandoned[4];
std::atomic<unsigned> g_abandonedCount{0};

} // namespace

struct SoundThread::Worker {
    QThread thread;
    // Lives on the thread: what is handed to it runs there, in order.
    QObject context;
    // Made, used and destroyed on the thread only.
    std::unique_ptr<SoundOutput> output;

    template <typename Call> void post(Call &&call)
    {
        QMetaObject::invokeMethod(&context, std::forward<Call>(call), Qt::QueuedConnection);
    }
};

SoundThread::SoundThread(const QString &module, const QString &folder) : m_worker(new Worker)
{
    Worker *worker = m_worker;
    worker->thread.setObjectName(QStringLiteral("sound"));
    worker->context.moveToThread(&worker->thread);
    worker->post([worker, module, folder] {
        QLibrary library(module);
        // Qt Multimedia keeps threads and objects of its own until the end.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto make = reinterpret_cast<MakeSoundOutput>(library.resolve(kMakeSoundOutput));
        if (make)
            worker->output.reset(make(folder.toUtf8().constData()));
    });
    worker->thread.start(QThread::LowPriority);
}

SoundThread::~SoundThread()
{
    Worker *worker = m_worker;
    worker->post([worker] {
        worker->output.reset();
        worker->thread.quit();
    });
    if (worker->thread.wait(kEndWaitMs)) {
        delete worker;
        return;
    }
    std::fputs("velturine: the sound thread did not end in time; it ends with the program\n",
               stderr);
    const unsigned slot = g_abandonedCount++;
    if (slot < std::size(g_abandoned))
        g_abandoned[slot] = worker;
}

void SoundThread::play(Sound sound, double volume)
{
    Worker *worker = m_worker;
    worker->post([worker, sound, volume] {
        if (worker->output)
            worker->output->play(sound, volume);
    });
}

void SoundThread::stop()
{
    Worker *worker = m_worker;
    worker->post([worker] {
        if (worker->output)
            worker->output->stop();
    });
}

bool SoundThread::waitForOutput()
{
    bool made = false;
    QMetaObject::invokeMethod(
        &m_worker->context, [this, &made] { made = m_worker->output != nullptr; },
        Qt::BlockingQueuedConnection);
    return made;
}

} // namespace velturine
