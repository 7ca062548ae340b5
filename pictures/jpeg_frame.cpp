// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_frame.h"

#include <algorithm>

namespace velturine
{

namespace
{

// Bytes of one 8 x 8 block of coefficients, two bytes each.
constexpr qint64 kBlockBytes = 64 * 2;

// The result is a multiple of factor, so components sampled differently cover the same units: 100
// samples at factor 2 of 2 give 13 blocks, rounded to 14, and at factor 1 of 2 give 7.
qint64 blocks(qint64 samples, int factor, int most)
{
    // Blocks of the component, rounded up to whole blocks of its sampling unit.
    const qint64 count = (samples * factor + 8 * most - 1) / (8 * most);
    return (count + factor - 1) / factor * factor;
}

} // namespace

JpegFrame JpegFrame::read(const QByteArray &bytes)
{
    JpegFrame frame;
    const auto size = bytes.size();
    const auto at = [&bytes](qsizetype i) {
        return static_cast<int>(static_cast<unsigned char>(bytes[i]));
    };
    const auto word = [&at](qsizetype i) { return (at(i) << 8) | at(i + 1); };
    // Set before any parsing, so that each bare return below, taken where the bytes run out,
    // reports NeedMore.
    frame.m_found = Found::NeedMore;
    if (size < 2)
        return frame;
    if (at(0) != 0xFF || at(1) != 0xD8) {
        frame.m_found = Found::Broken;
        return frame;
    }
    bool haveFrame = false;
    qsizetype i = 2;
    for (;;) {
        // The decoder passes over stray bytes and fill bytes before a marker,
        // and a zero after 0xFF is no marker.
        int marker = 0;
        while (marker == 0) {
            while (i < size && at(i) != 0xFF)
                ++i;
            while (i < size && at(i) == 0xFF)
                ++i;
            if (i >= size)
                return frame;
            marker = at(i++);
        }
        // Markers that stand alone, without a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (marker == 0xD9) { // the image ends before any scan
            frame.m_found = Found::Broken;
            return frame;
        }
        if (i + 2 > size)
            return frame;
        // The length counts its own two bytes, so a value below 2 is malformed, and i + length is
        // where the next marker is looked for.
        const int length = word(i);
        if (length < 2) {
            frame.m_found = Found::Broken;
            return frame;
        }
        const qsizetype body = i + 2;
        const qsizetype next = i + length;
        // 0xC4, 0xC8 and 0xCC lie inside the range of frame markers but stand for Huffman tables,
        // a reserved extension and arithmetic coding conditioning.
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // The whole segment must be in the bytes before its fields are read, as at() checks no
            // bounds.
            if (haveFrame || next > size) {
                frame.m_found = haveFrame ? Found::Broken : Found::NeedMore;
                return frame;
            }
            // Eight bytes hold the length, precision, height, width and component count; each
            // component adds three, so three components need 17. The first test guards the read of
            // the count in the second.
            if (length < 8 || length < 8 + 3 * at(body + 5)) {
                frame.m_found = Found::Broken;
                return frame;
            }
            frame.m_height = word(body + 1);
            frame.m_width = word(body + 3);
            const int count = at(body + 5);
            frame.m_progressive =
                marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            for (int c = 0; c < count; ++c) {
                // The middle byte of a component's three packs both factors: 0x21 is 2 across and
                // 1 down.
                const int factors = at(body + 6 + 3 * c + 1);
                const Component component{factors >> 4, factors & 0x0F};
                if (component.across < 1 || component.across > 4 || component.down < 1 ||
                    component.down > 4) {
                    frame.m_found = Found::Broken;
                    return frame;
                }
                frame.m_components.push_back(component);
            }
            if (frame.m_components.empty()) {
                frame.m_found = Found::Broken;
                return frame;
            }
            haveFrame = true;
        } else if (marker == 0xDA) { // the first scan's header
            if (!haveFrame) {
                frame.m_found = Found::Broken;
                return frame;
            }
            if (body >= size)
                return frame;
            frame.m_firstScanComponents = static_cast<std::size_t>(at(body));
            frame.m_found = Found::Frame;
            return frame;
        }
        // This may lie past the end for a segment cut short; the marker search then returns
        // NeedMore.
        i = next;
    }
}

qint64 JpegFrame::coefficientBytes() const
{
    // Until a scan header is read m_firstScanComponents is 0, which makes multiScan() true once
    // there are components, so a partial frame is ruled out first.
    if (m_found != Found::Frame || !multiScan())
        return 0;
    int mostAcross = 1;
    int mostDown = 1;
    for (const Component &c : m_components) {
        mostAcross = std::max(mostAcross, c.across);
        mostDown = std::max(mostDown, c.down);
    }
    // A progressive 100 x 100 picture with factors 2x2, 1x1 and 1x1 has 196 + 49 + 49 blocks,
    // 37632 bytes.
    qint64 total = 0;
    for (const Component &c : m_components)
        total += blocks(m_width, c.across, mostAcross) * blocks(m_height, c.down, mostDown) *
                 kBlockBytes;
    return total;
}

qint64 JpegFrame::mostCoefficientBytes(int width, int height)
{
    return 4 * blocks(width, 1, 1) * blocks(height, 1, 1) * kBlockBytes;
}

} // namespace velturine
