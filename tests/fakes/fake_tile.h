// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

#include <optional>
#include <string>
#include <vector>

namespace velturine::fakes
{

/// A tile control that remembers what was done to it.
class FakeTile : public TileControl
{
  public:
    std::string name() const override { return m_name; }
    std::string hint() const override { return m_hint; }
    void setHint(const std::string &hint) override { m_hint = hint; }
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void showpicture(int index) override;
    void clearpicture() override;
    void repaint() override { ++m_repaints; }

    /// Renames the control; the game reads the tile number from the name.
    void setName(std::string name) { m_name = std::move(name); }
    /// The picture index shown, or nothing while the tile is empty.
    std::optional<int> picture() const { return m_picture; }
    /// Every index passed to showpicture, oldest first.
    const std::vector<int> &pictureHistory() const { return m_history; }
    /// Forgets the picture history.
    void clearPictureHistory() { m_history.clear(); }
    /// How often the tile was cleared.
    int clears() const { return m_clears; }
    /// How often the tile was repainted.
    int repaints() const { return m_repaints; }

  private:
    std::string m_name;
    std::string m_hint;
    bool m_enabled = true;
    std::optional<int> m_picture;
    std::vector<int> m_history;
    int m_clears = 0;
    int m_repaints = 0;
};

} // namespace velturine::fakes
