// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_menu.h"

#include "menu_scroll_style.h"

#include "common/errors.h"
#include "dialogs/dialogs.h"
#include "pictures/file_names.h"
#include "pictures/picture_set.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace velturine
{

namespace
{

// The most entries an open menu is filled again with as counts come in.
constexpr qsizetype kLiveEntries = 40;

// The folder of a file URL as a key, with all its bytes: a name that is not
// UTF-8 comes percent-encoded from the desktop's chooser, and the decoded
// text Qt offers would have lost those bytes.
QString folderOf(const QUrl &url)
{
    if (!url.isLocalFile() || !url.host().isEmpty())
        return {};
    const QString folder = FileNames::fromBytes(
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    if (!QDir::isAbsolutePath(folder))
        return {};
    return QDir::cleanPath(folder);
}

} // namespace

PictureMenu::PictureMenu(QMenuBar &bar, const PictureCatalog &catalog)
    : QObject(&bar), m_catalog(catalog), m_inPlay(m_catalog.ownKey()),
      m_openFolder([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      m_chooseFolder([](QWidget *parent) {
          // The desktop's own chooser: inside a sandbox it goes through the
          // portal, which grants the game the folder chosen.
          return QFileDialog::getExistingDirectoryUrl(
              //: The title of the folder chooser that "Add a Folder..." opens.
              parent, tr("Add a Folder"), QUrl::fromLocalFile(QDir::homePath()),
              QFileDialog::ShowDirsOnly, {QStringLiteral("file")});
      })
{
    m_menu = bar.addMenu(tr("&Pictures"));
    m_menu->setObjectName(QStringLiteral("Pictures1"));
    m_style = new MenuScrollStyle;
    m_style->setParent(m_menu);
    m_menu->setStyle(m_style);
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        fillKnown();
        scan();
    });
    fill(m_catalog.shippedEntries());
    // Counted from the start, in the background, so that the menu's first
    // opening already lists them.
    scan();
}

void PictureMenu::playerRootsChanged()
{
    m_players.clear();
    fillKnown();
    scan();
}

void PictureMenu::fillKnown()
{
    std::vector<PictureCatalog::Entry> sets = m_catalog.shippedEntries();
    sets.insert(sets.end(), m_players.begin(), m_players.end());
    fill(sets);
}

void PictureMenu::scan()
{
    m_scan.start(m_catalog, [this](const std::vector<PictureCatalog::Entry> &sets, bool) {
        // On the scanning thread: the menu hears of it in its own.
        QMetaObject::invokeMethod(
            this,
            [this, sets] {
                // Unchanged, the menu is left alone: the player may be in it.
                const auto same = [](const PictureCatalog::Entry &a,
                                     const PictureCatalog::Entry &b) {
                    return a.key == b.key && a.name == b.name && a.pictureCount == b.pictureCount;
                };
                const bool changed =
                    !std::equal(sets.begin(), sets.end(), m_players.begin(), m_players.end(), same);
                m_players = sets;
                // An open menu of many entries is laid out anew at every
                // change, which takes long: it shows the counts at its next opening.
                if (changed && (!m_menu->isVisible() || m_menu->actions().size() <= kLiveEntries))
                    fillKnown();
            },
            Qt::QueuedConnection);
    });
}

void PictureMenu::setFolderOpener(FolderOpener opener)
{
    m_openFolder = std::move(opener);
}

void PictureMenu::setFolderChooser(FolderChooser chooser)
{
    m_chooseFolder = std::move(chooser);
}

void PictureMenu::catalogueChanged()
{
    // A folder taken off the list leaves the menu at once.
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [this](const PictureCatalog::Entry &e) {
                                       return !m_catalog.addedFolders().contains(e.key) &&
                                              !m_catalog.offersAnyway(e.key);
                                   }),
                    m_players.end());
    fillKnown();
    scan();
}

QString PictureMenu::chooseFolder()
{
    const auto *bar = qobject_cast<QWidget *>(parent());
    return folderOf(m_chooseFolder(bar ? bar->window() : nullptr));
}

void PictureMenu::setInPlay(const QString &key)
{
    m_inPlay = key;
    markInPlay();
}

void PictureMenu::fill(const std::vector<PictureCatalog::Entry> &sets)
{
    // Filled again while it is open, the menu keeps the entry the player is on.
    const QAction *active = m_menu->activeAction();
    const QVariant activeKey = active ? active->data() : QVariant();
    const QString activeName = active ? active->objectName() : QString();
    const bool hadActive = active != nullptr;
    // The menu owns its entries: clearing it deletes them, and each leaves the group.
    m_remove = nullptr;
    m_menu->clear();
    bool players = false;
    for (const PictureCatalog::Entry &entry : sets) {
        if (!entry.listed())
            continue;
        const bool player = entry.kind == PictureCatalog::Kind::Player;
        if (player && !players) {
            m_menu->addSeparator();
            players = true;
        }
        // A folder name is shown as it is: an "&" in it is no access key.
        QString text = player ? QString(entry.name).replace(QLatin1Char('&'), QStringLiteral("&&"))
                              : QCoreApplication::translate("PictureSets", entry.name.toUtf8());
        if (player && entry.pictureCount < 0)
            //: A folder of the player's whose pictures are still being counted.
            text = tr("%1 (counting pictures...)").arg(text);
        else if (!entry.usable())
            //: A folder of the player's with too few pictures: its name (%1)
            //: and the number of pictures a set needs (%2).
            text = tr("%1 (needs at least %2 pictures)").arg(text).arg(PictureSet::kMinimumCount);
        QAction *action = m_menu->addAction(text);
        action->setCheckable(true);
        action->setEnabled(entry.usable());
        action->setChecked(entry.key == m_inPlay);
        action->setData(entry.key);
        if (!entry.usable() && entry.pictureCount >= 0)
            action->setToolTip(
                tr("This folder needs at least %1 pictures").arg(PictureSet::kMinimumCount));
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, entry] {
            // As the latest count found it, which the menu may not show when
            // only the files changed.
            const auto latest = std::find_if(
                m_players.begin(), m_players.end(),
                [&entry](const PictureCatalog::Entry &e) { return e.key == entry.key; });
            Q_EMIT setChosen(latest != m_players.end() ? *latest : entry);
            // The mark follows the set in play, also when the chosen one failed to open.
            markInPlay();
        });
    }
    m_menu->addSeparator();
    QAction *open = m_menu->addAction(tr("Open Pictures Folder"));
    open->setObjectName(QStringLiteral("OpenPicturesFolder1"));
    connect(open, &QAction::triggered, this, &PictureMenu::openFolderChosen);
    //: Adds a folder from anywhere as a picture set of the player's.
    QAction *add = m_menu->addAction(tr("&Add a Folder..."));
    add->setObjectName(QStringLiteral("AddFolder1"));
    connect(add, &QAction::triggered, this, &PictureMenu::addFolderChosen);
    //: Takes the added folder in play off the menu; its pictures stay where they are.
    m_remove = m_menu->addAction(tr("Remove This Folder"));
    m_remove->setObjectName(QStringLiteral("RemoveThisFolder1"));
    connect(m_remove, &QAction::triggered, this, &PictureMenu::removeFolderChosen);
    markInPlay();
    if (hadActive && m_menu->isVisible()) {
        const QList<QAction *> actions = m_menu->actions();
        for (QAction *action : actions)
            if (!action->isSeparator() &&
                (activeKey.isValid() ? action->data() == activeKey
                                     : action->objectName() == activeName))
                m_menu->setActiveAction(action);
    }
    fitToScreen();
}

void PictureMenu::fitToScreen()
{
    // Many sets are laid out in columns side by side, which may need more
    // room than the screen is wide: the menu then scrolls instead.
    const auto scroll = [this](bool scrolls) {
        if (m_style->scrolls() == scrolls)
            return;
        m_style->setScrolls(scrolls);
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(m_menu, &changed);
    };
    scroll(false);
    const QScreen *screen = m_menu->screen();
    if (screen && m_menu->sizeHint().width() > screen->availableGeometry().width())
        scroll(true);
}

void PictureMenu::markInPlay()
{
    const QList<QAction *> actions = m_group->actions();
    for (QAction *action : actions)
        action->setChecked(action->data().toString() == m_inPlay);
    if (m_remove)
        m_remove->setVisible(m_catalog.addedFolders().contains(m_inPlay));
}

void PictureMenu::openPlayerFolder()
{
    const QString folder = m_catalog.playerRoots().value(0);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Error(
            tr("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)).toStdString());
    // A desktop may take the folder and still show nothing (xdg-open without
    // a file manager, say), so the dialog names the folder whatever happened.
    const bool opened = m_openFolder(QUrl::fromLocalFile(folder));
    const auto *bar = qobject_cast<QWidget *>(parent());
    showFolder(folder, opened, PictureSet::kMinimumCount, bar ? bar->window() : nullptr);
}

} // namespace velturine
