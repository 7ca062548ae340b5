// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "common/errors.h"
#include "dialogs/dialogs.h"
#include "form_storage.h"
#include "main_window.h"
#include "picture_choice.h"
#include "session_end.h"

#include <QApplication>

#include <cstdio>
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

int runMainWindow(const QString &pictureFolder, SessionEnd *sessionEnd)
{
    std::unique_ptr<TFprincipal> window;
    try {
        window = std::make_unique<TFprincipal>(pictureFolder);
    } catch (const std::exception &e) {
        showerror(QString::fromStdString(withFullStop(e.what())));
        return 1;
    }
    auto storage = std::make_unique<FormStorage>(
        *window, FormStorage::defaultDirectory(), QStringLiteral("velturine.ini"),
        QStringList{QStringLiteral("toprecordname.Caption"), QStringLiteral("toprecord.Caption")});
    if (sessionEnd) {
        sessionEnd->setMainWindow(window.get());
        // The window owns the store and outlives this hook's use: the hook is
        // dropped before the window goes.
        sessionEnd->setSaveSettings([store = storage.get()] {
            try {
                store->save();
            } catch (const std::exception &e) {
                // The session manager's save allows no dialog: the log must do.
                std::fprintf(stderr, "velturine: %s\n", withFullStop(e.what()).c_str());
            }
        });
    }
    window->setSettings(std::move(storage));
    window->setPictureChoice(
        std::make_unique<PictureChoice>(FormStorage::defaultDirectory() / "velturine.ini"));
    window->show();
    const int code = QApplication::exec();
    if (sessionEnd)
        sessionEnd->setSaveSettings({});
    return code;
}

} // namespace velturine
