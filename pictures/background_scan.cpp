// SPDX-License-Identifier: GPL-3.0-or-later
#include "background_scan.h"

#include "file_names.h"
#include "folder_scan.h"
#include "worker_thread.h"

#include <QDateTime>
#include <QFileInfo>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace velturine
{

namespace
{

// The scanning thread: one for the program, fed whole scans.
WorkerThread s_scanner;

// When a folder's listing last changed: a picture added, removed or renamed.
qint64 stampOf(const QString &folder)
{
    // By the name's bytes, which need not be UTF-8.
    struct stat status = {};
    if (::stat(FileNames::toBytes(folder).constData(), &status) != 0)
        return 0;
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
}

} // namespace

// What one menu's scans share with the scanning thread: the counts so far
// and the handler of the scan in progress.
class BackgroundScan::State
{
  public:
    struct Counted {
        qint64 stamp = 0;
        QStringList pictures;
    };

    /// Starts a new scan; the one before, if any, stops at its next folder.
    quint64 begin(Handler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
        return ++m_scan;
    }

    bool current(quint64 scan) const
    {
        std::lock_guard lock(m_mutex);
        return scan == m_scan;
    }

    void tell(quint64 scan, const std::vector<PictureCatalog::Entry> &sets, bool done)
    {
        // Told under the lock, so that a menu being destroyed is never told.
        std::lock_guard lock(m_mutex);
        if (scan == m_scan && m_handler)
            m_handler(sets, done);
    }

    std::optional<Counted> known(const QString &folder, qint64 stamp) const
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_counted.find(folder);
        if (found == m_counted.end() || found->second.stamp != stamp)
            return std::nullopt;
        return found->second;
    }

    void remember(const QString &folder, Counted counted)
    {
        std::lock_guard lock(m_mutex);
        m_counted[folder] = std::move(counted);
    }

    void cancel()
    {
        std::lock_guard lock(m_mutex);
        ++m_scan;
        m_handler = nullptr;
    }

  private:
    mutable std::mutex m_mutex;
    Handler m_handler;
    quint64 m_scan = 0;
    std::map<QString, Counted> m_counted;
};

BackgroundScan::BackgroundScan() : m_state(std::make_shared<State>()) {}

BackgroundScan::~BackgroundScan()
{
    m_state->cancel();
}

void BackgroundScan::start(const PictureCatalog &catalog, Handler handler,
                           const QString &onlyFolder)
{
    const quint64 scan = m_state->begin(std::move(handler));
    s_scanner.post([state = m_state, scan, catalog, onlyFolder] {
        std::vector<PictureCatalog::Entry> sets;
        if (onlyFolder.isEmpty()) {
            sets = catalog.playerFolders();
        } else if (FileNames::isFolder(onlyFolder)) {
            sets.push_back(catalog.folderEntry(onlyFolder));
        }
        // What is known already comes at once; the rest as it is counted.
        std::vector<std::size_t> toCount;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (const auto known = state->known(sets[i].folder, stampOf(sets[i].folder))) {
                sets[i].pictureCount = static_cast<int>(known->pictures.size());
                sets[i].pictures = known->pictures;
            } else {
                toCount.push_back(i);
            }
        }
        state->tell(scan, sets, toCount.empty());
        // Counts are told a few times a second at most: each telling refills a menu.
        auto told = std::chrono::steady_clock::now();
        for (std::size_t n = 0; n < toCount.size(); ++n) {
            if (!state->current(scan))
                return;
            PictureCatalog::Entry &set = sets[toCount[n]];
            const qint64 stamp = stampOf(set.folder);
            set.pictures = FolderScan::pictures(set.folder);
            set.pictureCount = static_cast<int>(set.pictures.size());
            state->remember(set.folder, State::Counted{stamp, set.pictures});
            const bool done = n + 1 == toCount.size();
            if (done || std::chrono::steady_clock::now() - told > std::chrono::milliseconds(300)) {
                state->tell(scan, sets, done);
                told = std::chrono::steady_clock::now();
            }
        }
    });
}

bool BackgroundScan::settles(std::chrono::milliseconds limit)
{
    return s_scanner.settles(limit, WorkerThread::Until::AllDone);
}

} // namespace velturine
