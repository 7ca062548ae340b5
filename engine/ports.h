// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The engine reaches the world only through these small interfaces. The window
// implements them with Qt widgets and timers; the tests implement them with a
// virtual clock and scripted dialogs.
namespace velturine
{

/// The window's normal background, dark blue, as 0x00BBGGRR.
inline constexpr std::uint32_t kBackgroundColor = 0x00A00000;
/// The flash colour of the blink, yellow, as 0x00BBGGRR.
inline constexpr std::uint32_t kFlashColor = 0x0000FFFF;

/// Number of tiles on the board.
inline constexpr int kTileCount = 12;

/// One tile control, bitbtn01 .. bitbtn12, as the game sees it.
class TileControl
{
  public:
    virtual ~TileControl() = default;
    /// The control's name; its last two characters are the tile number.
    virtual std::string name() const = 0;
    /// The hint text, which holds the tile's pair value and is never shown.
    virtual std::string hint() const = 0;
    virtual void setHint(const std::string &hint) = 0;
    /// A disabled tile takes no clicks and keeps its look.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    /// Copies picture `index` of the picture set into the tile's own buffer.
    virtual void showpicture(int index) = 0;
    /// Releases the tile's picture; the black inner area shows.
    virtual void clearpicture() = 0;
    /// Draws the tile now, before returning.
    virtual void repaint() = 0;
};

/// Which pictures of the set a deal may draw.
enum class DrawRule {
    /// The game's own set of sixty: Random(N - 1), then 0 and 10 refused, so
    /// the first, the eleventh and the last picture never reach a tile.
    OwnSet,
    /// Any other set, shipped or the player's: Random(N), every picture may
    /// come up, so a set of eight loses none.
    EveryPicture,
};

/// The three labels whose captions the game reads or writes.
enum class Label { tiempo, toprecord, toprecordname };

/// The main window as the game sees it.
class Board
{
  public:
    virtual ~Board() = default;
    /// Tile t, 1 to 12.
    virtual TileControl &tile(int t) = 0;
    /// Number of pictures in the picture set.
    virtual int pictureCount() const = 0;
    /// Which of them a deal may draw.
    virtual DrawRule drawRule() const = 0;
    /// The window's background colour, 0x00BBGGRR.
    virtual std::uint32_t color() const = 0;
    virtual void setColor(std::uint32_t color) = 0;
    virtual std::string caption(Label label) const = 0;
    virtual void setCaption(Label label, const std::string &text) = 0;
    /// Draws the label now, before returning.
    virtual void repaintLabel(Label label) = 0;
    /// Draws the whole window now, before returning.
    virtual void repaintWindow() = 0;
};

/// A timer of the window. Enabling an enabled timer changes nothing; the tick
/// calls the game's handler for it.
class Timer
{
  public:
    virtual ~Timer() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

/// The four timers of the window.
struct Timers {
    Timer &Timer1;     ///< 500 ms, pair evaluation
    Timer &clocky;     ///< 1000 ms, game clock
    Timer &wow;        ///< 250 ms, blink
    Timer &newgametim; ///< 100 ms, shuffle
};

/// The modal dialogs. Each returns only once the dialog has closed; timer ticks
/// may run the game's handlers meanwhile.
class Dialogs
{
  public:
    virtual ~Dialogs() = default;
    /// Information box: caption "Information", one OK button.
    virtual void showinformation(const std::string &text) = 0;
    /// Plain message captioned with the application title, one OK button.
    virtual void showplainmessage(const std::string &text) = 0;
    /// One-line text prompt; returns the typed text, or `initial` when cancelled.
    virtual std::string inputtext(const std::string &caption, const std::string &prompt,
                                  const std::string &initial) = 0;
    /// The application's error box: title caption, stop icon, one OK button.
    virtual void showerror(const std::string &message) = 0;
};

/// The game's random numbers.
class Random
{
  public:
    virtual ~Random() = default;
    /// A uniform integer in 0 .. n - 1.
    virtual int random(int n) = 0;
    /// Reseeds the generator from the time of day.
    virtual void reseed() = 0;
};

} // namespace velturine
