// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

// Camera-like photographs written for the benchmarks.
namespace benchphotos
{

/// A photograph-like picture of `width` x `height`: broad gradients, a few
/// shapes and fine grain, so that it compresses (and decodes) as a camera's
/// JPEG does, not as a flat colour or pure noise would.
inline QImage photograph(int seed, int width, int height)
{
    std::mt19937 random(static_cast<unsigned>(seed));
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor::fromHsv(static_cast<int>(random() % 360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(static_cast<int>(random() % 360), 200, 90));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 40; ++i) {
        painter.setBrush(
            QColor::fromHsv(static_cast<int>(random() % 360), 150, 60 + random() % 180));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(
            QPoint(static_cast<int>(random() % width), static_cast<int>(random() % height)),
            100 + static_cast<int>(random() % 600), 100 + static_cast<int>(random() % 400));
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(random() % 17) - 8;
            const QRgb p = line[x];
            line[x] =
                qRgb(std::clamp(qRed(p) + grain, 0, 255), std::clamp(qGreen(p) + grain, 0, 255),
                     std::clamp(qBlue(p) + grain, 0, 255));
        }
    }
    return image;
}

/// Writes `count` photographs, IMG_1000.jpg on, into `folder`.
inline void write(const QString &folder, int count, int width, int height)
{
    QDir().mkpath(folder);
    // Two writers: this is only the set-up.
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([&folder, count, width, height, w] {
            for (int i = w; i < count; i += 2)
                photograph(i, width, height)
                    .save(QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(1000 + i)), "JPG",
                          90);
        });
    for (std::thread &writer : writers)
        writer.join();
}

/// The entry `text` of the Pictures menu, opened as the player opens it (the
/// player's folders are listed then).
inline QAction *menuAction(QMainWindow &window, const QString &text)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("Pictures1"));
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    qFatal("no menu entry %s", qPrintable(text));
}

} // namespace benchphotos
