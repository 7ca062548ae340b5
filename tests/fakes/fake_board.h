// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"
#include "fake_tile.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velturine::fakes
{

/// The main window as the game sees it: twelve FakeTiles named bitbtn01 ..
/// bitbtn12, the background colour with a log of its changes, and the captions
/// of the three labels with their design values.
class FakeBoard : public Board
{
  public:
    FakeBoard();

    FakeTile &tile(int t) override;
    int pictureCount() const override { return m_pictureCount; }
    DrawRule drawRule() const override { return m_drawRule; }
    std::uint32_t color() const override { return m_color; }
    void setColor(std::uint32_t color) override;
    std::string caption(Label label) const override;
    void setCaption(Label label, const std::string &text) override;
    void repaintLabel(Label label) override { ++m_labelRepaints[label]; }
    void repaintWindow() override { ++m_windowRepaints; }

    /// Sets the size of the picture set (60 unless a test changes it).
    void setPictureCount(int count) { m_pictureCount = count; }
    /// Sets the draw rule (the game's own set's unless a test changes it).
    void setDrawRule(DrawRule rule) { m_drawRule = rule; }
    /// Every colour the background changed to, oldest first; setting the colour
    /// it already has is not a change.
    const std::vector<std::uint32_t> &colorLog() const { return m_colorLog; }
    /// Forgets the colour changes so far.
    void clearColorLog() { m_colorLog.clear(); }
    /// How often a label was repainted.
    int labelRepaints(Label label) const;
    /// How often the whole window was repainted.
    int windowRepaints() const { return m_windowRepaints; }

  private:
    std::array<FakeTile, kTileCount> m_tiles;
    int m_pictureCount = 60;
    DrawRule m_drawRule = DrawRule::OwnSet;
    std::uint32_t m_color = kBackgroundColor;
    std::vector<std::uint32_t> m_colorLog;
    std::map<Label, std::string> m_captions{{Label::tiempo, "00 seconds"},
                                            {Label::toprecord, "59"},
                                            {Label::toprecordname, "Velturine"}};
    std::map<Label, int> m_labelRepaints;
    int m_windowRepaints = 0;
};

} // namespace velturine::fakes
