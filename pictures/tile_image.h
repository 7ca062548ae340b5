// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace velturine
{

/// The picture control of a tile (bitbtn01 .. bitbtn12): it fills the inside of
/// its frame panel, shows its own copy of one picture centred and unscaled, and
/// reports a click when the left button is pressed and released over it.
class TileImage : public QWidget
{
    Q_OBJECT

  public:
    /// A tile control without a picture; it never takes the keyboard focus.
    explicit TileImage(QWidget *parent = nullptr);

    /// Copies `picture` into the tile's own buffer, pixel for pixel from the
    /// top-left corner, and schedules a redraw.
    void showpicture(const QImage &picture);
    /// Releases the tile's buffer, so the black of the panel shows; schedules a redraw.
    void clearpicture();
    /// Whether the tile holds a picture.
    bool hasPicture() const { return !m_picture.isNull(); }
    /// The tile's own picture buffer (null when it holds none).
    const QImage &picture() const { return m_picture; }

    /// The hint text: the tile's pair value. Kept apart from the tool tip so it
    /// is never shown.
    QString hint() const { return m_hint; }
    /// Sets the hint text.
    void setHint(const QString &hint) { m_hint = hint; }

  Q_SIGNALS:
    /// The left button was pressed and released over the enabled tile.
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    QImage m_picture;
    QString m_hint;
    bool m_pressed = false;
};

} // namespace velturine
