// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace velturine
{

/// What the start of a JPEG says about the memory its decoder will hold
/// beside the pixels it puts out: its frame (size, components and their
/// sampling) and whether its image comes in more than one scan.
///
/// A JPEG in one scan is decoded a row of blocks at a time. One in several
/// scans (progressive, or sequential with a scan per component) is decoded
/// by keeping every DCT coefficient of the whole image, at full size
/// whatever size the pixels are put out at: two bytes for each of a
/// component's samples, blocks rounded up.
class JpegFrame
{
  public:
    /// How far read() got.
    enum class Found {
        Frame,    ///< the frame and the first scan's header are read
        NeedMore, ///< the bytes end before the first scan's header
        Broken    ///< no JPEG, or one its decoder refuses before any scan
    };

    /// One component of the frame.
    struct Component {
        int across = 1; ///< horizontal sampling factor, 1 to 4
        int down = 1;   ///< vertical sampling factor, 1 to 4
    };

    /// Reads the markers at the start of a JPEG up to its first scan's header.
    static JpegFrame read(const QByteArray &bytes);

    Found found() const { return m_found; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<Component> &components() const { return m_components; }
    /// Whether the frame is coded progressively.
    bool progressive() const { return m_progressive; }
    /// Whether the image comes in more than one scan, so that its decoder
    /// keeps every coefficient.
    bool multiScan() const { return m_progressive || m_firstScanComponents < m_components.size(); }

    /// The bytes of coefficients the decoder holds for the whole image: none
    /// for a frame in one scan.
    qint64 coefficientBytes() const;
    /// The most coefficient bytes a JPEG of `width` x `height` may need in
    /// several scans: four components at full size.
    static qint64 mostCoefficientBytes(int width, int height);

  private:
    Found m_found = Found::Broken;
    int m_width = 0;
    int m_height = 0;
    std::vector<Component> m_components;
    bool m_progressive = false;
    std::size_t m_firstScanComponents = 0;
};

} // namespace velturine
