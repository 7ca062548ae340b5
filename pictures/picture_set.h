// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace velturine
{

/// The folder of the picture sets shipped with the program: sets.txt, which
/// names them, and a folder for each. It is found from where the executable
/// is, as the program is installed and as it lies in the build tree.
QString shippedPictureSets();
/// The folder of the game's own set, "photos" among the shipped ones.
QString ownPictureSet();

/// Which of a picture's two renderings a tile of the opening size wants: one
/// image pixel per screen pixel, or twice as many in each direction for a
/// screen of higher density.
enum class Density { Standard, Double };

/// The size a picture is decoded at: its pixels, and the device pixel ratio
/// it is drawn at (the tile's size is pixels / ratio).
struct PictureSize {
    QSize pixels;
    double ratio = 1.0;

    PictureSize(QSize devicePixels, double devicePixelRatio = 1.0)
        : pixels(devicePixels), ratio(devicePixelRatio)
    {
    }
    /// The tile's 115x81, or 230x162 at device pixel ratio 2 for Double.
    PictureSize(Density density);

    friend bool operator==(const PictureSize &, const PictureSize &) = default;
};

/// One picture set: pictures in a fixed order, each with a short name. A
/// picture is decoded the first time it is asked for and then held; a picture
/// never asked for costs nothing. Every picture comes out at the size it is
/// asked for (the opening tile's 115x81 for Standard, 230x162 at device pixel
/// ratio 2 for Double), opaque, decoded from the file that fits that size best.
///
/// A player's pictures may be of any size and in any state, so they are
/// decoded on background threads when asked for with request(), and the
/// caller is told when each is ready or found unreadable. A few threads
/// (kDecodingThreads at most) serve every set, each decoding one picture at a
/// time; the decodes running at once share PictureDecoder's memory bound, so
/// together they take no more than one alone may. A set holds at most
/// kMaxHeld decoded pictures beyond those last requested. Nothing ever waits
/// for those threads but picture(), which the tests and the game's own sets use.
class PictureSet
{
  public:
    /// Width of every picture as a tile draws it.
    static constexpr int kPictureWidth = 115;
    /// Height of every picture as a tile draws it.
    static constexpr int kPictureHeight = 81;
    /// Number of pictures in the game's own set.
    static constexpr int kOwnCount = 60;
    /// The fewest pictures a set may have: seven are drawn for every deal, and
    /// an eighth keeps every position from being forced onto its old picture.
    static constexpr int kMinimumCount = 8;

    /// Decoded pictures a set keeps beyond those last requested.
    static constexpr int kMaxHeld = 48;
    /// The most threads that decode in the background, on a machine of as
    /// many cores or more.
    static constexpr unsigned kDecodingThreads = 4;

    /// What becomes of a picture whose file turns out unreadable when it is first shown.
    enum class OnDamage {
        Fail, ///< Error "Failed to read ImageList data from stream"
        Drop  ///< it is reported unreadable, for the caller to draw another
    };

    /// How far picture decoding has got with one picture at one density.
    enum class Status { Unread, Pending, Ready, Unreadable };

    /// Told, on a decoding thread, that picture `index` at `size` has
    /// been decoded (`readable`) or found unreadable.
    using DecodedHandler = std::function<void(int index, PictureSize size, bool readable)>;

    /// Where one picture comes from.
    struct Source {
        QString standard; ///< file read for Density::Standard and smaller
        QString dense;    ///< file read up to Density::Double (may be the same file)
        QString name;     ///< short name, said by a face-up tile
        QString large;    ///< file read for larger sizes, when there is one
    };
    /// The sizes of a shipped set's files: NN.png, NN@2x.png and NN@4x.png.
    static constexpr QSize kDenseSize{2 * kPictureWidth, 2 * kPictureHeight};
    static constexpr QSize kLargeSize{4 * kPictureWidth, 4 * kPictureHeight};
    /// The most sizes of one picture a set holds at once.
    static constexpr int kSizesHeld = 3;

    /// A set of `sources`, in order; nothing is read yet.
    PictureSet(std::vector<Source> sources, OnDamage onDamage, const char *format = nullptr);
    ~PictureSet();
    PictureSet(PictureSet &&) noexcept;
    PictureSet &operator=(PictureSet &&) noexcept;
    PictureSet(const PictureSet &) = delete;
    PictureSet &operator=(const PictureSet &) = delete;

    /// A set shipped with the program: `folder`/NN.png at 115x81 and NN@2x.png
    /// at 230x162 from 00 on, and NN@4x.png at 460x324 where the set has
    /// them, for larger tiles; one name a line in names.txt. Only the headers
    /// are read. With `requiredCount` the set must hold exactly that many
    /// pictures (the game's own: 60), otherwise at least kMinimumCount. Throws
    /// Error "Failed to read ImageList data from stream" when a picture is
    /// missing or not a PNG of its size.
    static PictureSet openShipped(const QString &folder, int requiredCount = 0);
    /// A player's folder of pictures (FolderScan); any size, scaled to cover
    /// the tile, decoded in the background. Throws Error when it holds fewer
    /// than kMinimumCount pictures.
    static PictureSet openFolder(const QString &folder);
    /// A player's set of the picture files `files`, as a scan of its folder
    /// found them; throws Error as openFolder() does.
    static PictureSet openFiles(const QString &folder, const QStringList &files);

    /// Number of pictures.
    int count() const;
    /// Short name of picture `index`; throws Error for an index outside the set.
    QString name(int index) const;
    /// Picture `index` at `size`, decoded now if it never was; the image
    /// shares the set's pixels. Throws Error for an index outside the set, and
    /// for an unreadable picture when the set fails on damage.
    QImage picture(int index, PictureSize size = Density::Standard) const;
    /// Whether picture `index` at `size` has been decoded.
    bool isDecoded(int index, PictureSize size) const;

    /// Whether the set's pictures are meant to be decoded in the background
    /// (a player's set): read them with request() and decoded(), never picture().
    bool decodesInBackground() const;
    /// How far picture `index` at `size` has got; Unread outside the set.
    Status status(int index, PictureSize size) const;
    /// Picture `index` at `size` if it is decoded, else a null image; never waits.
    QImage decoded(int index, PictureSize size) const;
    /// Has `indexes` decoded at `size` on the decoding threads, begun in
    /// that order, in place of those requested before and not yet begun. Pictures
    /// decoded or found unreadable before are not read again.
    void request(const std::vector<int> &indexes, PictureSize size);
    /// Who is told of each picture request() decodes; called on a decoding
    /// thread, never after the set is destroyed.
    void setDecodedHandler(DecodedHandler handler);
    /// A number that tells this set from every other one of this run.
    quint64 serial() const;

    /// Waits at most `limit` for the decoding threads to finish what they are
    /// doing; whether they are idle. Sets destroyed before have cancelled their
    /// decodes, which stop at their next read.
    static bool backgroundDecodingSettles(std::chrono::milliseconds limit);

  private:
    class Cache;
    static void decodeInTurn(const std::shared_ptr<Cache> &cache);
    void stop();

    std::shared_ptr<Cache> m_cache;
};

} // namespace velturine
