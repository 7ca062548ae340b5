// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_timer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QThread>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using velturine::WindowTimer;

class WindowTimerTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches QTimer::start() on a running timer, which would restart its period.
    void enablingARunningTimerKeepsItsDeadline()
    {
        QElapsedTimer clock;
        qint64 tickAt = -1;
        WindowTimer timer(
            QStringLiteral("t"), 400ms, [&] { tickAt = tickAt < 0 ? clock.elapsed() : tickAt; },
            nullptr);
        QCOMPARE(timer.qTimer().timerType(), Qt::PreciseTimer);
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(250);
        QVERIFY(timer.enabled());
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
        // Restarted, the tick would come at 650 ms.
        QVERIFY2(tickAt >= 390 && tickAt < 600, qPrintable(QString::number(tickAt)));
    }

    // Catches a disabled timer that still delivers a tick.
    void disablingStopsAtOnce()
    {
        int ticks = 0;
        WindowTimer timer(
            QStringLiteral("t"), 50ms, [&] { ++ticks; }, nullptr);
        timer.setEnabled(true);
        QTest::qWait(20);
        timer.setEnabled(false);
        QVERIFY(!timer.enabled());
        QTest::qWait(150);
        QCOMPARE(ticks, 0);
    }

    // Catches a tick delivered after another handler disabled the timer while
    // both were due in the same pass of the event loop.
    void aTimerDisabledByAnEarlierTickOfTheSamePassStaysSilent()
    {
        int secondTicks = 0;
        WindowTimer second(
            QStringLiteral("second"), 60ms, [&] { ++secondTicks; }, nullptr);
        WindowTimer first(
            QStringLiteral("first"), 50ms, [&] { second.setEnabled(false); }, nullptr);
        first.setEnabled(true);
        second.setEnabled(true);
        QThread::msleep(100); // both fall due while the loop is busy
        QTest::qWait(150);
        QCOMPARE(secondTicks, 0);
    }

    // Catches a burst of ticks after the event loop was held up.
    void missedTicksMergeIntoOne()
    {
        int ticks = 0;
        WindowTimer timer(
            QStringLiteral("t"), 50ms, [&] { ++ticks; }, nullptr);
        timer.setEnabled(true);
        QThread::msleep(300);
        QTest::qWait(30);
        QCOMPARE(ticks, 1);
    }

    // Catches the Qt default of never re-entering a timer that is delivering
    // its own timeout: a handler waiting in a modal dialog must be ticked again.
    void aHandlerWaitingInANestedLoopIsTickedAgain()
    {
        int ticks = 0;
        int nested = 0;
        int depth = 0;
        std::unique_ptr<WindowTimer> timer;
        timer = std::make_unique<WindowTimer>(
            QStringLiteral("t"), 100ms,
            [&] {
                ++ticks;
                if (depth > 0) {
                    ++nested;
                    return;
                }
                ++depth;
                QEventLoop loop; // as QDialog::exec() does
                QTimer::singleShot(550, &loop, &QEventLoop::quit);
                loop.exec();
                --depth;
                timer->setEnabled(false);
            },
            nullptr);
        timer->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->enabled(), 3000);
        QVERIFY2(nested >= 3, qPrintable(QString::number(nested)));
    }

    // Catches a stale tick left over from before a disable: enabling again
    // starts a full fresh period.
    void enablingAgainStartsAFreshPeriod()
    {
        QElapsedTimer clock;
        qint64 tickAt = -1;
        WindowTimer timer(
            QStringLiteral("t"), 300ms, [&] { tickAt = tickAt < 0 ? clock.elapsed() : tickAt; },
            nullptr);
        timer.setEnabled(true);
        QTest::qWait(200);
        timer.setEnabled(false);
        clock.start();
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
        QVERIFY2(tickAt >= 290, qPrintable(QString::number(tickAt)));
    }

    // Catches a pause that loses or restarts the part of the period that was
    // left, ticks while paused, or a resumed timer that does not tick on.
    void aPausedTimerGoesOnWithTheTimeItHadLeft()
    {
        QElapsedTimer clock;
        QList<qint64> ticks;
        WindowTimer timer(
            QStringLiteral("t"), 400ms, [&] { ticks << clock.elapsed(); }, nullptr);
        timer.setEnabled(true);
        QTest::qWait(250); // about 150 ms left
        timer.pause();
        QVERIFY(!timer.enabled());
        QTest::qWait(500);
        QVERIFY(ticks.isEmpty());
        clock.start();
        timer.resume();
        QVERIFY(timer.enabled());
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 3000);
        QVERIFY2(ticks[0] >= 100 && ticks[0] < 350, qPrintable(QString::number(ticks[0])));
        QVERIFY2(ticks[1] - ticks[0] >= 350, qPrintable(QString::number(ticks[1] - ticks[0])));

        timer.pause();
        timer.setEnabled(false);
        timer.resume(); // the pause was forgotten: the timer stays stopped
        QVERIFY(!timer.enabled());
    }
};

QTEST_GUILESS_MAIN(WindowTimerTest)
#include "window_timer_test.moc"
