// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_menu.h"

#include "common/errors.h"
#include "pictures/picture_set.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

#include <utility>

namespace velturine
{

PictureMenu::PictureMenu(QMenuBar &bar, PictureCatalog catalog)
    : QObject(&bar), m_catalog(std::move(catalog)),
      m_playerRoots(PictureCatalog::defaultPlayerRoots()), m_inPlay(m_catalog.ownKey()),
      m_openFolder([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    m_menu = bar.addMenu(QStringLiteral("&Pictures"));
    m_menu->setObjectName(QStringLiteral("Pictures1"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    connect(m_menu, &QMenu::aboutToShow, this, [this] { fill(m_catalog.entries()); });
    fill(m_catalog.shippedEntries());
}

void PictureMenu::setPlayerRoots(const QStringList &roots)
{
    m_playerRoots = roots;
    m_catalog = PictureCatalog(m_catalog.ownFolder(), m_catalog.shippedRoot(), m_playerRoots);
    fill(m_catalog.entries());
}

void PictureMenu::setFolderOpener(FolderOpener opener)
{
    m_openFolder = std::move(opener);
}

void PictureMenu::setInPlay(const QString &key)
{
    m_inPlay = key;
    markInPlay();
}

void PictureMenu::fill(const std::vector<PictureCatalog::Entry> &sets)
{
    // The menu owns its entries: clearing it deletes them, and each leaves the group.
    m_menu->clear();
    bool players = false;
    for (const PictureCatalog::Entry &entry : sets) {
        const bool player = entry.kind == PictureCatalog::Kind::Player;
        if (player && !players) {
            m_menu->addSeparator();
            players = true;
        }
        // A folder name is shown as it is: an "&" in it is no access key.
        QString text = player ? QString(entry.name).replace(QLatin1Char('&'), QStringLiteral("&&"))
                              : entry.name;
        if (!entry.usable())
            text += QStringLiteral(" (needs at least %1 pictures)").arg(PictureSet::kMinimumCount);
        QAction *action = m_menu->addAction(text);
        action->setCheckable(true);
        action->setEnabled(entry.usable());
        action->setChecked(entry.key == m_inPlay);
        action->setData(entry.key);
        if (!entry.usable())
            action->setToolTip(QStringLiteral("This folder needs at least %1 pictures")
                                   .arg(PictureSet::kMinimumCount));
        m_group->addAction(action);
        connect(action, &QAction::triggered, this, [this, entry] {
            Q_EMIT setChosen(entry);
            // The mark follows the set in play, also when the chosen one failed to open.
            markInPlay();
        });
    }
    m_menu->addSeparator();
    QAction *open = m_menu->addAction(QStringLiteral("Open Pictures Folder"));
    open->setObjectName(QStringLiteral("OpenPicturesFolder1"));
    connect(open, &QAction::triggered, this, &PictureMenu::openFolderChosen);
}

void PictureMenu::markInPlay()
{
    const QList<QAction *> actions = m_group->actions();
    for (QAction *action : actions)
        action->setChecked(action->data().toString() == m_inPlay);
}

void PictureMenu::openPlayerFolder()
{
    const QString folder = m_playerRoots.value(0);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Error("Cannot create the folder " + QDir::toNativeSeparators(folder).toStdString());
    m_openFolder(QUrl::fromLocalFile(folder));
}

} // namespace velturine
