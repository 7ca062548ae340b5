// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"
#include "widget_tile_control.h"

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QWidget;

namespace velturine
{

class PictureSet;
class TileImage;

/// The main window as the game sees it: tiles, labels, colour and repaints.
class WindowBoard : public Board
{
  public:
    /// The widgets it works on; all of them outlive the board.
    struct Widgets {
        QWidget *window = nullptr;     ///< the whole window, for repaintWindow
        QWidget *clientArea = nullptr; ///< carries the background colour
        QLabel *tiempo = nullptr;
        QLabel *toprecord = nullptr;
        QLabel *toprecordname = nullptr;
        std::array<TileImage *, kTileCount> tiles{};
    };

    /// A board over `widgets`, showing pictures of `pictures`, in the normal colour.
    WindowBoard(const Widgets &widgets, const PictureSet &pictures);

    TileControl &tile(int t) override;
    int pictureCount() const override;
    DrawRule drawRule() const override { return m_drawRule; }
    /// Sets which pictures a deal may draw: the window's choice with the set.
    void setDrawRule(DrawRule rule) { m_drawRule = rule; }
    std::uint32_t color() const override { return m_color; }
    void setColor(std::uint32_t color) override;
    std::string caption(Label label) const override;
    void setCaption(Label label, const std::string &text) override;
    void repaintLabel(Label label) override;
    void repaintWindow() override;

  private:
    QLabel &label(Label which) const;

    Widgets m_widgets;
    const PictureSet &m_pictures;
    std::array<std::unique_ptr<WidgetTileControl>, kTileCount> m_tiles;
    std::uint32_t m_color = kBackgroundColor;
    DrawRule m_drawRule = DrawRule::OwnSet;
};

} // namespace velturine
