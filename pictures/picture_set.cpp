// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_set.h"

#include "common/errors.h"
#include "folder_scan.h"
#include "picture_decoder.h"

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace velturine
{

namespace
{

constexpr char kReadError[] = "Failed to read ImageList data from stream";
constexpr QSize kStandardSize(PictureSet::kPictureWidth, PictureSet::kPictureHeight);
constexpr QSize kDoubleSize(2 * PictureSet::kPictureWidth, 2 * PictureSet::kPictureHeight);

// The size a PNG file declares in its header, or an empty size when the file
// does not begin like a PNG. Only the first 24 bytes are read, straight from
// the file: the check at start-up reads no more of the pictures than that, and
// none of them stays in the program's memory.
QSize pngHeaderSize(const QString &path)
{
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    static constexpr std::size_t kHeaderBytes = 24; // signature, IHDR length and type, width, height
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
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

std::size_t densitySlot(Density density)
{
    return density == Density::Double ? 1 : 0;
}

// Tells an unreadable picture from its neighbours: hues a golden angle apart.
QImage placeholder(int index, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 137) % 360, 110, 150));
    return image;
}

QStringList readNames(const QString &folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("names.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    for (const QByteArray &line : file.readAll().split('\n'))
        names << QString::fromUtf8(line).trimmed();
    return names;
}

} // namespace

QString shippedPictureSets()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(VELTURINE_PICTURES_FROM_EXECUTABLE));
}

QString ownPictureSet()
{
    return shippedPictureSets() + QStringLiteral("/photos");
}

// The decoded pictures, shared with the background threads that fill them.
class PictureSet::Cache
{
  public:
    Cache(std::vector<Source> sources, OnDamage onDamage, const char *format)
        : m_sources(std::move(sources)), m_onDamage(onDamage),
          m_format(format ? QByteArray(format) : QByteArray()), m_slots(m_sources.size())
    {
    }

    int count() const { return static_cast<int>(m_sources.size()); }
    const Source &source(int index) const { return m_sources[static_cast<std::size_t>(index)]; }
    OnDamage onDamage() const { return m_onDamage; }

    /// The picture, decoded by this thread unless another one has begun it;
    /// then it waits for that one when `wait`, and returns a null image when not.
    QImage get(int index, Density density, bool wait)
    {
        std::unique_lock lock(m_mutex);
        Slot &slot = m_slots[static_cast<std::size_t>(index)][densitySlot(density)];
        if (wait)
            m_decoded.wait(lock, [&slot] { return slot.stage != Stage::Reading; });
        else if (slot.stage != Stage::Unread)
            return {};
        if (slot.stage == Stage::Read)
            return slot.image;
        slot.stage = Stage::Reading;
        lock.unlock();
        const QImage image = decode(index, density);
        lock.lock();
        slot.image = image;
        slot.stage = Stage::Read;
        m_decoded.notify_all();
        return image;
    }

    bool isDecoded(int index, Density density) const
    {
        std::lock_guard lock(m_mutex);
        return m_slots[static_cast<std::size_t>(index)][densitySlot(density)].stage == Stage::Read;
    }

    std::atomic<bool> stopped = false;

  private:
    enum class Stage { Unread, Reading, Read };
    struct Slot {
        Stage stage = Stage::Unread;
        QImage image;
    };

    QImage decode(int index, Density density) const
    {
        const Source &from = source(index);
        const bool dense = density == Density::Double;
        const QSize size = dense ? kDoubleSize : kStandardSize;
        QImage image = PictureDecoder::decodeCover(dense ? from.dense : from.standard, size,
                                                   m_format.isEmpty() ? nullptr : m_format.data());
        if (image.isNull() && m_onDamage == OnDamage::Placeholder)
            image = placeholder(index, size);
        if (dense && !image.isNull())
            image.setDevicePixelRatio(2);
        return image;
    }

    const std::vector<Source> m_sources;
    const OnDamage m_onDamage;
    const QByteArray m_format;
    mutable std::mutex m_mutex;
    std::condition_variable m_decoded;
    std::vector<std::array<Slot, 2>> m_slots;
};

// The background threads of decodeAhead; destroying it drops what is queued
// and waits for the pictures being decoded.
class PictureSet::Prefetch
{
  public:
    explicit Prefetch(std::shared_ptr<Cache> cache) : m_cache(std::move(cache))
    {
        // One core stays free for the window, which may decode a picture itself.
        m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    }
    ~Prefetch()
    {
        m_cache->stopped = true;
        m_pool.clear();
        m_pool.waitForDone();
    }
    Prefetch(const Prefetch &) = delete;
    Prefetch &operator=(const Prefetch &) = delete;

    void start(Density density)
    {
        for (int i = 0; i < m_cache->count(); ++i)
            m_pool.start([cache = m_cache, i, density] {
                if (!cache->stopped)
                    cache->get(i, density, false);
            });
    }

  private:
    std::shared_ptr<Cache> m_cache;
    QThreadPool m_pool;
};

PictureSet::PictureSet(std::vector<Source> sources, OnDamage onDamage, const char *format)
    : m_cache(std::make_shared<Cache>(std::move(sources), onDamage, format))
{
}

PictureSet::~PictureSet() = default;
PictureSet::PictureSet(PictureSet &&) noexcept = default;
PictureSet &PictureSet::operator=(PictureSet &&) noexcept = default;

PictureSet PictureSet::openShipped(const QString &folder, int requiredCount)
{
    const QDir dir(folder);
    std::vector<Source> sources;
    for (int i = 0; requiredCount == 0 || i < requiredCount; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        Source source{dir.filePath(number + QStringLiteral(".png")),
                      dir.filePath(number + QStringLiteral("@2x.png")), QString()};
        if (requiredCount == 0 && !QFileInfo::exists(source.standard))
            break;
        // Headers only: the sizes say the files are the set's pictures, and
        // the pixels wait until a tile shows them.
        if (pngHeaderSize(source.standard) != kStandardSize ||
            pngHeaderSize(source.dense) != kDoubleSize)
            throw Error(kReadError);
        sources.push_back(std::move(source));
    }
    if (static_cast<int>(sources.size()) < kMinimumCount)
        throw Error(kReadError);

    const QStringList names = readNames(folder);
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i].name =
            static_cast<qsizetype>(i) < names.size() && !names[static_cast<qsizetype>(i)].isEmpty()
                ? names[static_cast<qsizetype>(i)]
                : QStringLiteral("Picture %1").arg(i);
    return PictureSet(std::move(sources), OnDamage::Fail, "png");
}

PictureSet PictureSet::openFolder(const QString &folder)
{
    const QStringList files = FolderScan::pictures(folder);
    if (files.size() < kMinimumCount)
        throw Error("The folder " + QDir::toNativeSeparators(folder).toStdString() +
                    " needs at least " + std::to_string(kMinimumCount) + " pictures");
    std::vector<Source> sources;
    sources.reserve(static_cast<std::size_t>(files.size()));
    for (const QString &file : files)
        sources.push_back(Source{file, file, QFileInfo(file).completeBaseName()});
    return PictureSet(std::move(sources), OnDamage::Placeholder);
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

QImage PictureSet::picture(int index, Density density) const
{
    if (index < 0 || index >= count())
        throw Error("Picture index " + std::to_string(index) + " is out of range");
    QImage image = m_cache->get(index, density, true);
    if (image.isNull())
        throw Error(kReadError);
    return image;
}

bool PictureSet::isDecoded(int index, Density density) const
{
    if (index < 0 || index >= count())
        return false;
    return m_cache->isDecoded(index, density);
}

void PictureSet::decodeAhead(Density density)
{
    if (!m_prefetch)
        m_prefetch = std::make_unique<Prefetch>(m_cache);
    m_prefetch->start(density);
}

} // namespace velturine
