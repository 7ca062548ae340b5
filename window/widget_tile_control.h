// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

namespace velturine
{

class PictureSet;
class TileImage;

/// A tile as the game sees it, over the tile's picture control and the set.
class WidgetTileControl : public TileControl
{
  public:
    /// The tile `image`, showing pictures of `pictures`; both outlive it.
    WidgetTileControl(TileImage &image, const PictureSet &pictures);

    std::string name() const override;
    std::string hint() const override;
    void setHint(const std::string &hint) override;
    bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    void showpicture(int index) override;
    void clearpicture() override;
    void repaint() override;

  private:
    TileImage &m_image;
    const PictureSet &m_pictures;
};

} // namespace velturine
