// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/save_worker.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

using namespace std::chrono_literals;
using velturine::SaveWorker;

namespace
{

// How long a save waits for the test to let it end before it gives up; only a
// faulty worker makes it wait that long.
constexpr auto kGiveUp = 5s;

// A save that ends once `release` is set, and gives `value`, or -1 when it
// was never let end.
SaveWorker<int>::Job heldSave(std::shared_future<void> release, int value)
{
    return [release, value] {
        return release.wait_for(kGiveUp) == std::future_status::ready ? value : -1;
    };
}

} // namespace

class SaveWorkerTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches results handed back out of order, twice, or lost when the
    // hand-back starts the next save, as the keepers' saves asked for
    // meanwhile do.
    void handsBackEachResultOnceInOrder()
    {
        std::vector<int> handed;
        SaveWorker<int> *self = nullptr;
        SaveWorker<int> worker([&](const int &result) {
            handed.push_back(result);
            if (result < 3)
                self->start([next = result + 1] { return next; });
        });
        self = &worker;
        worker.start([] { return 1; });
        QVERIFY(worker.running());
        worker.wait();
        QVERIFY(!worker.running());
        QCoreApplication::processEvents();
        QCOMPARE(handed, (std::vector<int>{1, 2, 3}));
    }

    // Catches a wait that blocks this thread's events: the save here ends
    // only once this thread's timer lets it.
    void waitingKeepsThisThreadsEventsGoing()
    {
        std::vector<int> handed;
        SaveWorker<int> worker([&](const int &result) { handed.push_back(result); });
        std::promise<void> release;
        worker.start(heldSave(release.get_future().share(), 7));
        QTimer::singleShot(0, [&] { release.set_value(); });
        worker.wait();
        QCOMPARE(handed, std::vector<int>{7});
    }

    // Catches the word of a save whose result finish() handed back already
    // taken for the next save's: it would wait for that save on this thread
    // and hand back its result early, or twice.
    void aSaveFinishedHereIsNotHandedBackAgain()
    {
        std::vector<int> handed;
        SaveWorker<int> worker([&](const int &result) { handed.push_back(result); });
        worker.start([] { return 1; });
        worker.finish();
        QCOMPARE(handed, std::vector<int>{1});

        std::promise<void> release;
        worker.start(heldSave(release.get_future().share(), 2));
        // The first save's word arrives now, while the second runs.
        QCoreApplication::processEvents();
        QCOMPARE(handed, std::vector<int>{1});
        QVERIFY(worker.running());
        release.set_value();
        worker.wait();
        QCOMPARE(handed, (std::vector<int>{1, 2}));
    }

    // Catches a worker that goes while its save runs, and the save's word
    // reaching it once gone.
    void aWorkerGoneWaitsForItsSaveAndHearsNothingMore()
    {
        bool handed = false;
        std::atomic<bool> saved = false;
        std::promise<void> release;
        {
            SaveWorker<int> worker([&](const int &) { handed = true; });
            worker.start([&saved, save = heldSave(release.get_future().share(), 3)] {
                const int result = save();
                saved = true;
                return result;
            });
            release.set_value();
        }
        QVERIFY(saved);
        QCoreApplication::processEvents();
        QVERIFY(!handed);
    }
};

QTEST_GUILESS_MAIN(SaveWorkerTest)
#include "save_worker_test.moc"
