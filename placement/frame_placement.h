// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace velturine
{

/// Places a top-level window by its frame, decorations included, and keeps
/// track of where that frame is.
///
/// Until the window manager has framed a window, Qt does not know its
/// decorations, so a move() before the first show places the client area
/// instead and the window would creep by a title bar on every restart. A
/// placement asked for then is applied at once as well as it can be, and again
/// once the frame is known.
class FramePlacement : public QObject
{
    Q_OBJECT

  public:
    /// The placement of `window`, created on first use; the window owns it.
    static FramePlacement &of(QWidget &window);

    /// Centres the window's frame on the primary screen.
    void centreOnScreen();
    /// Where a frame asked for goes instead: the frame, decorations included, moved.
    using Fit = std::function<QRect(const QRect &frame)>;

    /// Puts the frame's top-left corner at `framePosition`, or where `fit`
    /// moves the frame from there, once its decorations are known.
    void placeFrameAt(QPoint framePosition, Fit fit = {});

    /// The window's frame, from the last time the window system reported it
    /// with its decorations; the frame Qt reports now when it never did.
    QRect frame() const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit FramePlacement(QWidget &window);

    void watchWindowHandle();
    bool frameKnown() const;
    std::optional<QRect> reportedFrame() const;
    void apply();

    QWidget &m_window;
    bool m_watching = false;
    // What to do once the frame is known: centre (no position) or place at a point.
    bool m_pending = false;
    std::optional<QPoint> m_target;
    Fit m_fit;
    std::optional<QRect> m_lastFrame;
};

} // namespace velturine
