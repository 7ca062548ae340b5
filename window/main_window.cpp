// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include "about/tfabout.h"
#include "dialogs/frame_placement.h"
#include "engine/dispatch.h"
#include "focus_mark_button.h"
#include "pictures/tile_image.h"
#include "pictures/tile_panel.h"
#include "startup.h"
#include "window_board.h"
#include "window_settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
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

TFprincipal::TFprincipal(const QString &pictureSheet, QWidget *parent)
    : QMainWindow(parent), m_pictures(PictureSet::load(pictureSheet))
{
    setObjectName(QStringLiteral("Fprincipal"));
    setWindowTitle(QString::fromLatin1(kTitle));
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
            description = QStringLiteral("face up");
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

} // namespace velturine
