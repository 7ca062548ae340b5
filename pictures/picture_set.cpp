// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_set.h"

#include "common/errors.h"
#include "file_names.h"
#include "folder_scan.h"
#include "picture_decoder.h"
#include "worker_thread.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velturine
{

namespace
{

/// What a damaged shipped set or picture is reported as.
std::string readError()
{
    return QCoreApplication::translate("PictureSets", "Failed to read ImageList data from stream")
        .toStdString();
}
constexpr QSize kStandardSize(PictureSet::kPictureWidth, PictureSet::kPictureHeight);
constexpr QSize kDoubleSize = PictureSet::kDenseSize;

// The size a PNG file declares in its header, or an empty size when the file
// does not begin like a PNG. Only the first 24 bytes are read, straight from
// the file: the check at start-up reads no more of the pictures than that, and
// none of them stays in the program's memory.
QSize pngHeaderSize(int folder, const char *name)
{
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    static constexpr std::size_t kHeaderBytes =
        24; // signature, IHDR length and type, width, height
    const int fd = folder < 0 ? -1 : ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::array<unsigned char, kHeaderBytes> header{};
    std::size_t got = 0;
    while (got < kHeaderBytes) {
        const ssize_t n = ::read(fd, header.data() + got, kHeaderBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != kHeaderBytes || std::memcmp(header.data(), kSignature, sizeof kSignature - 1) != 0)
        return {};
    const auto bigEndian = [&header](std::size_t at) {
        quint32 value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = (value << 8) | header[at + i];
        return value;
    };
    const quint32 width = bigEndian(16);
    const quint32 height = bigEndian(20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return {};
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

/// A shipped set's folder, opened once: its numbered files are found by name
/// within it, as `NN.png`, and their paths are the folder's own followed by
/// the name, as QDir::filePath() makes them.
class NumberedFolder
{
  public:
    explicit NumberedFolder(const QString &folder)
        : m_prefix(QDir(folder).filePath(QStringLiteral("00.png")).chopped(6)),
          m_fd(::open(
              QFile::encodeName(m_prefix.isEmpty() ? QStringLiteral(".") : m_prefix).constData(),
              O_PATH | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~NumberedFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    NumberedFolder(const NumberedFolder &) = delete;
    NumberedFolder &operator=(const NumberedFolder &) = delete;

    QString path(const std::string &name) const
    {
        // The numbered names are ASCII: written in place after the prefix.
        QString path(m_prefix.size() + static_cast<qsizetype>(name.size()), Qt::Uninitialized);
        QChar *out = std::copy(m_prefix.cbegin(), m_prefix.cend(), path.data());
        std::transform(name.cbegin(), name.cend(), out, [](char c) { return QLatin1Char(c); });
        return path;
    }
    QSize pngSize(const std::string &name) const { return pngHeaderSize(m_fd, name.c_str()); }
    bool exists(const std::string &name) const
    {
        struct stat status;
        return m_fd >= 0 && ::fstatat(m_fd, name.c_str(), &status, 0) == 0;
    }

  private:
    QString m_prefix;
    int m_fd;
};

bool within(QSize size, QSize bound)
{
    return size.width() <= bound.width() && size.height() <= bound.height();
}

// The names as UTF-8, as the catalogues look them up.
QList<QByteArray> readNames(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("names.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QByteArray> names = file.readAll().split('\n');
    for (QByteArray &name : names)
        name = name.trimmed();
    return names;
}

} // namespace

PictureSize::PictureSize(Density density)
    : pixels(density == Density::Double ? kDoubleSize : kStandardSize),
      ratio(density == Density::Double ? 2.0 : 1.0)
{
}

QString shippedPictureSets()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(VELTURINE_PICTURES_FROM_EXECUTABLE));
}

QString ownPictureSet()
{
    return shippedPictureSets() + QStringLiteral("/photos");
}

// The decoded pictures, shared with the decoding threads that fill them.
class PictureSet::Cache
{
  public:
    Cache(std::vector<Source> sources, OnDamage onDamage, const char *format)
        : m_sources(std::move(sources)), m_onDamage(onDamage),
          m_format(format ? QByteArray(format) : QByteArray()), m_slots(m_sources.size()),
          m_serial(nextSerial())
    {
    }

    int count() const { return static_cast<int>(m_sources.size()); }
    const Source &source(int index) const { return m_sources[static_cast<std::size_t>(index)]; }
    OnDamage onDamage() const { return m_onDamage; }
    quint64 serial() const { return m_serial; }

    /// Counts a decoding thread more as working for the set, unless `most`
    /// do already or nothing waits to be decoded; whether it counted one.
    bool addWorker(unsigned most)
    {
        std::lock_guard lock(m_mutex);
        if (m_workers >= most || m_queue.size() <= m_workers || m_stopped)
            return false;
        ++m_workers;
        return true;
    }
    /// A decoding thread has done its job for the set.
    void removeWorker()
    {
        std::lock_guard lock(m_mutex);
        --m_workers;
    }

    /// The picture, decoded by this thread unless a decoding thread has
    /// begun it; then it waits for that one. A null image when unreadable.
    QImage get(int index, PictureSize size)
    {
        std::unique_lock lock(m_mutex);
        Slot &slot = slotFor(index, size);
        m_changed.wait(lock, [&slot] { return slot.status != Status::Pending; });
        if (slot.status == Status::Unread) {
            slot.status = Status::Pending;
            lock.unlock();
            const QImage image = decode(index, size);
            lock.lock();
            store(slot, image);
        }
        return slot.image;
    }

    Status status(int index, PictureSize size) const
    {
        std::lock_guard lock(m_mutex);
        const Slot *slot = slotOf(index, size);
        return slot ? slot->status : Status::Unread;
    }

    QImage decoded(int index, PictureSize size) const
    {
        std::lock_guard lock(m_mutex);
        const Slot *slot = slotOf(index, size);
        return slot && slot->status == Status::Ready ? slot->image : QImage();
    }

    /// Replaces the queue; true when there is something to decode.
    bool request(const std::vector<int> &indexes, PictureSize size)
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        for (const int index : indexes)
            if (index >= 0 && index < count() && status(slotOf(index, size)) == Status::Unread)
                m_queue.push_back({index, size});
        forgetBeyondHeld(indexes, size);
        return !m_queue.empty();
    }

    void setHandler(DecodedHandler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(handler);
    }

    /// Takes the next picture to decode off the queue, marking it pending.
    std::optional<std::pair<int, PictureSize>> next()
    {
        std::lock_guard lock(m_mutex);
        while (!m_queue.empty() && !m_stopped) {
            const auto job = m_queue.front();
            m_queue.pop_front();
            Slot &slot = slotFor(job.first, job.second);
            if (slot.status == Status::Unread) {
                slot.status = Status::Pending;
                return job;
            }
        }
        return std::nullopt;
    }

    /// Decodes a picture next() gave, and tells the handler.
    void decodeNext(int index, PictureSize size)
    {
        const QImage image = decode(index, size);
        std::lock_guard lock(m_mutex);
        Slot &slot = slotFor(index, size);
        if (m_stopped) {
            // Given up: the picture is not known to be unreadable.
            slot.status = Status::Unread;
            m_changed.notify_all();
            return;
        }
        store(slot, image);
        // Told under the lock, so that a set being destroyed is never told.
        if (m_handler)
            m_handler(index, size, !image.isNull());
    }

    /// Cancels the decodes: the one running stops at its next read, and the
    /// handler is told nothing more.
    void stop()
    {
        m_cancelled = true;
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_handler = nullptr;
    }

  private:
    struct Slot {
        Status status = Status::Unread;
        QImage image;
    };

    static quint64 nextSerial()
    {
        static std::atomic<quint64> serial = 0;
        return ++serial;
    }

    // The sizes of one picture held, each in a slot that stays where it is
    // while others come and go.
    struct Sized {
        PictureSize size;
        Slot slot;
    };
    using Sizes = std::list<Sized>;

    static Status status(const Slot *slot) { return slot ? slot->status : Status::Unread; }

    // Called with the lock held: the picture's slot of `size`, or none.
    const Slot *slotOf(int index, PictureSize size) const
    {
        const Sizes &sizes = m_slots[static_cast<std::size_t>(index)];
        const auto found = std::find_if(sizes.begin(), sizes.end(),
                                        [&size](const Sized &sized) { return sized.size == size; });
        return found == sizes.end() ? nullptr : &found->slot;
    }

    // Called with the lock held: the picture's slot of `size`, made when
    // there is none. Beyond kSizesHeld sizes, the oldest one decoded or
    // found unreadable makes way (a tile showing it keeps its own copy).
    Slot &slotFor(int index, PictureSize size)
    {
        Sizes &sizes = m_slots[static_cast<std::size_t>(index)];
        const auto found = std::find_if(sizes.begin(), sizes.end(),
                                        [&size](const Sized &sized) { return sized.size == size; });
        if (found != sizes.end())
            return found->slot;
        if (static_cast<int>(sizes.size()) >= kSizesHeld) {
            const auto old = std::find_if(sizes.begin(), sizes.end(), [](const Sized &sized) {
                return sized.slot.status != Status::Pending;
            });
            if (old != sizes.end())
                sizes.erase(old);
        }
        return sizes.emplace_back(Sized{size, Slot{}}).slot;
    }

    // Called with the lock held.
    void store(Slot &slot, const QImage &image)
    {
        slot.image = image;
        slot.status = image.isNull() ? Status::Unreadable : Status::Ready;
        m_changed.notify_all();
    }

    // Called with the lock held: beyond kMaxHeld decoded pictures, those not
    // asked for now are let go (a tile showing one keeps its own copy).
    void forgetBeyondHeld(const std::vector<int> &kept, PictureSize size)
    {
        int held = 0;
        for (const Sizes &sizes : m_slots)
            for (const Sized &sized : sizes)
                held += sized.slot.status == Status::Ready ? 1 : 0;
        for (std::size_t i = 0; i < m_slots.size() && held > kMaxHeld; ++i)
            for (Sized &sized : m_slots[i]) {
                const bool wanted =
                    sized.size == size &&
                    std::find(kept.begin(), kept.end(), static_cast<int>(i)) != kept.end();
                if (sized.slot.status == Status::Ready && !wanted) {
                    sized.slot = Slot{};
                    --held;
                }
            }
    }

    // The best file for `size`: the smallest that is at least as large, or
    // else the largest there is.
    const QString &fileFor(const Source &from, QSize size) const
    {
        if (within(size, kStandardSize))
            return from.standard;
        if (within(size, kDoubleSize) || from.large.isEmpty())
            return from.dense;
        return from.large;
    }

    QImage decode(int index, PictureSize size) const
    {
        const Source &from = source(index);
        QImage image = PictureDecoder::decodeCover(fileFor(from, size.pixels), size.pixels,
                                                   m_format.isEmpty() ? nullptr : m_format.data(),
                                                   &m_cancelled);
        if (size.ratio != 1.0 && !image.isNull())
            image.setDevicePixelRatio(size.ratio);
        return image;
    }

    const std::vector<Source> m_sources;
    const OnDamage m_onDamage;
    const QByteArray m_format;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Sizes> m_slots;
    std::deque<std::pair<int, PictureSize>> m_queue;
    DecodedHandler m_handler;
    bool m_stopped = false;
    // The decoding threads with a job for this set, waiting or running.
    unsigned m_workers = 0;
    // Read by the decoder at every read of a file; set when the set goes.
    std::atomic<bool> m_cancelled = false;
    const quint64 m_serial;
};

namespace
{

// The threads that decode in the background for every set: a few, so that a
// deal's pictures come in parallel, and no more, so that the window's thread
// keeps a core. A decode still running when the program ends is abandoned
// (backgroundDecodingSettles() says whether it is safe to return from main).
WorkerThread s_decoder(PictureSet::kDecodingThreads);

} // namespace

// Queues `cache` for its next pictures, one job a picture, on as many threads
// as are free for it: each job decodes one picture, then the set queues again
// behind the other sets' jobs.
void PictureSet::decodeInTurn(const std::shared_ptr<Cache> &cache)
{
    while (cache->addWorker(s_decoder.threads())) {
        s_decoder.post([weak = std::weak_ptr<Cache>(cache)] {
            const std::shared_ptr<Cache> set = weak.lock();
            if (!set)
                return;
            if (const auto job = set->next())
                set->decodeNext(job->first, job->second);
            set->removeWorker();
            // What was requested meanwhile, while this thread was counted.
            decodeInTurn(set);
        });
    }
}

PictureSet::PictureSet(std::vector<Source> sources, OnDamage onDamage, const char *format)
    : m_cache(std::make_shared<Cache>(std::move(sources), onDamage, format))
{
}

PictureSet::~PictureSet()
{
    stop();
}

PictureSet::PictureSet(PictureSet &&) noexcept = default;

PictureSet &PictureSet::operator=(PictureSet &&other) noexcept
{
    if (this != &other) {
        stop();
        m_cache = std::move(other.m_cache);
    }
    return *this;
}

void PictureSet::stop()
{
    if (m_cache)
        m_cache->stop();
}

PictureSet PictureSet::openShipped(const QString &folder, int requiredCount)
{
    const NumberedFolder dir(folder);
    std::vector<Source> sources;
    for (int i = 0; requiredCount == 0 || i < requiredCount; ++i) {
        const std::string number =
            i < 10 ? std::string{'0', static_cast<char>('0' + i)} : std::to_string(i);
        const std::string standard = number + ".png";
        const std::string dense = number + "@2x.png";
        const std::string large = number + "@4x.png";
        if (requiredCount == 0 && !dir.exists(standard))
            break;
        // Headers only: the sizes say the files are the set's pictures, and
        // the pixels wait until a tile shows them.
        if (dir.pngSize(standard) != kStandardSize || dir.pngSize(dense) != kDoubleSize)
            throw Error(readError());
        Source source{dir.path(standard), dir.path(dense), QString(), dir.path(large)};
        // The large pictures are for large tiles, in sets that have them.
        const QSize largeSize = dir.pngSize(large);
        if (largeSize.isEmpty() && !dir.exists(large))
            source.large.clear();
        else if (largeSize != kLargeSize)
            throw Error(readError());
        sources.push_back(std::move(source));
    }
    if (static_cast<int>(sources.size()) < kMinimumCount)
        throw Error(readError());

    // The shipped sets' names are in the game's catalogues, in the context
    // "PictureNames" (gathered from the names.txt files at build time).
    const QList<QByteArray> names = readNames(folder);
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i].name =
            static_cast<qsizetype>(i) < names.size() && !names[static_cast<qsizetype>(i)].isEmpty()
                ? QCoreApplication::translate("PictureNames",
                                              names[static_cast<qsizetype>(i)].constData())
                //: A picture of a shipped set without a name; %1 is its number.
                : QCoreApplication::translate("PictureNames", "Picture %1").arg(i);
    return PictureSet(std::move(sources), OnDamage::Fail, "png");
}

PictureSet PictureSet::openFolder(const QString &folder)
{
    return openFiles(folder, FolderScan::pictures(folder));
}

PictureSet PictureSet::openFiles(const QString &folder, const QStringList &files)
{
    if (files.size() < kMinimumCount)
        throw Error(
            QCoreApplication::translate("PictureSets", "The folder %1 needs at least %2 pictures")
                .arg(FileNames::shown(folder))
                .arg(kMinimumCount)
                .toStdString());
    std::vector<Source> sources;
    sources.reserve(static_cast<std::size_t>(files.size()));
    for (const QString &file : files)
        sources.push_back(
            Source{file, file, FileNames::shown(QFileInfo(file).completeBaseName()), QString()});
    return PictureSet(std::move(sources), OnDamage::Drop);
}

int PictureSet::count() const
{
    return m_cache->count();
}

QString PictureSet::name(int index) const
{
    if (index < 0 || index >= count())
        throw Error("Picture index " + std::to_string(index) + " is out of range");
    return m_cache->source(index).name;
}

QImage PictureSet::picture(int index, PictureSize size) const
{
    if (index < 0 || index >= count())
        throw Error("Picture index " + std::to_string(index) + " is out of range");
    QImage image = m_cache->get(index, size);
    if (image.isNull())
        throw Error(readError());
    return image;
}

bool PictureSet::isDecoded(int index, PictureSize size) const
{
    return status(index, size) == Status::Ready;
}

bool PictureSet::decodesInBackground() const
{
    return m_cache->onDamage() == OnDamage::Drop;
}

PictureSet::Status PictureSet::status(int index, PictureSize size) const
{
    if (index < 0 || index >= count())
        return Status::Unread;
    return m_cache->status(index, size);
}

QImage PictureSet::decoded(int index, PictureSize size) const
{
    if (index < 0 || index >= count())
        return {};
    return m_cache->decoded(index, size);
}

void PictureSet::request(const std::vector<int> &indexes, PictureSize size)
{
    if (m_cache->request(indexes, size))
        decodeInTurn(m_cache);
}

void PictureSet::setDecodedHandler(DecodedHandler handler)
{
    m_cache->setHandler(std::move(handler));
}

quint64 PictureSet::serial() const
{
    return m_cache->serial();
}

bool PictureSet::backgroundDecodingSettles(std::chrono::milliseconds limit)
{
    return s_decoder.settles(limit, WorkerThread::Until::JobDone);
}

} // namespace velturine
