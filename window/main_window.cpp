// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about/about_dialog.h"
#include "application_icon.h"
#include "board_view.h"
#include "common/clock_text.h"
#include "day_deal_mode.h"
#include "dialogs/dialogs.h"
#include "dialogs/names_dialog.h"
#include "engine/dispatch.h"
#include "focus_mark_button.h"
#include "game_session.h"
#include "memory_line.h"
#include "offered_boards.h"
#include "picture_menu.h"
#include "placement/frame_placement.h"
#include "placement/script_fonts.h"
#include "placement/text_fit.h"
#include "players_keeper.h"
#include "players_menu.h"
#include "scoreboard.h"
#include "window_frame.h"
#include "window_sizing.h"
#include "window_sound.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDate>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace velturine
{

namespace
{

// The bottom strip, at the classic board's opening size: the clock's caption
// and time, left of the buttons.
constexpr int kCaptionLeft = 8;
constexpr int kStripTop = 346;
constexpr int kMemoryLineTop = 312; // the line after a game, above the strip
constexpr int kTimeLeft = 136;
constexpr int kTimeWidth = 129;
constexpr int kStripGap = 8;   // before the buttons
constexpr int kCaptionGap = 4; // between a caption longer than the English one and the time
//: The caption left of the game clock.
constexpr char kElapsedCaption[] = QT_TRANSLATE_NOOP("velturine::MainWindow", "Elapsed time :");
constexpr char kTitle[] = "Velturine 1.0";

/// The Settings menu's entry for each switch, in the order of kSwitches:
/// its text, its object name, and what it turns on the board.
struct SwitchEntry {
    const char *text;
    const char *name;
    void (*apply)(BoardView &, bool);
};
constexpr SwitchEntry kSwitchEntries[] = {
    {QT_TRANSLATE_NOOP("velturine::MainWindow", "&Keyboard Play"), "KeyboardPlay1",
     [](BoardView &board, bool on) { board.setKeyboardPlay(on); }},
    {QT_TRANSLATE_NOOP("velturine::MainWindow", "&Reduce Flashing"), "ReduceFlashing1",
     [](BoardView &board, bool on) { board.setReduceFlashing(on); }},
    // The sound player hears it (createSettingsMenu()).
    {QT_TRANSLATE_NOOP("velturine::MainWindow", "&Sound"), "Sound1", [](BoardView &, bool) {}},
    {QT_TRANSLATE_NOOP("velturine::MainWindow", "&Modern Look"), "ModernLook1",
     [](BoardView &board, bool on) { board.setModernLook(on); }},
};
static_assert(std::size(kSwitchEntries) == kSwitches.size(), "one entry per switch");

/// The window's client area for a board of `size` at its opening size.
QSize clientSize(BoardSize size)
{
    return BoardGeometry::openingSize(size);
}

QFont windowFont()
{
    // Where "MS Sans Serif" is missing, a font of the same widths keeps
    // "Elapsed time :" clear of the time beside it; failing that, any sans font.
    const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                             QStringLiteral("Arial")};
    // Handed the whole list, Qt asks fontconfig for stand-ins of each missing
    // family before it tries the next, which costs start-up more than the rest
    // of the fonts: an installed family is named alone. With none installed the
    // list still goes to fontconfig, whose aliases may know one of the same
    // widths under another name.
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(wanted.cbegin(), wanted.cend(), [&](const QString &family) {
        return installed.contains(family);
    });
    // A language of letters the Latin fonts lack, as Chinese and Japanese, is
    // drawn in its own font, digits and all.
    QFont font;
    if (found != wanted.cend())
        font.setFamilies(scriptFamilyOr({*found}));
    else
        font.setFamilies(scriptFamilyOr(wanted));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(19);
    return font;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text,
                        const QRect &geometry)
{
    auto *button = new FocusMarkButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

MainWindow::MainWindow(const QString &pictureFolder, QWidget *parent)
    : QMainWindow(parent), m_session(new GameSession(pictureFolder, this)),
      m_platformName(QGuiApplication::platformName())
{
    setObjectName(QStringLiteral("Fprincipal"));
    setWindowTitle(QString::fromLatin1(kTitle));
    // The program gives every window its icon before it builds this one;
    // decoding the icon's pictures again would only slow start-up.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(applicationIcon());
    // The board fills the window at any size, maximised and full screen too.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    m_sound = new WindowSound(*this);
    createControls();
    createMenus();
    m_windowSize = new WindowSizing(*this, *m_board);
    m_windowSize->setFullScreenAction(*m_fullScreenAction);
    m_windowSize->openAt(kClassicBoard);

    m_session->setWindow(this);
    m_session->setRoomCheck([this](BoardSize size) { return fitsScreen(size); });
    m_session->setPlacementSource([this] { return placement(); });
    wireEvents();
    m_session->start(*m_board);
    m_memoryLine->setTally(m_session->tally());
    m_memoryLine->setSolo([this] { return m_session->players().turns().solo(); });
    m_session->events().subscribe(*m_memoryLine);
    // The sounds before the best times, whose dialogs would hold a win's back.
    m_session->events().subscribe(m_sound->player());
    m_sound->player().setBestFinish(
        [this](const GameResult &result) { return m_session->entersBestTimes(result); });
    m_sound->player().setComputerPlayer(
        [this](int player) { return m_session->players().turns().isComputer(player); });
    connect(&m_session->players(), &PlayersKeeper::playersChanged, this,
            &MainWindow::onPlayersChanged);
}

void MainWindow::onBoardSizeChanged(BoardSize size)
{
    m_board->setSize(size);
    m_windowSize->boardChanged(size);
    // A window of another size is centred again, whole on the screen.
    if (m_shown && m_windowSize->normal())
        FramePlacement::of(*this).centreOnScreen();
}

bool MainWindow::fitsScreen(BoardSize size) const
{
    // The classic board is always offered; it is the game's own.
    const QScreen *shown = screen();
    if (size == kClassicBoard || !shown || !centralWidget())
        return true;
    // The window's frame, decorations and menu bar included, around the
    // client area that board needs.
    const QSize around = frameGeometry().size() - centralWidget()->size();
    return roomFor(clientSize(size) + around, *shown);
}

MainWindow::~MainWindow()
{
    // The scoreboard reads the session's players: it goes before them.
    if (m_scoreboard) {
        m_session->events().leave(*m_scoreboard);
        delete m_scoreboard;
    }
    // The session goes first, while the window it saves the place of is
    // still there, and before the controls its game plays on.
    m_session->events().leave(*m_memoryLine);
    m_session->events().leave(m_sound->player());
    delete m_session;
    m_session = nullptr;
}

void MainWindow::setSettings(std::unique_ptr<Settings> settings)
{
    m_session->setSettings(std::move(settings));
    m_windowSize->setSettings(m_session->settings());
}

const Game &MainWindow::game() const
{
    return m_session->game();
}

void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    client->setFont(windowFont());
    setCentralWidget(client);

    m_elapsedCaption = makeLabel(client, "Label1", tr(kElapsedCaption), QRect());
    m_elapsedTime = makeLabel(client, "tiempo", QString::fromStdString(clockText(0)), QRect());
    // A screen reader reads the time itself, and hears it change.
    //: What a screen reader says the game clock is.
    m_elapsedTime->setAccessibleDescription(tr("Elapsed time"));

    // The tiles come before the buttons, so that they lie beneath nothing.
    m_board = new BoardView(*client, *m_elapsedTime, m_session->pictures(), kClassicBoard);

    m_quitButton = makeButton(client, "BitBtn13", tr("Quit"), QRect());
    m_newGameButton = makeButton(client, "BitBtn14", tr("New game"), QRect());
    m_memoryLine = new MemoryLine(*client);
    layOut();
    // The bottom strip follows the board's geometry whenever it changes.
    connect(m_board, &BoardView::geometryChanged, this, [this] { layOut(); });
    QWidget::setTabOrder(m_quitButton, m_newGameButton);
    m_board->setFocusChain({m_quitButton, m_newGameButton});
    // The first tab stop takes the focus when the window is first activated.
    m_quitButton->setFocus();
}

void MainWindow::layOut()
{
    // The bottom strip keeps its place below the tiles: the clock at the left,
    // the buttons at the right, all of it at the board's scale.
    const BoardGeometry &geometry = m_board->geometry();
    if (centralWidget()->font().pixelSize() != geometry.fontPixels()) {
        QFont font = centralWidget()->font();
        font.setPixelSize(geometry.fontPixels());
        centralWidget()->setFont(font);
    }
    const QRect caption = geometry.stripPlace(QRect(kCaptionLeft, kStripTop, 0, 0), false);
    const int captionLeft = caption.left();
    const int plainTimeLeft = geometry.stripPlace(QRect(kTimeLeft, kStripTop, 0, 0), false).left();
    const int plainTimeWidth = geometry.scaled(kTimeWidth);
    const int stripGap = geometry.scaled(kStripGap);
    const int captionGap = geometry.scaled(kCaptionGap);
    const int plainLineHeight = geometry.lineHeight();
    m_quitButton->setGeometry(geometry.stripPlace(QRect(280, 329, 110, 41), true));
    m_newGameButton->setGeometry(geometry.stripPlace(QRect(416, 329, 110, 41), true));
    // The English texts fit their places as they are; a longer translation
    // gets what room the strip has, then a smaller font where that is not enough.
    for (QWidget *control : std::initializer_list<QWidget *>{m_elapsedCaption, m_elapsedTime,
                                                             m_quitButton, m_newGameButton})
        if (control->testAttribute(Qt::WA_SetFont))
            control->setFont(QFont());
    // A text a little too wide keeps the size, its letters drawn a little
    // closer (a smaller size would load a font of its own at start-up).
    constexpr double kButtonTightening = 0.015;
    for (QPushButton *button : {m_quitButton, m_newGameButton})
        shrinkFontToFit(
            *button,
            [button] {
                return TextRoom{button->sizeHint().width(), button->width()};
            },
            [button] {
                return QFontMetricsF(button->font())
                    .size(Qt::TextShowMnemonic, button->text())
                    .width();
            },
            kButtonTightening);
    // The two buttons stand side by side: where one needs a smaller or a
    // tighter font, the other takes it too rather than look larger beside it.
    if (m_quitButton->font() != m_newGameButton->font()) {
        const auto narrower = [](const QWidget *one, const QWidget *other) {
            const auto spacing = [](const QFont &font) {
                return font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing()
                                                                          : 0.0;
            };
            const int oneHeight = one->fontMetrics().height();
            const int otherHeight = other->fontMetrics().height();
            if (oneHeight != otherHeight)
                return oneHeight < otherHeight;
            return spacing(one->font()) < spacing(other->font());
        };
        if (narrower(m_newGameButton, m_quitButton))
            m_quitButton->setFont(m_newGameButton->font());
        else
            m_newGameButton->setFont(m_quitButton->font());
    }
    // A caption wider than its place pushes the time to its right, up to the
    // buttons; the clock's widest text is that of the seconds.
    // A caption shorter than the English one keeps the English gap before
    // the time, which moves left with it.
    const int stripRight = m_quitButton->x() - stripGap;
    // Laying a text out is felt at start-up: a text the same as the one it is
    // compared with is measured once, and the places found at the font kept
    // (measured last) are the ones used.
    const QString seconds = QString::fromStdString(clockText(0));
    const auto timeLeft = [&] {
        int shorter = 0;
        if (m_elapsedCaption->text() != QLatin1String(kElapsedCaption)) {
            const QFontMetrics metrics = m_elapsedCaption->fontMetrics();
            shorter = metrics.horizontalAdvance(QLatin1String(kElapsedCaption)) -
                      metrics.horizontalAdvance(m_elapsedCaption->text());
        }
        if (shorter > 0)
            return plainTimeLeft - shorter;
        return std::max(plainTimeLeft,
                        captionLeft + m_elapsedCaption->sizeHint().width() + captionGap);
    };
    const auto timeWidth = [&] {
        const QFontMetrics metrics = m_elapsedTime->fontMetrics();
        const int widest = metrics.horizontalAdvance(seconds);
        if (m_elapsedTime->text() == seconds)
            return widest;
        return std::max(widest, metrics.horizontalAdvance(m_elapsedTime->text()));
    };
    int left = 0;
    int width = 0;
    shrinkFontToFit(*m_elapsedCaption, [&] {
        if (m_elapsedTime->font() != m_elapsedCaption->font())
            m_elapsedTime->setFont(m_elapsedCaption->font());
        left = timeLeft();
        width = timeWidth();
        return TextRoom{left + width, stripRight};
    });
    // A script the window's font lacks is drawn in a stand-in whose lines may
    // be taller, as Chinese and Japanese are: the line grows downwards to hold it.
    const auto lineHeight = [plainLineHeight](const QLabel &label, const QString &other) {
        const QFontMetrics metrics = label.fontMetrics();
        const int height = std::max(plainLineHeight, metrics.boundingRect(label.text()).height());
        return other == label.text() ? height
                                     : std::max(height, metrics.boundingRect(other).height());
    };
    m_elapsedCaption->setGeometry(captionLeft, caption.top(), m_elapsedCaption->sizeHint().width(),
                                  lineHeight(*m_elapsedCaption, QString()));
    m_elapsedTime->setGeometry(left, caption.top(),
                               std::max(width, std::min(plainTimeWidth, stripRight - left)),
                               lineHeight(*m_elapsedTime, seconds));
    // The line after a game: below the tiles, above the clock, left of the buttons.
    const QRect line = geometry.stripPlace(QRect(kCaptionLeft, kMemoryLineTop, 0, 0), false);
    m_memoryLine->place(QRect(line.left(), line.top(), stripRight - line.left(), plainLineHeight),
                        geometry.fontPixels());
}

void MainWindow::createGameMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Game"));
    menu->setObjectName(QStringLiteral("Game1"));
    m_boardGroup = new QActionGroup(this);
    m_boardGroup->setExclusive(true);
    for (const OfferedBoard &offered : kOfferedBoards) {
        QAction *action = menu->addAction(boardText(offered));
        action->setObjectName(QString::fromLatin1(offered.name));
        action->setCheckable(true);
        m_boardGroup->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, size = offered.size] { m_session->chooseBoard(size); });
        m_boardActions.push_back(action);
    }
    menu->addSeparator();
    m_playersMenu = new PlayersMenu(*menu);
    menu->addSeparator();
    m_pauseAction = menu->addAction(tr("&Pause"));
    m_pauseAction->setObjectName(QStringLiteral("Pause1"));
    m_pauseAction->setCheckable(true);
    m_pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    connect(m_pauseAction, &QAction::triggered, m_session, &GameSession::togglePause);
    m_fullScreenAction = menu->addAction(tr("&Full Screen"));
    m_fullScreenAction->setObjectName(QStringLiteral("FullScreen1"));
    m_fullScreenAction->setCheckable(true);
    m_fullScreenAction->setShortcut(QKeySequence(Qt::Key_F11));
    menu->addSeparator();
    m_bestTimesAction = menu->addAction(tr("Best &Times..."));
    m_bestTimesAction->setObjectName(QStringLiteral("BestTimes1"));
    m_bestTimesAction->setEnabled(false);
    connect(m_bestTimesAction, &QAction::triggered, m_session, &GameSession::showBestTimes);
    menu->addSeparator();
    QAction *day = menu->addAction(tr("&Deal of the Day"));
    day->setObjectName(QStringLiteral("DealOfTheDay1"));
    connect(day, &QAction::triggered, this, [this] {
        // The local calendar's date, on the board in play.
        const QDate today = QDate::currentDate();
        m_session->playDay({today.year(), today.month(), today.day(), m_session->game().size()});
    });
    QAction *dayCode = menu->addAction(tr("Deal by C&ode..."));
    dayCode->setObjectName(QStringLiteral("DealByCode1"));
    connect(dayCode, &QAction::triggered, this, &MainWindow::onDayCodeChosen);
}

void MainWindow::onDayCodeChosen()
{
    const QDate today = QDate::currentDate();
    const DayCode example{today.year(), today.month(), today.day(), m_session->game().size()};
    // The prompt starts empty: Cancel gives back what it started with.
    //: The caption and prompt of the dialog that plays the deal of a day's
    //: code, as a friend gives it.
    const QString typed =
        inputText(tr("Deal by Code"), tr("A day's code, such as %1:").arg(example.text().c_str()),
                  QString())
            .trimmed();
    if (typed.isEmpty())
        return;
    const std::optional<DayCode> code = DayCode::parse(typed.toStdString());
    const bool offered =
        code &&
        std::any_of(kOfferedBoards.begin(), kOfferedBoards.end(), [&](const OfferedBoard &board) {
            return board.size == code->board && fitsScreen(board.size);
        });
    if (!offered) {
        //: When the typed code names no day or no board this screen offers.
        showInformation(
            tr("\"%1\" is not the code of a day's deal on a board offered here.").arg(typed),
            width());
        return;
    }
    m_session->playDay(*code);
}

void MainWindow::onDayChanged()
{
    const std::optional<DayCode> day = m_session->day();
    setWindowTitle(day ? DayDealMode::title(QString::fromLatin1(kTitle), *day)
                       : QString::fromLatin1(kTitle));
}

void MainWindow::createSettingsMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Settings"));
    menu->setObjectName(QStringLiteral("Settings1"));
    // Each setting has its default until the player turns it, and reaches the
    // file only once the player has touched it.
    for (std::size_t i = 0; i < kSwitches.size(); ++i) {
        const SwitchEntry &entry = kSwitchEntries[i];
        QAction *action = menu->addAction(tr(entry.text));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setChecked(kSwitches[i].byDefault);
        connect(action, &QAction::toggled, this, [this, i](bool on) {
            kSwitchEntries[i].apply(*m_board, on);
            m_session->chooseSwitch(kSwitches[i].which, on);
        });
        m_switchActions[i] = action;
    }
    // The sound's switch, which M turns too, and its volume.
    QAction *sound = m_switchActions[static_cast<std::size_t>(Switch::Sound)];
    sound->setShortcut(QKeySequence(Qt::Key_M));
    connect(sound, &QAction::toggled, this, [this](bool on) { m_sound->player().setOn(on); });
    m_sound->addVolumeMenu(*menu, [this](int percent) {
        if (Settings *settings = m_session->settings(); settings && settings->loaded())
            settings->chooseVolume(percent);
    });
}

void MainWindow::setBestTimesFile(const std::filesystem::path &file)
{
    m_session->setBestTimesFile(file);
}

void MainWindow::refreshGameMenu()
{
    const Game &game = m_session->game();
    for (std::size_t i = 0; i < m_boardActions.size(); ++i) {
        const BoardSize size = kOfferedBoards[i].size;
        QAction *action = m_boardActions[i];
        const bool fits = Game::fits(size, game.usablePictures());
        const bool room = fitsScreen(size);
        QString text = boardText(kOfferedBoards[i]);
        if (!fits)
            //: A board the picture set in play is too small for: the board's
            //: menu text (%1) and the number of pictures it needs (%2).
            text = tr("%1 (needs at least %2 pictures)")
                       .arg(text)
                       .arg(Game::smallestSet(size, game.pictures().rule));
        else if (!room)
            //: A board whose window would not fit on the screen; %1 is the
            //: board's menu text.
            text = tr("%1 (too large for this screen)").arg(text);
        if (action->text() != text)
            action->setText(text);
        action->setEnabled(fits && room);
        action->setChecked(size == game.size());
    }
    m_pauseAction->setEnabled(game.canPause() || game.paused());
    m_pauseAction->setChecked(game.paused());
}

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu belongs to the window, above its client area, on every desktop.
    bar->setNativeMenuBar(false);

    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    m_newGameAction = file->addAction(tr("&New game"));
    m_newGameAction->setObjectName(QStringLiteral("Newgame1"));
    m_topRecordAction = file->addAction(tr("&Top record"));
    m_topRecordAction->setObjectName(QStringLiteral("Toprecord1"));
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    m_exitAction = file->addAction(tr("&Exit"));
    m_exitAction->setObjectName(QStringLiteral("Exit1"));

    createGameMenu();

    m_pictureMenu = new PictureMenu(*bar, m_session->catalog());

    createSettingsMenu();

    // A command on the bar itself, with no drop-down.
    m_aboutAction = bar->addAction(tr("About"));
    m_aboutAction->setObjectName(QStringLiteral("About1"));
}

void MainWindow::wireEvents()
{
    GameSession *session = m_session;
    connect(m_board, &BoardView::tileClicked, session, &GameSession::tileClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_newGameButton, &QPushButton::clicked, session, &GameSession::newGame);
    connect(m_newGameAction, &QAction::triggered, session, &GameSession::newGame);
    connect(m_topRecordAction, &QAction::triggered, session, &GameSession::showTopRecord);
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this,
            [this] { m_session->run([this] { showAbout(this); }); });
    connect(m_pictureMenu, &PictureMenu::setChosen, session, &GameSession::choosePictureSet);
    connect(m_board, &BoardView::coverClicked, session, &GameSession::resume);
    connect(m_pictureMenu, &PictureMenu::openFolderChosen, this,
            [this] { m_session->run([this] { m_pictureMenu->openPlayerFolder(); }); });
    connect(m_pictureMenu, &PictureMenu::addFolderChosen, this,
            [this] { m_session->addFolder(m_pictureMenu->chooseFolder()); });
    connect(m_pictureMenu, &PictureMenu::removeFolderChosen, session,
            &GameSession::removeFolderInPlay);

    // What the session tells, the window and its menus show.
    connect(session, &GameSession::changed, this, &MainWindow::refreshGameMenu);
    // The line after a game stays only while that game is on the board.
    connect(session, &GameSession::changed, this,
            [this] { m_memoryLine->follow(m_session->game().won()); });
    connect(session, &GameSession::dayChanged, this, &MainWindow::onDayChanged);
    connect(session, &GameSession::boardSizeChanged, this, &MainWindow::onBoardSizeChanged);
    connect(session, &GameSession::pictureSetChanged, m_pictureMenu, &PictureMenu::setInPlay);
    connect(session, &GameSession::catalogueChanged, m_pictureMenu, &PictureMenu::catalogueChanged);
    connect(session, &GameSession::playerRootsChanged, m_pictureMenu,
            &PictureMenu::playerRootsChanged);
    connect(session, &GameSession::bestTimesKept, this,
            [this] { m_bestTimesAction->setEnabled(true); });
    connect(m_playersMenu, &PlayersMenu::choiceMade, this, [this](PlayerChoice choice) {
        m_session->run(
            [this, choice] { m_session->players().choose(choice, m_session->settings()); });
    });
    connect(m_playersMenu, &PlayersMenu::namesChosen, this, &MainWindow::onNamesChosen);
}

void MainWindow::onPlayersChanged()
{
    const TurnOrder &turns = m_session->players().turns();
    m_playersMenu->setChoice(turns.choice());
    if (!turns.solo() && !m_scoreboard) {
        m_scoreboard = new Scoreboard(turns, m_session->dialogs(), this);
        statusBar()->setObjectName(QStringLiteral("scoreStrip"));
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(m_scoreboard, 1);
        m_session->events().subscribe(*m_scoreboard);
    }
    if (m_scoreboard && statusBar()->isVisibleTo(this) == turns.solo()) {
        const QSize board = centralWidget()->size();
        statusBar()->setVisible(!turns.solo());
        // The board keeps its room: a window of its own size grows by the
        // scoreboard, or gives its room back.
        if (!isMaximized() && !isFullScreen() && layout()) {
            layout()->activate();
            resize(size() + (board - centralWidget()->size()));
        }
    }
    if (m_scoreboard)
        m_scoreboard->refresh();
}

void MainWindow::onNamesChosen()
{
    m_session->run([this] {
        QStringList defaults;
        for (int p = 1; p <= NamesDialog::kPeople; ++p)
            defaults << QString::fromStdString(
                fillIn(translate("TurnOrder", "Player %1"), {std::to_string(p)}));
        PlayersKeeper &players = m_session->players();
        if (const std::optional<QStringList> names = NamesDialog::ask(players.names(), defaults))
            players.setNames(*names, m_session->settings());
    });
}

void MainWindow::setPlayerPictureRoots(const QStringList &roots)
{
    m_session->setPlayerRoots(roots);
}

void MainWindow::setFolderOpener(FolderOpener opener)
{
    m_pictureMenu->setFolderOpener(std::move(opener));
}

void MainWindow::setFolderChooser(FolderChooser chooser)
{
    m_pictureMenu->setFolderChooser(std::move(chooser));
}

const QString &MainWindow::pictureSetKey() const
{
    return m_session->pictureSetKey();
}

void MainWindow::restoreSettings()
{
    m_session->loadSettings();
    const Settings &settings = *m_session->settings();
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        m_switchActions[i]->setChecked(settings.isOn(kSwitches[i].which));
    if (const std::optional<int> volume = settings.volume())
        m_sound->restoreVolume(*volume);
    // The first shuffle deals from the set the player chose last time, on the
    // board chosen last time, in a window of that board's size.
    m_session->restoreChoices();
    m_windowSize->restore();
    const QRect frame = frameGeometry();
    if (const std::optional<QPoint> position = settings.position(frame.topLeft())) {
        const QRect wanted(*position, frame.size());
        if (m_session->game().size() == kClassicBoard)
            FramePlacement::of(*this).placeFrameAt(*position, &reachableFrame);
        else if (wholeOnAScreen(wanted))
            FramePlacement::of(*this).placeFrameAt(*position);
        // Elsewhere a larger window stays centred, whole on the screen.
    }
    // A game closed minimised starts minimised, once start-up has finished.
    if (settings.startsMinimized())
        QTimer::singleShot(0, this, [this] { showMinimized(); });
    m_session->restoreRecord();
}

void MainWindow::saveSettings()
{
    saveSettings(false);
}

void MainWindow::saveSettings(bool destroying)
{
    m_session->saveSettings(destroying);
}

WindowPlacement MainWindow::placement() const
{
    WindowPlacement placement;
    placement.minimized = isMinimized();
    placement.maximized = isMaximized();
    placement.frame = m_windowSize->normalFrame(reportedFrame(*this, m_platformName));
    // What the player made of the board's window is saved with the rest.
    m_windowSize->remember();
    return placement;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the handlers; a restore from the task bar runs none.
    if (m_shown)
        return;
    m_shown = true;
    m_windowSize->fitToScreen();
    FramePlacement::of(*this).centreOnScreen();
    // The settings come first, so that the start-up rule sees the restored
    // record; a failed restore is reported and the game still starts.
    if (m_session->settings())
        dispatch(m_session->dialogs(), [this] { restoreSettings(); });
    m_session->windowShown();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Nothing refuses a close.
    m_session->windowClosing();
    event->accept();
}

bool MainWindow::event(QEvent *event)
{
    // Any modal dialog blocks the window: the player is away from the board
    // until it closes.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        m_blocked = event->type() == QEvent::WindowBlocked;
        updateAway();
    }
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateAway();
}

void MainWindow::updateAway()
{
    if (m_session)
        m_session->setAway(m_blocked || isMinimized());
}

} // namespace velturine
