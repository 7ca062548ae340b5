// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>

class QTimer;

namespace velturine
{

/// Measures how long the window's thread leaves its event loop unattended: a
/// timer asks to run every 10 ms, and the longest gap between two of its runs
/// is the longest the window could not answer a click or repaint. For the
/// tests, which turn it on with VELTURINE_LATENCY_PROBE naming a file that
/// does not exist yet; it makes the file and writes "longest-gap-ms <n>" there
/// every second and when it is destroyed. A name that exists already, or that
/// cannot be made, leaves the probe idle. Built only into test builds.
class LatencyProbe : public QObject
{
    Q_OBJECT

  public:
    /// A probe writing to `file`, started at once.
    explicit LatencyProbe(const QString &file, QObject *parent = nullptr);
    /// Whether the probe has its file and measures.
    bool measuring() const { return m_fd >= 0; }
    ~LatencyProbe() override;

    /// A probe when the environment asks for one, else none.
    static LatencyProbe *fromEnvironment(QObject *parent);

  private:
    void tick();
    void write() const;

    int m_fd = -1;
    QTimer *m_timer = nullptr;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceWrite;
    qint64 m_longest = 0;
};

} // namespace velturine
