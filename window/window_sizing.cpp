// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_sizing.h"

#include "board_geometry.h"
#include "board_view.h"
#include "offered_boards.h"
#include "settings.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace velturine
{

// The filter installed here is how resize, move and state events of the window reach this object;
// eventFilter sorts the player's changes from the program's.
WindowSizing::WindowSizing(QMainWindow &window, BoardView &board)
    : QObject(&window), m_window(window), m_board(board)
{
    m_window.installEventFilter(this);
}

void WindowSizing::setFullScreenAction(QAction &action)
{
    m_fullScreen = &action;
    // The slot hangs on triggered, which setChecked does not emit, so eventFilter can bring the
    // check mark into step without switching the window's state again.
    connect(&action, &QAction::triggered, this, [this](bool on) {
        m_playerSized = true;
        if (on) {
            // Noted before showFullScreen, because leaving full screen goes back to maximised or
            // normal by this flag.
            m_maximizedBefore = m_window.isMaximized();
            m_window.showFullScreen();
        } else if (m_maximizedBefore) {
            m_window.showMaximized();
        } else {
            m_window.showNormal();
        }
    });
    // Escape leaves full screen as F11 does, and does nothing else then.
    m_leaveFullScreen = new QShortcut(QKeySequence(Qt::Key_Escape), &m_window);
    m_leaveFullScreen->setEnabled(false);
    connect(m_leaveFullScreen, &QShortcut::activated, this, [this] {
        // Triggering the checked action unchecks it and emits triggered(false), so Escape takes
        // the same path out as the action itself.
        if (m_window.isFullScreen() && m_fullScreen)
            m_fullScreen->trigger();
    });
}

// The window's size less the client area's gives what the window holds around it; outside full
// screen the last known frame margins are added. A 400x330 window with a 400x300 client area and
// margins of 4 at the left, right and bottom and 28 at the top gives 8x62.
QSize WindowSizing::around() const
{
    const QWidget *client = m_window.centralWidget();
    QSize extra = m_window.size() - client->size();
    if (!m_window.isFullScreen())
        extra += QSize(m_margins.left() + m_margins.right(), m_margins.top() + m_margins.bottom());
    return extra.expandedTo(QSize(0, 0));
}

// With no screen there is no limit: fits() then accepts the size and fitted() does not shrink it.
std::optional<QSize> WindowSizing::room() const
{
    if (const QScreen *screen = m_window.screen())
        return screen->availableGeometry().size() - around();
    return std::nullopt;
}

bool WindowSizing::fits(QSize client) const
{
    const std::optional<QSize> space = room();
    return !space || (client.width() <= space->width() && client.height() <= space->height());
}

// The smallest of the wanted scale and the two ratios of room to opening size wins. An opening
// size of 400x300 in a room of 300x270 gives 0.75 and 0.9, so a wanted 1.0 becomes 0.75.
QSize WindowSizing::fitted(BoardSize board, double scale) const
{
    const QSize opening = BoardGeometry::openingSize(board);
    double fit = scale;
    if (const std::optional<QSize> space = room())
        fit = std::min({fit, static_cast<double>(space->width()) / opening.width(),
                        static_cast<double>(space->height()) / opening.height()});
    // The lower bound is applied last, so on a very small screen the result may still be larger
    // than the room.
    fit = std::max(fit, BoardGeometry::kSmallestScale);
    if (fit == 1.0)
        return opening;
    return BoardGeometry::atScale(board, fit).area();
}

void WindowSizing::giveClientSize(QSize client)
{
    // The client area is given its size at once, the board and the bottom
    // strip with it; the window then holds it, and the player may change it.
    m_giving = true;
    // A resize event that comes after m_giving is cleared is still known as the program's by this
    // size.
    m_asked = client;
    QWidget *area = m_window.centralWidget();
    // While the client area is fixed, the layout's minimum size is this size plus what the window
    // holds around it, which the resize below takes.
    area->setFixedSize(client);
    m_board.followArea();
    if (QLayout *layout = m_window.layout()) {
        layout->activate();
        m_window.resize(layout->minimumSize());
    }
    // The limit comes from m_size, so callers set m_size before they call.
    area->setMinimumSize(BoardGeometry::smallestSize(m_size));
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout *layout = m_window.layout())
        layout->activate();
    m_giving = false;
}

void WindowSizing::openAt(BoardSize board)
{
    m_size = board;
    giveClientSize(BoardGeometry::openingSize(board));
}

bool WindowSizing::normal() const
{
    return !m_window.isMaximized() && !m_window.isFullScreen();
}

void WindowSizing::boardChanged(BoardSize board)
{
    // The board left keeps what the player made of it.
    remember();
    // Changed only after remember(), which files the window under the key of m_size.
    m_size = board;
    if (!normal()) {
        m_window.centralWidget()->setMinimumSize(BoardGeometry::smallestSize(board));
        m_board.followArea();
        return;
    }
    // m_scale is not lowered when a large board has to shrink, so a smaller board after it gets
    // the player's scale back.
    giveClientSize(fitted(board, m_scale));
}

void WindowSizing::fitToScreen()
{
    if (!normal())
        return;
    const QSize client = m_window.centralWidget()->size();
    if (!fits(client))
        giveClientSize(fitted(m_size, BoardGeometry(m_size, client).scale()));
}

// The settings are looked up by m_size, so the board must be set before this is called.
void WindowSizing::restore()
{
    const std::optional<BoardWindow> left =
        m_settings ? m_settings->boardWindow(boardKey(m_size)) : std::nullopt;
    if (!left)
        return;
    // A remembered window counts as the player's, so remember() stores it again even if it is not
    // touched in this run.
    m_playerSized = true;
    // As it was left where the screen holds that, else as large as it holds.
    QSize client = left->client.expandedTo(BoardGeometry::smallestSize(m_size));
    if (!fits(client))
        client = fitted(m_size, BoardGeometry(m_size, client).scale());
    giveClientSize(client);
    // Taken from the size really given: if the screen forced it smaller, the next board starts
    // from the smaller scale.
    m_scale = BoardGeometry(m_size, client).scale();
    // Maximised or full screen once the window is shown: a window manager
    // maximises a window it has mapped.
    if (left->shown != BoardWindow::Shown::Normal)
        QTimer::singleShot(0, this, [this, shown = left->shown] {
            m_giving = true;
            if (shown == BoardWindow::Shown::Maximized)
                m_window.showMaximized();
            else
                m_window.showFullScreen();
            m_giving = false;
        });
}

QSize WindowSizing::normalClient() const
{
    if (normal())
        return m_window.centralWidget()->size();
    // normalGeometry() leaves out the frame but includes the menu bar, whose share is measured on
    // the window as it is now. A 1920x1050 window with a 1920x1020 client area gives 0x30, so a
    // normal geometry of 400x330 yields 400x300.
    const QSize menu = m_window.size() - m_window.centralWidget()->size();
    return m_window.normalGeometry().size() - menu;
}

void WindowSizing::remember()
{
    if (!m_playerSized || !m_settings)
        return;
    BoardWindow window{normalClient()};
    if (m_window.isFullScreen())
        window.shown = BoardWindow::Shown::FullScreen;
    else if (m_window.isMaximized())
        window.shown = BoardWindow::Shown::Maximized;
    // Without a usable normal size the earlier record stays as it was.
    if (window.client.isEmpty())
        return;
    m_settings->chooseBoardWindow(boardKey(m_size), window);
}

std::optional<QRect> WindowSizing::normalFrame(std::optional<QRect> reported) const
{
    if (!reported || normal())
        return reported;
    const QRect normalGeometry = m_window.normalGeometry();
    if (!normalGeometry.isValid())
        return reported;
    // The margins are those last seen while the window was normal, as eventFilter records them in
    // no other state.
    return normalGeometry.marginsAdded(m_margins);
}

bool WindowSizing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        if (const QWindow *handle = m_window.windowHandle(); handle && normal()) {
            const QMargins margins = handle->frameMargins();
            if (!margins.isNull()) {
                // Framed at last: the title bar may take the room the
                // window needed, as under a panel on a small screen.
                if (m_margins.isNull())
                    QTimer::singleShot(0, this, &WindowSizing::fitToScreen);
                m_margins = margins;
            }
        }
        if (event->type() == QEvent::Resize && normal() && !m_window.isMinimized() && !m_giving &&
            m_window.isVisible()) {
            const QSize client = m_window.centralWidget()->size();
            // A valid m_asked means the program's size still stands. The first visible resize to
            // another size marks the window as the player's and clears m_asked; from then on each
            // such resize only updates the scale, until giveClientSize sets m_asked again.
            if (client != m_asked && m_asked.isValid()) {
                // The player drew the window's edge.
                m_playerSized = true;
                m_asked = QSize();
                m_scale = BoardGeometry(m_size, client).scale();
            } else if (!m_asked.isValid()) {
                m_scale = BoardGeometry(m_size, client).scale();
            }
        }
        break;
    case QEvent::WindowStateChange:
        if (!m_giving && (m_window.isMaximized() || m_window.isFullScreen()))
            m_playerSized = true;
        // The state can also change without the action, so its check mark follows the window.
        if (m_fullScreen)
            m_fullScreen->setChecked(m_window.isFullScreen());
        if (m_leaveFullScreen)
            m_leaveFullScreen->setEnabled(m_window.isFullScreen());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velturine
