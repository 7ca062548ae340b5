// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board_size.h"
#include "common/clock_text.h"
#include "event_channel.h"
#include "ports.h"
#include "top_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velturine
{

/// What a tile is doing in the current game.
enum class TileState {
    FaceDown, ///< shows the back and takes clicks
    FaceUp,   ///< shows its face; one of at most two open tiles
    Matched,  ///< part of a found pair: stays open, out of play
};

/// Which pictures of the set a deal may draw.
enum class DrawRule {
    /// The game's own set of sixty: Random(N - 1), then 0 and 10 refused, so
    /// the first, the eleventh and the last picture never reach a tile.
    OwnSet,
    /// Any other set, shipped or the player's: Random(N), every picture may
    /// come up, so a set of eight loses none on the classic board.
    EveryPicture,
};

/// The picture set a deal draws from, as the game needs to know it.
struct PictureSource {
    int count = 60;
    DrawRule rule = DrawRule::OwnSet;
};

/// One tile of the board.
struct Tile {
    /// Its pair value, 1 to pairs(); 0 until the first deal.
    int pair = 0;
    TileState state = TileState::FaceDown;
};

/// The game: the board, the deal, the turns, the clock, the blink and the top
/// record, as data. It owns no widget and no timer; it reaches them through
/// the ports and tells the board of every change the player sees. Handlers may
/// throw Error; run them through dispatch().
class Game
{
  public:
    /// A game on a board of `size` (which must be valid()).
    Game(Board &board, Timers timers, Dialogs &dialogs, Random &random,
         BoardSize size = kClassicBoard);

    /// The smallest picture set a deal on `size` can draw from under `rule`.
    static int smallestSet(BoardSize size, DrawRule rule);

    // Reading the game.
    BoardSize size() const { return m_size; }
    /// Tile `tile`, 1 to size().tiles().
    const Tile &tile(int tile) const;
    /// Whether a deal has landed since the game was created.
    bool dealt() const { return m_dealt; }
    /// The pictures drawn by the latest deal: one per pair and the back.
    const std::vector<int> &drawnPictures() const { return m_drawn; }
    /// Picture index of the back shown on every face-down tile.
    int back() const;
    /// Picture index of the face of pair value `pair` (1 to pairs()).
    int face(int pair) const;
    /// The tiles picked in the current turn, in the order they were turned up.
    std::optional<int> firstPick() const { return m_firstPick; }
    std::optional<int> secondPick() const { return m_secondPick; }
    /// Number of tiles matched in the current game.
    int matchedTiles() const { return m_matched; }
    /// Whether every tile of the board is matched.
    bool won() const { return m_matched >= m_size.tiles(); }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    /// The finishing time of the game last won, in whole seconds.
    int finishTime() const { return m_finishTime; }
    /// The turns of two tiles judged in this game.
    int moves() const { return m_moves; }
    /// Whether a game has had its first click and has not ended yet.
    bool inProgress() const { return m_progress == Progress::Playing; }
    /// Whether the background is flashing yellow right now.
    bool flashOn() const { return m_flash; }
    /// Blink steps still to run.
    int blinksLeft() const { return m_blinks; }
    /// Deals still to run in the current shuffle.
    int dealsLeft() const { return m_dealsLeft; }
    /// Whether the game is paused (its board may still wait for a turn's
    /// judge before it is covered).
    bool paused() const { return m_paused; }
    /// Whether the player is away from the board (see setAway()).
    bool away() const { return m_away; }
    /// The seconds of the game in play that the player was at the board: the
    /// clock's ticks since the game's reset, less those that came while away,
    /// and never wrapped at the hour as the clock is.
    int secondsPlayed() const { return m_secondsPlayed; }
    /// Whether a pause can start now: the clock runs.
    bool canPause() const;
    /// The top record. It belongs to the classic board: games on other
    /// boards neither set it nor ask for a name.
    const TopRecord &record() const { return m_record; }
    const PictureSource &pictures() const { return m_pictures; }
    /// The set the next deal draws from, less the pictures dropped from it.
    PictureSource usablePictures() const;

    // Setting the game up.
    /// The set the next deal draws from; throws Error when it is too small for the board.
    void setPictures(PictureSource pictures);
    /// Takes picture `picture` out of the set for as long as the set is in
    /// play: no deal draws it again, and where the current deal uses it another
    /// picture, drawn as a deal draws, takes its place on every tile showing
    /// it. False, changing nothing else, when the pictures left cannot fill
    /// the board; the caller then gives the game another set.
    bool dropPicture(int picture);
    /// Which pictures can be shown at once, for a set whose pictures are
    /// made ready one by one: a shuffle's deals draw their back among those,
    /// so that the tiles are not dark while the rest come, and among every
    /// picture while none is. Without it (the default), every picture is ready.
    void setReadyPictures(std::function<bool(int picture)> ready) { m_ready = std::move(ready); }
    /// Whether a deal on `size` can draw from `pictures`.
    static bool fits(BoardSize size, PictureSource pictures);
    /// A board of `size` with nothing dealt yet, ending a pause; throws Error
    /// when the size cannot be played or the pictures do not fill it.
    void setBoardSize(BoardSize size);
    /// The record restored from the record file, before the window is shown.
    void setRecord(TopRecord record);
    /// What happens in the game, told to every listener that subscribes.
    EventChannel &events() { return m_events; }
    /// The random numbers the game draws from now.
    Random &random() const { return *m_random; }
    /// Whether a finish may set the top record: only a game of one player
    /// does (the default).
    void setRecordKept(bool kept) { m_recordKept = kept; }
    /// Whether the people's clicks reach the tiles; not while the computer
    /// plays its turn, when a click only ends a pause.
    void setClicksTaken(bool taken) { m_clicksTaken = taken; }
    bool clicksTaken() const { return m_clicksTaken; }

    // Commands.
    /// Reseeds, shows "00 seconds" and sets the clock and the matches back to 0.
    void reset();
    /// One deal: new pictures, a new order of the pairs, the back on every tile.
    void deal();
    /// Starts a shuffle of ten deals, or makes a running one last ten more.
    void startShuffle();
    /// Shows who holds the top record.
    void showTopRecord();
    /// Pauses: the clock stops where it is and the board is covered; a turn
    /// being judged is judged at its time first, so the player sees both its
    /// tiles, and the cover comes after it. Only while the clock runs.
    void pause();
    /// Ends a pause: the board shows again and the clock goes on.
    void resume();
    /// The player is away from the board (a dialog of the game is open, or
    /// the window is minimised), or back. The classic board's clock runs on
    /// meanwhile, as its timers run in dialogs; any other board pauses by
    /// itself and goes on when the player is back, unless the player had
    /// paused it. Time away never counts as played.
    void setAway(bool away);
    /// A turn waiting for its judge is judged now, as its judge would judge
    /// it; nothing happens when none waits.
    void judgeWaitingTurn();
    /// The random numbers the game deals from from now on (those of a deal
    /// that must be the same everywhere, or the program's own again).
    void setRandom(Random &random);
    /// As startAfresh(), with deals that depend on the random numbers alone:
    /// the first of them forgets what the deal before it drew.
    void startAfreshFromNoDeal();
    /// A new game after the board or the picture set changed: as "New game",
    /// but the clock stops and waits for the game's first click.
    void startAfresh();

    // Events.
    void windowCreated();
    /// The window is shown for the first time, with the record restored.
    void windowShown();
    /// The window closes: a game in progress is given up.
    void windowClosing();
    /// "New game", from the button or the menu; it ends a pause.
    void newGameChosen();
    /// The player clicked tile `tile`; during a pause the click only ends it.
    void tileClicked(int tile);
    /// The computer opponent turns tile `tile`, as a click does.
    void computerTurns(int tile);
    void shuffleTick();
    void judgeTick();
    void clockTick();
    void blinkTick();

  private:
    Tile &tileAt(int tile);
    void turnTile(int tile);
    int faceUpCount() const;
    void setFlash(bool on);
    void startBlink(int steps);
    // In a shuffle's deal, draws the back at `position` among the pictures
    // ready to be shown; false, drawing nothing, when `position` is not the
    // back's or it is drawn as any deal draws.
    bool drawReadyBack(std::vector<int>::iterator position);
    void newRecord();
    void giveUp();
    // The game a pause was for has ended (won, or the window closes): the
    // pause ends with it, without the board's cover being taken away.
    void endPauseWithGame();

    Board &m_board;
    Timers m_timers;
    Dialogs &m_dialogs;
    Random *m_random;
    EventChannel m_events;
    BoardSize m_size;
    PictureSource m_pictures;
    // Pictures of the set that could not be shown, never drawn again.
    std::vector<int> m_dropped;
    std::function<bool(int)> m_ready;
    // Whether the deal being drawn is one of a shuffle's.
    bool m_shuffling = false;

    std::vector<Tile> m_tiles;
    std::vector<int> m_order; // per tile, its place in the table of pair values
    std::vector<int> m_drawn;
    bool m_dealt = false;
    int m_dealsLeft = 0;
    std::optional<int> m_firstPick;
    std::optional<int> m_secondPick;
    int m_matched = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    int m_secondsPlayed = 0;
    int m_finishTime = 0;
    int m_moves = 0;
    // Where the game in play stands, for counting it once: it starts with the
    // first click and ends with the last pair or when it is left.
    enum class Progress { NotStarted, Playing, Ended };
    Progress m_progress = Progress::NotStarted;
    int m_blinks = 0;
    bool m_flash = false;
    bool m_paused = false;
    // Paused while the turn on the board waits for its judge: the cover
    // comes once it is judged.
    bool m_coverPending = false;
    bool m_away = false;
    // The pause was the game's own, for the player's being away.
    bool m_pausedForAway = false;
    TopRecord m_record;
    bool m_recordKept = true;
    bool m_clicksTaken = true;
};

} // namespace velturine
