// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "dialogs/dialogs.h"
#include "common/errors.h"
#include "form_storage.h"
#include "main_window.h"

#include <QApplication>

#include <exception>

// The icons live in a static library: referencing their initialiser keeps the
// linker from dropping them. Q_INIT_RESOURCE must be used outside any namespace.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace velturine
{

QIcon applicationIcon()
{
    initIconResource();
    QIcon icon;
    for (const char *file : {"velturine-16.png", "velturine-32.png", "velturine-48.png",
                             "velturine-64.png", "velturine.svg"})
        icon.addFile(QStringLiteral(":/icons/") + QString::fromLatin1(file));
    return icon;
}

int runMainWindow(const QString &pictureSheet)
{
    std::unique_ptr<TFprincipal> window;
    try {
        window = std::make_unique<TFprincipal>(pictureSheet);
    } catch (const std::exception &e) {
        showerror(QString::fromStdString(withFullStop(e.what())));
        return 1;
    }
    window->setSettings(std::make_unique<FormStorage>(
        *window, FormStorage::defaultDirectory(), QStringLiteral("velturine.ini"),
        QStringList{QStringLiteral("toprecordname.Caption"), QStringLiteral("toprecord.Caption")}));
    window->show();
    return QApplication::exec();
}

} // namespace velturine
