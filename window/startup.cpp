// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "common/errors.h"
#include "dialogs/dialogs.h"
#include "form_storage.h"
#include "icon_pixels.h"
#include "main_window.h"
#include "picture_choice.h"
#include "session_end.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <exception>

namespace velturine
{

QIcon applicationIcon()
{
    // The pixels are compiled in, so start-up reads no file and decodes no image
    // for the icon. A window icon on X11 is a list of pixel images, so these
    // sizes are what it gets; the SVG serves the desktop entry.
    QIcon icon;
    for (const IconPixels &size : iconPixels()) {
        // Wraps the static array without copying it; the image only reads it.
        const QImage image(reinterpret_cast<const uchar *>(size.pixels), size.width, size.height,
                           size.bytesPerLine, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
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
