// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include "placement/frame_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velturine
{

namespace
{

// How much of a window must lie on some screen for it to stay where it was:
// enough of its title bar to grab it.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;

} // namespace

std::optional<QRect> reportedFrame(const QWidget &window, const QString &platform)
{
    if (platform.startsWith(QLatin1String("wayland")))
        return std::nullopt;
    // A window closed before the window system first showed it (in its first
    // moments, while the window manager frames it) has no frame of its own yet:
    // what Qt reports then is where its client area was asked to go.
    const QWindow *handle = window.windowHandle();
    if (!handle || (!handle->isExposed() && !window.isMinimized()))
        return std::nullopt;
    QRect frame = FramePlacement::of(const_cast<QWidget &>(window)).frame();
    // The window has a fixed size: the frame is the client area with the
    // decorations around it, whatever size a late report gave it.
    const QMargins margins = handle->frameMargins();
    const QSize client = window.size();
    if (!margins.isNull() && frame.size() == client)
        frame.translate(-margins.left(), -margins.top()); // the client area's rectangle
    frame.setSize(client.grownBy(margins));
    return frame;
}

QRect reachableFrame(const QRect &frame)
{
    const QRect grip(frame.topLeft(), QSize(std::min(frame.width(), kGrabWidth), kGrabHeight));
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect area = screen->availableGeometry().intersected(grip);
        if (area.width() >= grip.width() / 2 && area.height() >= grip.height() / 2)
            return frame;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return frame;
    const QRect area = primary->availableGeometry();
    QRect moved = frame;
    moved.moveLeft(std::clamp(frame.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - frame.width())));
    moved.moveTop(std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height())));
    return moved;
}

bool wholeOnAScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(), [&](const QScreen *screen) {
        return screen->availableGeometry().contains(frame);
    });
}

bool roomFor(const QSize &size, const QScreen &screen)
{
    const QSize room = screen.availableGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

} // namespace velturine
