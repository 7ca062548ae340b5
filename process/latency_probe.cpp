// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/latency_probe.h"

#include <QTimer>

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velturine
{

LatencyProbe::LatencyProbe(const QString &file, QObject *parent)
    : QObject(parent), m_timer(new QTimer(this))
{
    // A file of its own, made now: never one that is there already (a FIFO
    // would block the window, anything else would be overwritten), and never
    // a wait on opening or writing it.
    m_fd = ::open(QFile::encodeName(file).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return;
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &LatencyProbe::tick);
    m_timer->start();
    m_sinceTick.start();
    m_sinceWrite.start();
}

LatencyProbe::~LatencyProbe()
{
    if (m_fd < 0)
        return;
    write();
    ::close(m_fd);
}

LatencyProbe *LatencyProbe::fromEnvironment(QObject *parent)
{
    const QString file = qEnvironmentVariable("VELTURINE_LATENCY_PROBE");
    return file.isEmpty() ? nullptr : new LatencyProbe(file, parent);
}

void LatencyProbe::tick()
{
    m_longest = std::max(m_longest, m_sinceTick.restart());
    if (m_sinceWrite.elapsed() >= 1000) {
        m_sinceWrite.restart();
        write();
    }
}

void LatencyProbe::write() const
{
    const QByteArray line = "longest-gap-ms " + QByteArray::number(m_longest) + '\n';
    // The figure only grows, so each line is at least as long as the last.
    [[maybe_unused]] const ssize_t written =
        ::pwrite(m_fd, line.constData(), static_cast<size_t>(line.size()), 0);
}

} // namespace velturine
