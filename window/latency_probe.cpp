// SPDX-License-Identifier: GPL-3.0-or-later
#include "latency_probe.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace velturine
{

// A blocked event loop delays tick(), which keeps the longest gap and has write() replace the
// file's single line about once a second.
LatencyProbe::LatencyProbe(QString file, QObject *parent)
    : QObject(parent), m_file(std::move(file)), m_timer(new QTimer(this))
{
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &LatencyProbe::tick);
    m_timer->start();
    m_sinceTick.start();
    m_sinceWrite.start();
}

LatencyProbe::~LatencyProbe()
{
    // Keeps a longer gap found since the last periodic write.
    write();
}

LatencyProbe *LatencyProbe::fromEnvironment(QObject *parent)
{
    const QString file = qEnvironmentVariable("VELTURINE_LATENCY_PROBE");
    return file.isEmpty() ? nullptr : new LatencyProbe(file, parent);
}

void LatencyProbe::tick()
{
    // restart() returns the milliseconds since the previous tick and begins the next gap: about 10
    // when idle, at least 250 across a 250 ms stall.
    m_longest = std::max(m_longest, m_sinceTick.restart());
    if (m_sinceWrite.elapsed() >= 1000) {
        m_sinceWrite.restart();
        write();
    }
}

void LatencyProbe::write() const
{
    QFile out(m_file);
    // If the file cannot be opened, this result is skipped; m_longest stays for the next write.
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write("longest-gap-ms " + QByteArray::number(m_longest) + '\n');
}

} // namespace velturine
