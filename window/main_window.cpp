// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about/about_dialog.h"
#include "common/errors.h"
#include "placement/frame_placement.h"
#include "engine/dispatch.h"
#include "focus_mark_button.h"
#include "picture_choice.h"
#include "window/tile_image.h"
#include "window/tile_panel.h"
#include "startup.h"
#include "window_board.h"
#include "window_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace velturine
{

namespace
{

constexpr int kClientWidth = 542;
constexpr int kClientHeight = 377;
constexpr int kColumns = 4;
constexpr int kGridLeft = 8;
constexpr int kGridTop = 16;
constexpr int kColumnStep = 136;
constexpr int kRowStep = 104;
constexpr int kPanelWidth = 115;
constexpr int kPanelHeight = 85;
constexpr int kLineHeight = 24;
constexpr char kTitle[] = "Velturine 1.0";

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
    QFont font;
    if (found != wanted.cend())
        font.setFamily(*found);
    else
        font.setFamilies(wanted);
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

TFprincipal::TFprincipal(const QString &pictureFolder, QWidget *parent)
    : QMainWindow(parent),
      m_pictures(PictureSet::openShipped(pictureFolder, PictureSet::kOwnCount)),
      // The game's own set is one of the shipped sets, in the folder that lists them.
      m_catalog(pictureFolder, QFileInfo(pictureFolder).absolutePath(), m_playerRoots),
      m_pictureSetKey(m_catalog.ownKey()),
      m_openFolder([](const QUrl &url) { return QDesktopServices::openUrl(url); })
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
    createMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    WindowBoard::Widgets widgets;
    widgets.window = this;
    widgets.clientArea = centralWidget();
    widgets.tiempo = m_elapsedTime;
    widgets.toprecord = m_recordTime;
    widgets.toprecordname = m_recordHolder;
    widgets.tiles = m_tileImages;
    m_board = std::make_unique<WindowBoard>(widgets, m_pictures);
    m_game = std::make_unique<Game>(
        *m_board, Timers{m_evaluationTimer, m_clockTimer, m_blinkTimer, m_shuffleTimer}, m_dialogs,
        m_random);

    wireEvents();
    run([this] { FormCreate(); });
}

TFprincipal::~TFprincipal()
{
    if (m_settings)
        dispatch(m_dialogs, [this] { m_settings->saveOnDestroy(); });
}

void TFprincipal::setSettings(std::unique_ptr<WindowSettings> settings)
{
    m_settings = std::move(settings);
}

void TFprincipal::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    client->setFont(windowFont());
    setCentralWidget(client);

    for (int i = 0; i < kTileCount; ++i) {
        const int number = i + 1;
        auto *panel = new TilePanel(client);
        panel->setObjectName(QStringLiteral("Panel%1").arg(number));
        panel->setGeometry(kGridLeft + kColumnStep * (i % kColumns),
                           kGridTop + kRowStep * (i / kColumns), kPanelWidth, kPanelHeight);
        panel->setAccessibleName(QStringLiteral("Tile %1 frame").arg(number));
        auto *tile = new TileImage(panel);
        tile->setObjectName(QStringLiteral("bitbtn%1").arg(number, 2, 10, QLatin1Char('0')));
        tile->setGeometry(panel->innerRect());
        tile->setAccessibleName(QStringLiteral("Tile %1").arg(number));
        panel->installEventFilter(this);
        m_tilePanels[static_cast<std::size_t>(i)] = panel;
        m_tileImages[static_cast<std::size_t>(i)] = tile;
    }

    m_elapsedCaption = makeLabel(client, "Label1", QStringLiteral("Elapsed time :"), QRect());
    m_elapsedCaption->setGeometry(8, 346, m_elapsedCaption->sizeHint().width(), kLineHeight);
    m_elapsedTime = makeLabel(client, "tiempo", QStringLiteral("00 seconds"),
                              QRect(136, 346, 129, kLineHeight));
    m_elapsedTime->setAccessibleName(QStringLiteral("Elapsed time"));
    m_recordTime =
        makeLabel(client, "toprecord", QStringLiteral("59"), QRect(416, 104, 20, kLineHeight));
    m_recordTime->hide();
    m_recordHolder = makeLabel(client, "toprecordname", QStringLiteral("Velturine"),
                               QRect(432, 104, 80, kLineHeight));
    m_recordHolder->hide();

    m_quitButton = makeButton(client, "BitBtn13", QStringLiteral("Quit"), QRect(280, 329, 110, 41));
    m_newGameButton =
        makeButton(client, "BitBtn14", QStringLiteral("New game"), QRect(416, 329, 110, 41));
    m_quitButton->installEventFilter(this);
    m_newGameButton->installEventFilter(this);
    QWidget::setTabOrder(m_quitButton, m_newGameButton);
    // The first tab stop takes the focus when the window is first activated.
    m_quitButton->setFocus();
}

void TFprincipal::createMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The menu belongs to the window, above its client area, on every desktop.
    bar->setNativeMenuBar(false);

    m_fileMenu = bar->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File1"));
    m_newGameAction = m_fileMenu->addAction(QStringLiteral("&New game"));
    m_newGameAction->setObjectName(QStringLiteral("Newgame1"));
    m_topRecordAction = m_fileMenu->addAction(QStringLiteral("&Top record"));
    m_topRecordAction->setObjectName(QStringLiteral("Toprecord1"));
    m_fileSeparator = m_fileMenu->addSeparator();
    m_fileSeparator->setObjectName(QStringLiteral("N1"));
    m_exitAction = m_fileMenu->addAction(QStringLiteral("&Exit"));
    m_exitAction->setObjectName(QStringLiteral("Exit1"));

    // The picture sets, between File and About. The player's folders are
    // looked at only when it opens, never on the way to the first frame, and
    // afresh each time, so folders the player adds meanwhile show up.
    m_picturesMenu = bar->addMenu(QStringLiteral("&Pictures"));
    m_picturesMenu->setObjectName(QStringLiteral("Pictures1"));
    m_pictureSetGroup = new QActionGroup(this);
    m_pictureSetGroup->setExclusive(true);
    connect(m_picturesMenu, &QMenu::aboutToShow, this,
            [this] { fillPicturesMenu(m_catalog.entries()); });
    fillPicturesMenu(m_catalog.shippedEntries());

    // A command on the bar itself, with no drop-down.
    m_aboutAction = bar->addAction(QStringLiteral("About"));
    m_aboutAction->setObjectName(QStringLiteral("About1"));
}

void TFprincipal::wireEvents()
{
    for (int i = 0; i < kTileCount; ++i)
        connect(m_tileImages[static_cast<std::size_t>(i)], &TileImage::clicked, this,
                [this, i] { bitbtn01Click(i); });
    connect(m_quitButton, &QPushButton::clicked, this, &TFprincipal::BitBtn13Click);
    connect(m_newGameButton, &QPushButton::clicked, this, &TFprincipal::BitBtn14Click);
    connect(m_newGameAction, &QAction::triggered, this, &TFprincipal::Newgame1Click);
    connect(m_topRecordAction, &QAction::triggered, this, &TFprincipal::Toprecord1Click);
    connect(m_exitAction, &QAction::triggered, this, &TFprincipal::Exit1Click);
    connect(m_aboutAction, &QAction::triggered, this, &TFprincipal::About1Click);
}

void TFprincipal::setPictureChoice(std::unique_ptr<PictureChoice> choice)
{
    m_pictureChoice = std::move(choice);
}

void TFprincipal::setPlayerPictureRoots(const QStringList &roots)
{
    m_playerRoots = roots;
    m_catalog =
        PictureCatalog(m_catalog.ownFolder(), m_catalog.shippedRoot(), m_playerRoots);
    fillPicturesMenu(m_catalog.entries());
}

void TFprincipal::setFolderOpener(FolderOpener opener)
{
    m_openFolder = std::move(opener);
}

void TFprincipal::fillPicturesMenu(const std::vector<PictureCatalog::Entry> &sets)
{
    // The menu owns its entries: clearing it deletes them, and each leaves the group.
    m_picturesMenu->clear();
    bool players = false;
    for (const PictureCatalog::Entry &entry : sets) {
        const bool player = entry.kind == PictureCatalog::Kind::Player;
        if (player && !players) {
            m_picturesMenu->addSeparator();
            players = true;
        }
        // A folder name is shown as it is: an "&" in it is no access key.
        QString text = player ? QString(entry.name).replace(QLatin1Char('&'), QStringLiteral("&&"))
                              : entry.name;
        if (!entry.usable())
            text += QStringLiteral(" (needs at least %1 pictures)").arg(PictureSet::kMinimumCount);
        QAction *action = m_picturesMenu->addAction(text);
        action->setCheckable(true);
        action->setEnabled(entry.usable());
        action->setChecked(entry.key == m_pictureSetKey);
        action->setData(entry.key);
        if (!entry.usable())
            action->setToolTip(QStringLiteral("This folder needs at least %1 pictures")
                                   .arg(PictureSet::kMinimumCount));
        m_pictureSetGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, entry] { PictureSetClick(entry); });
    }
    m_picturesMenu->addSeparator();
    QAction *open = m_picturesMenu->addAction(QStringLiteral("Open Pictures Folder"));
    open->setObjectName(QStringLiteral("OpenPicturesFolder1"));
    connect(open, &QAction::triggered, this, &TFprincipal::OpenPicturesFolderClick);
}

Density TFprincipal::screenDensity() const
{
    return devicePixelRatioF() > 1.0 ? Density::Double : Density::Standard;
}

void TFprincipal::usePictureSet(const PictureCatalog::Entry &entry)
{
    // Opened first: a set that cannot be read leaves the one in play.
    PictureSet set = m_catalog.open(entry);
    // A player's photographs may be large: they are decoded on another
    // thread ahead of the deals, which then wait only for the one they show.
    if (entry.kind == PictureCatalog::Kind::Player)
        set.decodeAhead(screenDensity());
    m_pictures = std::move(set);
    m_board->setDrawRule(entry.kind == PictureCatalog::Kind::Own ? DrawRule::OwnSet
                                                                 : DrawRule::EveryPicture);
    m_pictureSetKey = entry.key;
}

void TFprincipal::restorePictureChoice()
{
    if (!m_pictureChoice)
        return;
    const QString key = m_pictureChoice->load();
    if (key.isEmpty() || key == m_pictureSetKey)
        return;
    // A set that has gone, shrunk below eight pictures or no longer reads
    // leaves the game's own set in play, without a word: the player sees it
    // and can choose again.
    const std::optional<PictureCatalog::Entry> entry = m_catalog.find(key);
    if (!entry || !entry->usable())
        return;
    try {
        usePictureSet(*entry);
    } catch (const Error &) {
        return;
    }
    markPictureSetInPlay();
}

void TFprincipal::markPictureSetInPlay()
{
    for (QAction *action : m_pictureSetGroup->actions())
        action->setChecked(action->data().toString() == m_pictureSetKey);
}

void TFprincipal::run(const std::function<void()> &handler)
{
    dispatch(m_dialogs, handler);
    describeTiles();
}

void TFprincipal::describeTiles()
{
    if (!m_game)
        return;
    for (int t = 1; t <= kTileCount; ++t) {
        TileImage *tile = m_tileImages[static_cast<std::size_t>(t - 1)];
        QString description;
        if (!tile->hasPicture())
            description = QStringLiteral("empty");
        else if (m_game->state().tilestate[static_cast<std::size_t>(t)] == TileState::Matched)
            description = QStringLiteral("matched");
        else if (m_game->state().tilestate[static_cast<std::size_t>(t)] == TileState::FaceUp)
            description = tile->pictureName().isEmpty()
                              ? QStringLiteral("face up")
                              : QStringLiteral("face up: ") + tile->pictureName();
        else
            description = QStringLiteral("face down");
        if (tile->accessibleDescription() != description)
            tile->setAccessibleDescription(description);
    }
}

void TFprincipal::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the handlers; a restore from the task bar runs none.
    if (m_shown)
        return;
    m_shown = true;
    centreOnScreen();
    // The settings come first, so that FormShow's start-up rule sees the
    // restored record; a failed restore is reported and FormShow still runs.
    if (m_settings)
        dispatch(m_dialogs, [this] { m_settings->restore(); });
    // The first shuffle deals from the set the player chose last time.
    restorePictureChoice();
    run([this] { FormShow(); });
}

void TFprincipal::closeEvent(QCloseEvent *event)
{
    // Nothing refuses a close: the settings are written, then FormClose runs.
    if (m_settings)
        dispatch(m_dialogs, [this] { m_settings->save(); });
    run([this] { FormClose(); });
    event->accept();
}

bool TFprincipal::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow keys walk the panels and the buttons in tab order; a button
    // would otherwise only move between the two buttons.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                moveFocusInTabOrder(-1);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                moveFocusInTabOrder(1);
                return true;
            default:
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFprincipal::moveFocusInTabOrder(int step)
{
    std::array<QWidget *, kTileCount + 2> order{};
    std::copy(m_tilePanels.begin(), m_tilePanels.end(), order.begin());
    order[kTileCount] = m_quitButton;
    order[kTileCount + 1] = m_newGameButton;
    const int size = static_cast<int>(order.size());
    int current = 0;
    while (current < size && order[static_cast<std::size_t>(current)] != focusWidget())
        ++current;
    if (current == size)
        current = step > 0 ? size - 1 : 0;
    const int next = ((current + step) % size + size) % size;
    order[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
}

void TFprincipal::centreOnScreen()
{
    FramePlacement::of(*this).centreOnScreen();
}

void TFprincipal::FormCreate()
{
    m_game->FormCreate();
}

void TFprincipal::FormShow()
{
    m_game->FormShow();
}

void TFprincipal::FormClose()
{
    m_game->FormClose();
}

void TFprincipal::bitbtn01Click(int tileIndex)
{
    run([this, tileIndex] { m_game->bitbtn01Click(m_board->tile(tileIndex + 1)); });
}

void TFprincipal::BitBtn13Click()
{
    close();
}

void TFprincipal::BitBtn14Click()
{
    run([this] { m_game->newGameCommand(); });
}

void TFprincipal::Newgame1Click()
{
    run([this] { m_game->newGameCommand(); });
}

void TFprincipal::Toprecord1Click()
{
    run([this] { m_game->showrecord(); });
}

void TFprincipal::Exit1Click()
{
    close();
}

void TFprincipal::About1Click()
{
    run([this] { showAbout(this); });
}

void TFprincipal::PictureSetClick(const PictureCatalog::Entry &entry)
{
    run([this, entry] {
        usePictureSet(entry);
        // As "New game" does, with the new pictures from the first deal on.
        m_game->newGameCommand();
        if (m_pictureChoice)
            m_pictureChoice->save(entry.key);
    });
    // The mark follows the set in play, also when the chosen one failed to open.
    markPictureSetInPlay();
}

void TFprincipal::OpenPicturesFolderClick()
{
    run([this] {
        const QString folder = m_playerRoots.value(0);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            throw Error("Cannot create the folder " +
                        QDir::toNativeSeparators(folder).toStdString());
        m_openFolder(QUrl::fromLocalFile(folder));
    });
}

} // namespace velturine
