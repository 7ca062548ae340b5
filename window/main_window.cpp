// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about/about_dialog.h"
#include "application_icon.h"
#include "best_times_keeper.h"
#include "board_view.h"
#include "common/clock_text.h"
#include "common/errors.h"
#include "day_deal_mode.h"
#include "dialogs/dialogs.h"
#include "engine/dispatch.h"
#include "engine/memory_tally.h"
#include "focus_mark_button.h"
#include "memory_line.h"
#include "offered_boards.h"
#include "picture_menu.h"
#include "placement/frame_placement.h"
#include "placement/script_fonts.h"
#include "placement/text_fit.h"
#include "record_keeping.h"
#include "settings.h"
#include "window_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace velturine
{

namespace
{

// The classic board's client area; a board of more columns or rows adds
// whole columns and rows of tiles around the same bottom strip.
constexpr int kClientWidth = 542;
constexpr int kClientHeight = 377;
constexpr int kLineHeight = 24;
// The bottom strip: the clock's caption and time, left of the buttons.
constexpr int kCaptionLeft = 8;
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
};
static_assert(std::size(kSwitchEntries) == kSwitches.size(), "one entry per switch");

/// The window's client area for a board of `size`.
QSize clientSize(BoardSize size)
{
    return {kClientWidth + BoardView::kColumnStep * (size.columns - kClassicBoard.columns),
            kClientHeight + BoardView::kRowStep * (size.rows - kClassicBoard.rows)};
}

/// Where the line after a game goes for a client area of `client`: below the
/// tiles, above the clock and left of the buttons.
QRect memoryLineRoom(QSize client)
{
    const int right = client.width() - kClientWidth;
    const int below = client.height() - kClientHeight;
    return {kCaptionLeft, 312 + below, 280 + right - kStripGap - kCaptionLeft, kLineHeight};
}

/// A picture set's name as the best times keep it: the English name of a set
/// the game names (the tables show it translated), a folder's own name.
QString namedForFiles(const PictureCatalog::Entry &entry)
{
    return entry.loose ? QString::fromLatin1(PictureCatalog::kLooseName) : entry.name;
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
    // The letters it lacks, as Chinese and Japanese, come from the font of the
    // language the game speaks.
    QFont font;
    if (found != wanted.cend())
        font.setFamilies(withScriptFamilies({*found}));
    else
        font.setFamilies(withScriptFamilies(wanted));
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
    : QMainWindow(parent),
      m_pictures(PictureSet::openShipped(pictureFolder, PictureSet::kOwnCount)),
      m_platformName(QGuiApplication::platformName())
{
    setObjectName(QStringLiteral("Fprincipal"));
    setWindowTitle(QString::fromLatin1(kTitle));
    // The program gives every window its icon before it builds this one;
    // decoding the icon's pictures again would only slow start-up.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(applicationIcon());
    // No maximise button; the fixed size below keeps every border from sizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    createControls();
    createMenus(pictureFolder);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_game = std::make_unique<Game>(
        *m_board, Timers{m_judgeTimer, m_clockTimer, m_blinkTimer, m_shuffleTimer}, m_dialogs,
        m_random, kClassicBoard);
    m_game->setPictures({m_pictures.count(), DrawRule::OwnSet});

    // What happens in the game: the screen reader's news first, the slips and
    // the line after a game, then the record and the best times, which may
    // open dialogs.
    m_game->events().subscribe(*m_board);
    m_tally = std::make_unique<MemoryTally>(*m_game);
    m_memoryLine = new MemoryLine(*centralWidget(), *m_tally);
    m_memoryLine->place(memoryLineRoom(clientSize(kClassicBoard)));
    m_game->events().subscribe(*m_tally);
    m_game->events().subscribe(*m_memoryLine);
    m_game->events().subscribe(m_recordKeeping);
    m_day = std::make_unique<DayDealMode>(*m_game, m_random);
    wireEvents();
    run([this] { m_game->windowCreated(); });
}

void MainWindow::applyBoardSize(BoardSize size)
{
    if (size == m_game->size())
        return;
    m_game->setBoardSize(size);
    m_board->setSize(size);
    layOut(size);
    if (m_bestTimes)
        m_bestTimes->setBoard(size);
}

void MainWindow::onBoardSizeChosen(BoardSize size)
{
    leaveDay();
    run([this, size] {
        const bool changed = size != m_game->size();
        applyBoardSize(size);
        // A window of another size is centred again, whole on the screen.
        if (changed)
            FramePlacement::of(*this).centreOnScreen();
        // Another board is a fresh start, whose clock waits for its first
        // click; the same board again is a "New game".
        if (changed)
            m_game->startAfresh();
        else
            m_game->newGameChosen();
        if (m_settings)
            m_settings->chooseBoardSize(boardKey(size));
    });
}

BoardSize MainWindow::largestFitting(BoardSize wanted, PictureSource pictures) const
{
    BoardSize size = kClassicBoard;
    for (const OfferedBoard &offered : kOfferedBoards)
        if (offered.size.tiles() <= wanted.tiles() && Game::fits(offered.size, pictures) &&
            fitsScreen(offered.size))
            size = offered.size;
    return size;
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

void MainWindow::onPauseChosen()
{
    run([this] {
        if (m_game->paused())
            m_game->resume();
        else
            m_game->pause();
    });
}

void MainWindow::restoreBoardSize()
{
    const QString key = m_settings->boardSize();
    const auto offered =
        std::find_if(std::begin(kOfferedBoards), std::end(kOfferedBoards),
                     [&](const OfferedBoard &b) { return boardKey(b.size) == key; });
    if (offered == std::end(kOfferedBoards) || offered->size == m_game->size())
        return;
    // A board the pictures in play cannot fill, or the screen cannot hold,
    // gives way to the largest that can.
    applyBoardSize(largestFitting(offered->size, m_game->usablePictures()));
    FramePlacement::of(*this).centreOnScreen();
}

MainWindow::~MainWindow()
{
    // A picture decoded from now on is of no concern.
    m_pictures.setDecodedHandler(nullptr);
    // The game may tell its listeners nothing more.
    if (m_game) {
        m_game->events().leave(*m_board);
        m_game->events().leave(*m_tally);
        m_game->events().leave(*m_memoryLine);
        m_game->events().leave(m_recordKeeping);
        if (m_bestTimes)
            m_game->events().leave(*m_bestTimes);
    }
    // A close whose save failed gets a second try. The player has been told
    // of the failure while the window was there: a second box, after the
    // window has gone, would say nothing new.
    if (m_settings && m_settings->loaded() && !m_settings->saved()) {
        if (m_closeSaveFailed) {
            try {
                saveSettings(true);
            } catch (...) {
                // Nothing may leave a destructor; the failure was reported.
            }
        } else {
            dispatch(m_dialogs, [this] { saveSettings(true); });
        }
    }
}

void MainWindow::setSettings(std::unique_ptr<Settings> settings)
{
    m_settings = std::move(settings);
    m_recordKeeping.setSettings(m_settings.get());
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
    m_board = new BoardView(*client, *m_elapsedTime, m_pictures, kClassicBoard);

    m_quitButton = makeButton(client, "BitBtn13", tr("Quit"), QRect());
    m_newGameButton = makeButton(client, "BitBtn14", tr("New game"), QRect());
    layOut(kClassicBoard);
    QWidget::setTabOrder(m_quitButton, m_newGameButton);
    m_board->setFocusChain({m_quitButton, m_newGameButton});
    // The first tab stop takes the focus when the window is first activated.
    m_quitButton->setFocus();
}

void MainWindow::layOut(BoardSize size)
{
    // The bottom strip keeps its place below the tiles: the clock at the left,
    // the buttons at the right.
    const QSize client = clientSize(size);
    const int right = client.width() - kClientWidth;
    const int below = client.height() - kClientHeight;
    centralWidget()->setFixedSize(client);
    m_quitButton->setGeometry(280 + right, 329 + below, 110, 41);
    m_newGameButton->setGeometry(416 + right, 329 + below, 110, 41);
    // The English texts fit their places as they are; a longer translation
    // gets what room the strip has, then a smaller font where that is not enough.
    for (QWidget *control : std::initializer_list<QWidget *>{m_elapsedCaption, m_elapsedTime,
                                                             m_quitButton, m_newGameButton})
        if (control->testAttribute(Qt::WA_SetFont))
            control->setFont(QFont());
    for (QPushButton *button : {m_quitButton, m_newGameButton})
        shrinkFontToFit(*button, [button] {
            return TextRoom{button->sizeHint().width(), button->width()};
        });
    // The two buttons stand side by side: where one needs a smaller font,
    // the other takes it too rather than look larger beside it.
    if (m_quitButton->font() != m_newGameButton->font()) {
        const auto height = [](const QWidget *button) { return button->fontMetrics().height(); };
        if (height(m_quitButton) > height(m_newGameButton))
            m_quitButton->setFont(m_newGameButton->font());
        else
            m_newGameButton->setFont(m_quitButton->font());
    }
    // A caption wider than its place pushes the time to its right, up to the
    // buttons; the clock's widest text is that of the seconds.
    // A caption shorter than the English one keeps the English gap before
    // the time, which moves left with it.
    const int stripRight = m_quitButton->x() - kStripGap;
    const auto timeLeft = [this] {
        const QFontMetrics metrics = m_elapsedCaption->fontMetrics();
        const int shorter = metrics.horizontalAdvance(QLatin1String(kElapsedCaption)) -
                            metrics.horizontalAdvance(m_elapsedCaption->text());
        if (shorter > 0)
            return kTimeLeft - shorter;
        return std::max(kTimeLeft,
                        kCaptionLeft + m_elapsedCaption->sizeHint().width() + kCaptionGap);
    };
    const auto timeWidth = [this] {
        const QFontMetrics metrics = m_elapsedTime->fontMetrics();
        return std::max(metrics.horizontalAdvance(QString::fromStdString(clockText(0))),
                        metrics.horizontalAdvance(m_elapsedTime->text()));
    };
    shrinkFontToFit(*m_elapsedCaption, [&] {
        if (m_elapsedTime->font() != m_elapsedCaption->font())
            m_elapsedTime->setFont(m_elapsedCaption->font());
        return TextRoom{timeLeft() + timeWidth(), stripRight};
    });
    // A script the window's font lacks is drawn in a stand-in whose lines may
    // be taller, as Chinese and Japanese are: the line grows downwards to hold it.
    const auto lineHeight = [](const QLabel &label, const QString &other) {
        const QFontMetrics metrics = label.fontMetrics();
        return std::max({kLineHeight, metrics.boundingRect(label.text()).height(),
                         metrics.boundingRect(other).height()});
    };
    const QString seconds = QString::fromStdString(clockText(0));
    m_elapsedCaption->setGeometry(kCaptionLeft, 346 + below, m_elapsedCaption->sizeHint().width(),
                                  lineHeight(*m_elapsedCaption, QString()));
    m_elapsedTime->setGeometry(timeLeft(), 346 + below,
                               std::max(timeWidth(), std::min(kTimeWidth, stripRight - timeLeft())),
                               lineHeight(*m_elapsedTime, seconds));
    if (m_memoryLine)
        m_memoryLine->place(memoryLineRoom(client));
    if (QLayout *windowLayout = layout())
        windowLayout->activate();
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
                [this, size = offered.size] { onBoardSizeChosen(size); });
        m_boardActions.push_back(action);
    }
    menu->addSeparator();
    m_pauseAction = menu->addAction(tr("&Pause"));
    m_pauseAction->setObjectName(QStringLiteral("Pause1"));
    m_pauseAction->setCheckable(true);
    m_pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    connect(m_pauseAction, &QAction::triggered, this, &MainWindow::onPauseChosen);
    menu->addSeparator();
    m_bestTimesAction = menu->addAction(tr("Best &Times..."));
    m_bestTimesAction->setObjectName(QStringLiteral("BestTimes1"));
    m_bestTimesAction->setEnabled(false);
    connect(m_bestTimesAction, &QAction::triggered, this, [this] {
        run([this] {
            if (m_bestTimes)
                m_bestTimes->showDialog();
        });
    });
    menu->addSeparator();
    QAction *day = menu->addAction(tr("&Deal of the Day"));
    day->setObjectName(QStringLiteral("DealOfTheDay1"));
    connect(day, &QAction::triggered, this, [this] {
        // The local calendar's date, on the board in play.
        const QDate today = QDate::currentDate();
        playDay({today.year(), today.month(), today.day(), m_game->size()});
    });
    QAction *dayCode = menu->addAction(tr("Deal by C&ode..."));
    dayCode->setObjectName(QStringLiteral("DealByCode1"));
    connect(dayCode, &QAction::triggered, this, &MainWindow::onDayCodeChosen);
}

void MainWindow::playDay(const DayCode &code)
{
    // A remembered set counted meanwhile must not take the day's place.
    m_setChosen = true;
    run([this, code] {
        // The game's own set, as every machine has it, on the code's board.
        const PictureCatalog::Entry photos = m_pictureMenu->catalog().shippedEntries().front();
        if (pictureSetKey() != photos.key)
            usePictureSet(photos);
        if (code.board != m_game->size()) {
            applyBoardSize(code.board);
            FramePlacement::of(*this).centreOnScreen();
        }
        m_day->start(code);
        setWindowTitle(DayDealMode::title(QString::fromLatin1(kTitle), code));
        if (m_bestTimes)
            m_bestTimes->setDayTable(DayDealMode::tableKey(code));
    });
}

void MainWindow::onDayCodeChosen()
{
    const QDate today = QDate::currentDate();
    const DayCode example{today.year(), today.month(), today.day(), m_game->size()};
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
    playDay(*code);
}

void MainWindow::leaveDay()
{
    if (!m_day || !m_day->day())
        return;
    m_day->leave();
    setWindowTitle(QString::fromLatin1(kTitle));
    if (m_bestTimes)
        m_bestTimes->setDayTable(std::nullopt);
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
            const Switch which = kSwitches[i].which;
            if (m_settings && m_settings->loaded() && on != m_settings->isOn(which))
                m_settings->choose(which, on);
        });
        m_switchActions[i] = action;
    }
}

void MainWindow::setBestTimesFile(const std::filesystem::path &file)
{
    if (m_bestTimes)
        m_game->events().leave(*m_bestTimes);
    m_bestTimes = std::make_unique<BestTimesKeeper>(file);
    m_bestTimes->setWindow(this);
    m_bestTimes->setDialogs(m_dialogs);
    m_bestTimes->setTally(m_tally.get());
    m_bestTimes->setBoard(m_game->size());
    if (const auto entry = m_pictureMenu->catalog().find(pictureSetKey()))
        m_bestTimes->setPictures(namedForFiles(*entry));
    m_game->events().subscribe(*m_bestTimes);
    m_bestTimesAction->setEnabled(true);
}

void MainWindow::refreshGameMenu()
{
    if (!m_game)
        return;
    for (std::size_t i = 0; i < m_boardActions.size(); ++i) {
        const BoardSize size = kOfferedBoards[i].size;
        QAction *action = m_boardActions[i];
        const bool fits = Game::fits(size, m_game->usablePictures());
        const bool room = fitsScreen(size);
        QString text = boardText(kOfferedBoards[i]);
        if (!fits)
            //: A board the picture set in play is too small for: the board's
            //: menu text (%1) and the number of pictures it needs (%2).
            text = tr("%1 (needs at least %2 pictures)")
                       .arg(text)
                       .arg(Game::smallestSet(size, m_game->pictures().rule));
        else if (!room)
            //: A board whose window would not fit on the screen; %1 is the
            //: board's menu text.
            text = tr("%1 (too large for this screen)").arg(text);
        if (action->text() != text)
            action->setText(text);
        action->setEnabled(fits && room);
        action->setChecked(size == m_game->size());
    }
    m_pauseAction->setEnabled(m_game->canPause() || m_game->paused());
    m_pauseAction->setChecked(m_game->paused());
}

void MainWindow::createMenus(const QString &pictureFolder)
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

    // The game's own set is one of the shipped sets, in the folder that lists them.
    m_pictureMenu =
        new PictureMenu(*bar, PictureCatalog(pictureFolder, QFileInfo(pictureFolder).absolutePath(),
                                             PictureCatalog::defaultPlayerRoots()));

    createSettingsMenu();

    // A command on the bar itself, with no drop-down.
    m_aboutAction = bar->addAction(tr("About"));
    m_aboutAction->setObjectName(QStringLiteral("About1"));
}

void MainWindow::wireEvents()
{
    connect(m_board, &BoardView::tileClicked, this,
            [this](int tile) { run([this, tile] { m_game->tileClicked(tile); }); });
    const auto newGame = [this] {
        leaveDay();
        run([this] { m_game->newGameChosen(); });
    };
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_newGameButton, &QPushButton::clicked, this, newGame);
    connect(m_newGameAction, &QAction::triggered, this, newGame);
    connect(m_topRecordAction, &QAction::triggered, this,
            [this] { run([this] { m_game->showTopRecord(); }); });
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_aboutAction, &QAction::triggered, this, [this] { run([this] { showAbout(this); }); });
    connect(m_pictureMenu, &PictureMenu::setChosen, this, &MainWindow::onPictureSetChosen);
    connect(m_pictureMenu, &PictureMenu::setCounted, this, &MainWindow::onRememberedSetCounted);
    connect(m_board, &BoardView::coverClicked, this, [this] { run([this] { m_game->resume(); }); });
    connect(m_pictureMenu, &PictureMenu::openFolderChosen, this,
            [this] { run([this] { m_pictureMenu->openPlayerFolder(); }); });
    connect(m_pictureMenu, &PictureMenu::addFolderChosen, this, &MainWindow::onAddFolderChosen);
    connect(m_pictureMenu, &PictureMenu::removeFolderChosen, this,
            &MainWindow::onRemoveFolderChosen);
}

void MainWindow::setPlayerPictureRoots(const QStringList &roots)
{
    m_pictureMenu->setPlayerRoots(roots);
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
    return m_pictureMenu->inPlay();
}

Density MainWindow::screenDensity() const
{
    return devicePixelRatioF() > 1.0 ? Density::Double : Density::Standard;
}

void MainWindow::usePictureSet(const PictureCatalog::Entry &entry)
{
    // Opened first: a set that cannot be read leaves the one in play.
    PictureSet set = m_pictureMenu->catalog().open(entry);
    const PictureSource source{set.count(), entry.kind == PictureCatalog::Kind::Own
                                                ? DrawRule::OwnSet
                                                : DrawRule::EveryPicture};
    // A board the new set cannot fill gives way to the largest it can.
    if (!Game::fits(m_game->size(), source)) {
        applyBoardSize(largestFitting(m_game->size(), source));
        if (m_shown)
            FramePlacement::of(*this).centreOnScreen();
    }
    m_game->setPictures(source);
    if (m_bestTimes)
        m_bestTimes->setPictures(namedForFiles(entry));
    // A player's photographs may be large or damaged: they are decoded on
    // another thread as the deals draw them, and the window hears of each.
    if (set.decodesInBackground())
        set.setDecodedHandler([this, serial = set.serial()](int index, Density, bool readable) {
            QMetaObject::invokeMethod(
                this,
                [this, serial, index, readable] { onPictureDecoded(serial, index, readable); },
                Qt::QueuedConnection);
        });
    m_pictures = std::move(set);
    m_pictureSetName = entry.name;
    m_requested.clear();
    m_pictureMenu->setInPlay(entry.key);
}

void MainWindow::requestPictures()
{
    if (!m_pictures.decodesInBackground())
        return;
    // What the player waits for first, then the back every face-down tile
    // shows, then the faces.
    std::vector<int> wanted = m_board->awaitedPictures();
    if (m_game->dealt()) {
        std::vector<int> drawn{m_game->back()};
        for (int pair = 1; pair <= m_game->size().pairs(); ++pair)
            drawn.push_back(m_game->face(pair));
        for (const int picture : drawn)
            if (std::find(wanted.begin(), wanted.end(), picture) == wanted.end())
                wanted.push_back(picture);
    }
    if (wanted == m_requested)
        return;
    m_requested = wanted;
    m_pictures.request(wanted, screenDensity());
}

void MainWindow::onPictureDecoded(quint64 set, int index, bool readable)
{
    // A picture of a set no longer in play is of no concern.
    if (set != m_pictures.serial())
        return;
    run([this, index, readable] {
        if (readable)
            m_board->pictureDecoded(index);
        else
            dropPicture(index);
    });
}

void MainWindow::dropPicture(int index)
{
    // Another picture takes its place wherever the deal uses it.
    if (m_game->dropPicture(index))
        return;
    // Too few are left for this board: the game's own set takes over, which
    // the player is told once.
    const QString failed = m_pictureSetName;
    usePictureSet(m_pictureMenu->catalog().shippedEntries().front());
    m_game->startAfresh();
    // Wrapped to the window's width, where half the screen may be far wider.
    showInformation(tr("Too few of the pictures in \"%1\" can be read for this board. "
                       "The game goes on with Photos.")
                        .arg(failed),
                    width());
}

void MainWindow::restorePictureChoice()
{
    const QString key = m_settings ? m_settings->pictureSet() : QString();
    if (key.isEmpty() || key == pictureSetKey())
        return;
    // A player's folder is counted in the background, so that however large
    // it is the first frame does not wait; the game's own set is dealt
    // meanwhile and the folder's pictures take over when it is counted.
    if (QDir::isAbsolutePath(key) && !key.startsWith(QLatin1Char(':'))) {
        m_pictureMenu->countInBackground(key);
        return;
    }
    // A set that has gone, shrunk below eight pictures or no longer reads
    // leaves the game's own set in play, without a word: the player sees it
    // and can choose again.
    const std::optional<PictureCatalog::Entry> entry = m_pictureMenu->catalog().find(key);
    if (!entry || !entry->usable())
        return;
    try {
        usePictureSet(*entry);
    } catch (const Error &) {
    }
}

void MainWindow::onRememberedSetCounted(const PictureCatalog::Entry &entry)
{
    // Too late once the player has chosen a set or begun to play: the
    // remembered choice then waits for the next start.
    if (!entry.usable() || m_setChosen || m_game->inProgress() || m_game->paused())
        return;
    run([this, entry] {
        try {
            usePictureSet(entry);
        } catch (const Error &) {
            return;
        }
        // A shuffle still running deals the new pictures; after it, a new one does.
        if (!m_shuffleTimer.enabled())
            m_game->startAfresh();
    });
}

void MainWindow::run(const std::function<void()> &handler)
{
    dispatch(m_dialogs, handler);
    m_memoryLine->follow(m_game->won());
    refreshGameMenu();
    requestPictures();
}

void MainWindow::restoreSettings()
{
    m_settings->load();
    for (std::size_t i = 0; i < kSwitches.size(); ++i)
        m_switchActions[i]->setChecked(m_settings->isOn(kSwitches[i].which));
    if (!m_settings->addedFolders().isEmpty())
        m_pictureMenu->setAddedFolders(m_settings->addedFolders());
    // The first shuffle deals from the set the player chose last time, on the
    // board chosen last time, in a window of that board's size.
    restorePictureChoice();
    restoreBoardSize();
    const QRect frame = frameGeometry();
    if (const std::optional<QPoint> position = m_settings->position(frame.topLeft())) {
        const QRect wanted(*position, frame.size());
        if (m_game->size() == kClassicBoard)
            FramePlacement::of(*this).placeFrameAt(*position, &reachableFrame);
        else if (wholeOnAScreen(wanted))
            FramePlacement::of(*this).placeFrameAt(*position);
        // Elsewhere a larger window stays centred, whole on the screen.
    }
    // A game closed minimised starts minimised, once start-up has finished.
    if (m_settings->startsMinimized())
        QTimer::singleShot(0, this, [this] { showMinimized(); });
    m_game->setRecord(m_settings->record);
    if (m_bestTimes) {
        if (m_settings->recordFound())
            m_bestTimes->setEarlierRecord(m_settings->record);
        m_bestTimes->nameGiven(m_settings->record.holder);
    }
}

void MainWindow::saveSettings()
{
    saveSettings(false);
}

void MainWindow::saveSettings(bool destroying)
{
    if (!m_settings || !m_settings->loaded())
        return;
    WindowPlacement placement;
    placement.minimized = isMinimized();
    placement.maximized = isMaximized();
    placement.frame = reportedFrame(*this, m_platformName);
    m_settings->save(placement, destroying);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the handlers; a restore from the task bar runs none.
    if (m_shown)
        return;
    m_shown = true;
    FramePlacement::of(*this).centreOnScreen();
    // The settings come first, so that the start-up rule sees the restored
    // record; a failed restore is reported and the game still starts.
    if (m_settings)
        dispatch(m_dialogs, [this] { restoreSettings(); });
    run([this] { m_game->windowShown(); });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A turn still waiting for its judge is judged first, so that what it
    // wins is saved with the rest.
    run([this] { m_game->judgeWaitingTurn(); });
    // Nothing refuses a close: the settings are written, then the clock stops.
    dispatch(m_dialogs, [this] { saveSettings(false); });
    m_closeSaveFailed = m_settings && m_settings->loaded() && !m_settings->saved();
    run([this] { m_game->windowClosing(); });
    // Times that cannot be kept are told as a failed record file is.
    if (m_bestTimes)
        dispatch(m_dialogs, [this] { m_bestTimes->saveBeforeClose(); });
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
    const bool away = m_blocked || isMinimized();
    if (m_game && away != m_game->away())
        run([this, away] { m_game->setAway(away); });
}

void MainWindow::onPictureSetChosen(const PictureCatalog::Entry &entry)
{
    leaveDay();
    m_setChosen = true;
    run([this, entry] {
        usePictureSet(entry);
        // A fresh start with the new pictures from the first deal on, whose
        // clock waits for its first click.
        m_game->startAfresh();
        if (m_settings)
            m_settings->choosePictureSet(entry.key);
    });
}

void MainWindow::onAddFolderChosen()
{
    run([this] {
        // Listed among the player's sets; the game in progress goes on.
        if (m_pictureMenu->addFolder() && m_settings)
            m_settings->chooseAddedFolders(m_pictureMenu->catalog().addedFolders());
    });
}

void MainWindow::onRemoveFolderChosen()
{
    m_setChosen = true;
    run([this] {
        const QString folder = pictureSetKey();
        m_pictureMenu->removeAddedFolder(folder);
        if (m_settings)
            m_settings->chooseAddedFolders(m_pictureMenu->catalog().addedFolders());
        // It is offered only while it is in play: Photos takes over, from a fresh start.
        usePictureSet(m_pictureMenu->catalog().shippedEntries().front());
        m_game->startAfresh();
        if (m_settings)
            m_settings->choosePictureSet(pictureSetKey());
    });
}

} // namespace velturine
