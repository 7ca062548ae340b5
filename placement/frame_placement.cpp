// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace velturine
{

FramePlacement &FramePlacement::of(QWidget &window)
{
    if (auto *existing = window.findChild<FramePlacement *>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new FramePlacement(window);
}

FramePlacement::FramePlacement(QWidget &window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
    watchWindowHandle();
}

void FramePlacement::watchWindowHandle()
{
    if (m_watching)
        return;
    if (QWindow *handle = m_window.windowHandle()) {
        handle->installEventFilter(this);
        m_watching = true;
    }
}

bool FramePlacement::frameKnown() const
{
    const QWindow *handle = m_window.windowHandle();
    return handle && handle->isExposed() && !handle->frameMargins().isNull();
}

void FramePlacement::centreOnScreen()
{
    m_target.reset();
    m_fit = {};
    m_pending = true;
    apply();
}

void FramePlacement::placeFrameAt(QPoint framePosition, Fit fit)
{
    m_target = framePosition;
    m_fit = std::move(fit);
    m_pending = true;
    apply();
}

void FramePlacement::apply()
{
    const bool known = frameKnown();
    // The outer size: before the frame is known, the client area is all there
    // is. While the window manager maps the window, Qt may briefly report a
    // client area of a single pixel; the window is never smaller than its
    // minimum size.
    const QSize client = m_window.size().expandedTo(m_window.minimumSize());
    const QSize outer = known ? client.grownBy(m_window.windowHandle()->frameMargins()) : client;
    QPoint position;
    if (m_target) {
        // Fitted again once the decorations are known, with the whole frame.
        position = m_fit ? m_fit(QRect(*m_target, outer)).topLeft() : *m_target;
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        position = area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                           std::max(0, (area.height() - outer.height()) / 2));
    }
    if (!known) {
        m_window.move(position);
        return;
    }
    // Once the frame is known, the client area is placed where that frame puts
    // it, from the decorations the window system reports now. The widget's own
    // copy of its decorations can lag behind, and a move() would then put the
    // client area at the frame's place.
    QWindow *handle = m_window.windowHandle();
    const QMargins margins = handle->frameMargins();
    handle->setPosition(position + QPoint(margins.left(), margins.top()));
    m_pending = false;
}

std::optional<QRect> FramePlacement::reportedFrame() const
{
    if (!frameKnown() || m_window.isMinimized())
        return std::nullopt;
    // While the window is mapped, and right after a modal dialog, the window
    // system may briefly report a frame without its decorations, or a client
    // area of a single pixel; such a frame is not the window's. The platform
    // window's figures are read, not the widget's copy of them, which can lag
    // behind.
    const QWindow *handle = m_window.windowHandle();
    const QRect frame = handle->frameGeometry();
    const QRect client = handle->geometry();
    if (!frame.contains(client) || frame == client ||
        client.size() != client.size().expandedTo(m_window.minimumSize()))
        return std::nullopt;
    return frame;
}

QRect FramePlacement::frame() const
{
    if (const auto now = reportedFrame())
        return *now;
    return m_lastFrame.value_or(m_window.frameGeometry());
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WinIdChange:
    case QEvent::Show:
        watchWindowHandle();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        if (watched == m_window.windowHandle() && frameKnown()) {
            if (m_pending)
                apply();
            else if (const auto frame = reportedFrame())
                m_lastFrame = frame;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velturine
