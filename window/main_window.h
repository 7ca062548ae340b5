// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game.h"
#include "engine/system_random.h"
#include "pictures/picture_set.h"
#include "widget_dialogs.h"
#include "window_timer.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace velturine
{

class TileImage;
class TilePanel;
class WindowBoard;
class WindowSettings;

/// The main window Fprincipal: twelve tiles, the elapsed time, two buttons, the
/// menu and the four timers, wired to the game's handlers. Every control carries
/// its name as objectName.
class TFprincipal : public QMainWindow
{
    Q_OBJECT

  public:
    /// Builds the window and runs FormCreate. Throws Error "Failed to read
    /// ImageList data from stream" when the picture set at `pictureSheet` cannot
    /// be read, before any control exists.
    explicit TFprincipal(const QString &pictureSheet = kPictureSheet, QWidget *parent = nullptr);
    /// Gives the settings store its last chance to save, then destroys the window.
    ~TFprincipal() override;

    /// Hands the window the store that restores and saves its settings; the
    /// window owns it and calls it on first show, on close and on destruction.
    void setSettings(std::unique_ptr<WindowSettings> settings);

    /// The game, for reading its state.
    const Game &game() const { return *m_game; }

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void createControls();
    void createMenu();
    void wireEvents();
    void centreOnScreen();
    void moveFocusInTabOrder(int step);
    void describeTiles();
    void run(const std::function<void()> &handler);

    void FormCreate();
    void FormShow();
    void FormClose();
    void bitbtn01Click(int tileIndex);
    void BitBtn13Click();
    void BitBtn14Click();
    void Newgame1Click();
    void Toprecord1Click();
    void Exit1Click();
    void About1Click();

    PictureSet m_pictures;
    WidgetDialogs m_dialogs;
    SystemRandom m_random;
    WindowTimer m_evaluationTimer{QStringLiteral("Timer1"), std::chrono::milliseconds(500),
                                  [this] { run([this] { m_game->Timer1Timer(); }); }, this};
    WindowTimer m_clockTimer{QStringLiteral("clocky"), std::chrono::milliseconds(1000),
                             [this] { run([this] { m_game->clockyTimer(); }); }, this};
    WindowTimer m_blinkTimer{QStringLiteral("wow"), std::chrono::milliseconds(250),
                             [this] { run([this] { m_game->wowTimer(); }); }, this};
    WindowTimer m_shuffleTimer{QStringLiteral("newgametim"), std::chrono::milliseconds(100),
                               [this] { run([this] { m_game->newgametimTimer(); }); }, this};

    // Controls; the window owns them through Qt's parent links.
    std::array<TilePanel *, kTileCount> m_tilePanels{};
    std::array<TileImage *, kTileCount> m_tileImages{};
    QLabel *m_elapsedCaption = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QLabel *m_recordTime = nullptr;
    QLabel *m_recordHolder = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_newGameButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_newGameAction = nullptr;
    QAction *m_topRecordAction = nullptr;
    QAction *m_fileSeparator = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_aboutAction = nullptr;

    std::unique_ptr<WindowBoard> m_board;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<WindowSettings> m_settings;
    bool m_shown = false;
};

} // namespace velturine
