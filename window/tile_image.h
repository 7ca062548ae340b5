// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

namespace velturine
{

/// The picture control of a tile (bitbtn01 .. bitbtn12): it fills the inside of
/// its frame panel, shows one picture centred at the size the board draws
/// pictures at (by default the picture's own, 115x81 whatever its device pixel
/// ratio), and reports a click when the left button is pressed and released
/// over it.
class TileImage : public QWidget
{
    Q_OBJECT

  public:
    /// A tile control without a picture; it never takes the keyboard focus.
    explicit TileImage(QWidget *parent = nullptr);

    /// Shows `picture`, named `name`, and schedules a redraw. The tile holds
    /// the image as a value: it shares the caller's pixels until either side
    /// changes them, so nothing is copied and nothing the caller does later
    /// reaches the tile.
    void showPicture(const QImage &picture, const QString &name = QString());
    /// Releases the tile's picture, so the black of the panel shows; schedules a redraw.
    void clearPicture();
    /// Whether the tile holds a picture.
    bool hasPicture() const { return !m_picture.isNull(); }
    /// The tile's picture (null when it holds none).
    const QImage &picture() const { return m_picture; }
    /// The short name of the picture shown, empty when none or unnamed.
    const QString &pictureName() const { return m_pictureName; }

    /// Draws a calm, steady highlight around the picture (or takes it away):
    /// the found pair's mark when the window is not to flash.
    void setHighlighted(bool highlighted);
    /// Whether the highlight is drawn.
    bool highlighted() const { return m_highlighted; }
    /// Presses the tile as a click does, when it takes clicks; a screen
    /// reader's press action and Space or Enter on a focused tile come here.
    void press();
    /// Draws pictures at `size` (the picture's own size when invalid), scaled
    /// when the picture held is of another size, and its marks `scale` times
    /// as wide as at the opening size.
    void setDrawnSize(QSize size, double scale = 1.0);
    /// The size pictures are drawn at.
    QSize drawnSize() const;
    /// Whether the tile is in play: only then can it be pressed. A tile out
    /// of play may stay enabled, so that the keyboard focus can rest on it.
    void setInPlay(bool inPlay) { m_inPlay = inPlay; }
    bool inPlay() const { return m_inPlay; }

  Q_SIGNALS:
    /// The left button was pressed and released over the enabled tile.
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  public:
    /// The focus mark's rings, in pixels: white outside, black inside.
    static constexpr int kFocusOuterWidth = 3;
    static constexpr int kFocusInnerWidth = 2;

  private:
    void paintPicture(QPainter &painter);
    int markWidth(int atOpening) const;
    static void fillRing(QPainter &painter, const QRect &outer, int width, const QColor &color);

    QImage m_picture;
    QString m_pictureName;
    QSize m_drawnSize;
    double m_markScale = 1.0;
    bool m_highlighted = false;
    bool m_inPlay = true;
    bool m_pressed = false;
};

} // namespace velturine
