// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialogs.h"
#include "window/tile_image.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace windowtest
{

/// The child of `root` named `name`; ends the test run if there is none.
template <typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

/// The bytes of the file at `path`, empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Tile t's picture control, bitbtn01 to bitbtn12.
inline velturine::TileImage *tile(const QObject *root, int t)
{
    return child<velturine::TileImage>(root,
                                       QStringLiteral("bitbtn%1").arg(t, 2, 10, QLatin1Char('0')));
}

/// Runs `action`, handing each modal dialog open meanwhile to `handle`, which
/// is called every 20 ms for as long as a dialog is open.
inline void withDialogs(const std::function<void()> &action,
                        const std::function<void(QWidget *dialog)> &handle)
{
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            handle(dialog);
    });
    poll.start();
    action();
}

/// Runs `action`, answering every modal dialog it opens with OK, and returns
/// "<dialog object name>: <message>" for each dialog met. With `typed`, a name
/// prompt gets that text, and is noted as "<object name>: <title>, <text it
/// offered>".
inline QStringList answerDialogs(const std::function<void()> &action,
                                 const QString &typed = QString())
{
    QStringList seen;
    withDialogs(action, [&](QWidget *dialog) {
        auto *edit =
            dialog->findChild<QLineEdit *>(QString::fromLatin1(velturine::dialognames::nameEdit));
        if (edit && !typed.isNull()) {
            seen << dialog->objectName() + QStringLiteral(": ") + dialog->windowTitle() +
                        QStringLiteral(", ") + edit->text();
            edit->setText(typed);
        } else {
            const auto *label = dialog->findChild<QLabel *>(
                QString::fromLatin1(velturine::dialognames::messageLabel));
            seen << dialog->objectName() + QStringLiteral(": ") +
                        (label ? label->text() : QString());
        }
        if (auto *ok = dialog->findChild<QPushButton *>(
                QString::fromLatin1(velturine::dialognames::okButton)))
            ok->click();
        else
            dialog->close();
    });
    return seen;
}

} // namespace windowtest
