// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_size.h"
#include "engine/ports.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velturine::fakes
{

/// The background colours as the tests name them.
inline constexpr std::uint32_t kBlue = 0x00A00000;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;

/// What one tile of the board shows.
class FakeTile
{
  public:
    /// The picture index shown, or nothing while the tile is empty.
    std::optional<int> picture() const { return m_picture; }
    /// Whether the tile takes clicks.
    bool inPlay() const { return m_inPlay; }
    /// Every index the tile showed, oldest first.
    const std::vector<int> &pictureHistory() const { return m_history; }
    /// Forgets the picture history.
    void clearPictureHistory() { m_history.clear(); }
    /// How often the tile was cleared.
    int clears() const { return m_clears; }
    /// How often the tile changed what it shows (cleared or given a picture).
    int changes() const { return m_changes; }

  private:
    friend class FakeBoard;
    void show(int picture);
    void clear();

    bool m_inPlay = true;
    std::optional<int> m_picture;
    std::vector<int> m_history;
    int m_clears = 0;
    int m_changes = 0;
};

/// The board as the game shows itself on it: the tiles, the background colour
/// with a log of its changes, the clock's text and the record.
class FakeBoard : public Board
{
  public:
    explicit FakeBoard(BoardSize size = kClassicBoard);

    void showFace(int tile, int picture) override;
    void showBack(int tile, int picture) override;
    void clearTile(int tile) override;
    void setInPlay(int tile, bool inPlay) override;
    void setFlash(bool on) override;
    void showTime(int minutes, int seconds) override;
    void setPaused(bool paused) override { m_paused = paused; }
    void setDealShown(bool shown) override;

    /// Tile t, 1 to the number of tiles.
    FakeTile &tile(int t);
    /// Empty tiles for a board of `size`, as the window lays out a new board.
    void resize(BoardSize size);
    /// The background colour now.
    std::uint32_t color() const { return m_color; }
    /// Every colour the background changed to, oldest first.
    const std::vector<std::uint32_t> &colorLog() const { return m_colorLog; }
    /// Forgets the colour changes so far.
    void clearColorLog() { m_colorLog.clear(); }
    /// What the clock reads ("00 seconds" until the game shows a time).
    const std::string &timeText() const { return m_timeText; }
    /// How often the game showed a time.
    int timeShows() const { return m_timeShows; }
    /// Whether the board shows the game paused.
    bool paused() const { return m_paused; }
    /// Every setDealShown() the game made, oldest first: "1" shown, "0" not.
    const std::string &dealsShown() const { return m_dealsShown; }

  private:
    std::vector<FakeTile> m_tiles;
    std::uint32_t m_color = kBlue;
    std::vector<std::uint32_t> m_colorLog;
    std::string m_timeText = "00 seconds";
    int m_timeShows = 0;
    bool m_paused = false;
    std::string m_dealsShown;
};

} // namespace velturine::fakes
