// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded on several threads at once: the threads run side by side,
// and the decodes share one bound on the memory they take.
#include "picture_files.h"
#include "pictures/decode_budget.h"
#include "pictures/picture_decoder.h"
#include "pictures/picture_set.h"
#include "pictures/worker_thread.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using velturine::DecodeBudget;
using velturine::Density;
using velturine::PictureSet;

namespace
{

// Posted jobs that run side by side: each waits until all have begun.
velturine::WorkerThread s_workers(3);

} // namespace

class ParallelDecodingTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a pool that runs its jobs one at a time, or more threads than
    // it was given or the machine has.
    void theThreadsRunTheirJobsSideBySide()
    {
        const unsigned threads = s_workers.threads();
        QCOMPARE(threads, std::clamp(std::thread::hardware_concurrency(), 1u, 3u));
        std::mutex mutex;
        std::condition_variable allBegun;
        unsigned begun = 0;
        std::atomic<unsigned> together = 0;
        for (unsigned i = 0; i < threads; ++i)
            s_workers.post([&] {
                std::unique_lock lock(mutex);
                ++begun;
                allBegun.notify_all();
                // A bound for the failure only: one thread would wait here for ever.
                if (allBegun.wait_for(lock, std::chrono::seconds(20),
                                      [&] { return begun == threads; }))
                    ++together;
            });
        QVERIFY(
            s_workers.settles(std::chrono::seconds(30), velturine::WorkerThread::Until::AllDone));
        QCOMPARE(together.load(), threads);
    }

    void sharesFitOrWait_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("asked");
        QTest::addColumn<bool>("fits");
        QTest::newRow("beside a share, within the budget") << qint64(60) << qint64(40) << true;
        QTest::newRow("beside a share, beyond the budget") << qint64(60) << qint64(41) << false;
        QTest::newRow("alone, the whole budget") << qint64(0) << qint64(100) << true;
        QTest::newRow("alone, beyond the budget") << qint64(0) << qint64(500) << true;
    }

    // Catches decodes at once that together take more than the budget, and
    // a decode larger than what is left that never gets to run.
    void sharesFitOrWait()
    {
        QFETCH(qint64, held);
        QFETCH(qint64, asked);
        QFETCH(bool, fits);
        DecodeBudget budget(100);
        std::optional<DecodeBudget::Share> first;
        if (held > 0)
            first = budget.take(held);
        // Cancelled from the start: a share that does not fit is not taken.
        const std::atomic<bool> cancelled = true;
        std::optional<DecodeBudget::Share> second = budget.take(asked, &cancelled);
        QCOMPARE(second.has_value(), fits);
        QCOMPARE(budget.inUse(), held + (fits ? asked : 0));
        QCOMPARE(budget.waiting(), 0);
        if (fits)
            return;
        // Without the cancel it waits for the first to be given back.
        std::optional<qint64> inUseWhenTaken;
        std::thread waiter([&] {
            const auto share = budget.take(asked);
            inUseWhenTaken = budget.inUse();
        });
        QTRY_COMPARE(budget.waiting(), 1);
        QCOMPARE(budget.inUse(), held);
        first.reset();
        waiter.join();
        QCOMPARE(inUseWhenTaken, std::optional<qint64>(asked));
        QCOMPARE(budget.inUse(), qint64(0));
    }

    // Catches a player's picture decoded beside others without taking its
    // share of the program's one budget.
    void aPlayersPictureWaitsForItsShareOfTheBudget()
    {
        QTemporaryDir dir;
        QVERIFY(picturefiles::writePlayerSet(dir.path(), 8));
        PictureSet set = PictureSet::openFolder(dir.path());
        DecodeBudget &shared = DecodeBudget::shared();
        QTRY_COMPARE(shared.inUse(), qint64(0));
        {
            // Another decode holds the whole budget.
            const auto all = shared.take(velturine::PictureDecoder::kMaxDecodedBytes);
            QVERIFY(all);
            set.request({0, 1, 2}, Density::Standard);
            QTRY_VERIFY(shared.waiting() >= 1);
            for (int i = 0; i < 3; ++i)
                QVERIFY(!set.isDecoded(i, Density::Standard));
        }
        for (int i = 0; i < 3; ++i)
            QTRY_VERIFY(set.isDecoded(i, Density::Standard));
        QTRY_COMPARE(shared.inUse(), qint64(0));
    }
};

QTEST_MAIN(ParallelDecodingTest)
#include "parallel_decoding_test.moc"
