// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

#include <optional>

class QScreen;
class QWidget;

namespace velturine
{

/// The frame of the fixed-size `window`, decorations included, as far as the
/// window system `platform` (QGuiApplication::platformName()) can tell:
/// nothing on Wayland, where a program cannot learn where its window is, nor
/// for a window the window system has not framed yet.
std::optional<QRect> reportedFrame(const QWidget &window, const QString &platform);

/// `frame` where a player can reach it: as it is when enough of its title bar
/// lies on some screen, otherwise moved onto the primary screen, as close to
/// where it was as fits.
QRect reachableFrame(const QRect &frame);

/// Whether `frame` lies whole on some screen's work area.
bool wholeOnAScreen(const QRect &frame);

/// Whether a frame of `size` fits whole in `screen`'s work area.
bool roomFor(const QSize &size, const QScreen &screen);

} // namespace velturine
