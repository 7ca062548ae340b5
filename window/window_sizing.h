// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_size.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

class QAction;
class QMainWindow;
class QShortcut;

namespace velturine
{

class BoardView;
class Settings;

/// The main window's size: it opens at its board's opening size (or where
/// the player left it), always within the screen's work area, and may be
/// resized, maximised and put in full screen; the board fills it. A window
/// of another board keeps its tiles' size where the screen allows. What the
/// player made of a board's window is remembered per board, once the player
/// has resized it.
class WindowSizing : public QObject
{
    Q_OBJECT

  public:
    /// Sizes `window`, whose central widget holds `board`.
    WindowSizing(QMainWindow &window, BoardView &board);

    /// The settings a board's window is remembered in; none by default.
    void setSettings(Settings *settings) { m_settings = settings; }
    /// Makes `action` (checkable) and Escape, while full screen, turn full screen on and off.
    void setFullScreenAction(QAction &action);

    /// Gives the window the opening size of a board of `board`.
    void openAt(BoardSize board);
    /// Another board is in play: the window keeps its tiles' size, as far as
    /// the screen allows, unless it is maximised or full screen.
    void boardChanged(BoardSize board);
    /// Gives the window the size and state the player left the board in
    /// play at, as the settings remember it; the state once it is shown.
    void restore();
    /// Shrinks the window until it fits the screen's work area.
    void fitToScreen();
    /// Whether the window is neither maximised nor full screen.
    bool normal() const;
    /// Hands the settings what the player made of the board's window, if the
    /// player resized it.
    void remember();
    /// The frame the window has as a normal window, given its frame as the
    /// window system reports it: where it goes back to from maximised or full screen.
    std::optional<QRect> normalFrame(std::optional<QRect> reported) const;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // The client area's size a board of `board` has at `scale`, shrunk to fit the screen.
    QSize fitted(BoardSize board, double scale) const;
    // The room the screen's work area has for the client area.
    std::optional<QSize> room() const;
    bool fits(QSize client) const;
    void giveClientSize(QSize client);
    QSize normalClient() const;
    // What lies around the client area: the menu bar, and the frame once known.
    QSize around() const;

    QMainWindow &m_window;
    BoardView &m_board;
    Settings *m_settings = nullptr;
    QAction *m_fullScreen = nullptr;
    QShortcut *m_leaveFullScreen = nullptr;
    BoardSize m_size;
    // The client area's size the program last gave the window.
    QSize m_asked;
    // The tiles' scale the player chose, which another board keeps.
    double m_scale = 1.0;
    // Whether the player has resized the window, maximised it or put it in
    // full screen (in this run or, as remembered, an earlier one).
    bool m_playerSized = false;
    // Whether the window was maximised before it went full screen.
    bool m_maximizedBefore = false;
    // The program is giving the window a size or state: no resize is the player's.
    bool m_giving = false;
    QMargins m_margins;
};

} // namespace velturine
