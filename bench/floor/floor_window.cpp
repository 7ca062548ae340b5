// SPDX-License-Identifier: GPL-3.0-or-later
// The framework floor: the least a Qt Widgets program needs for Velturine's
// window (a menu bar, a 542x377 dark blue client area, twelve black panels
// with a picture each, two labels and two buttons) and nothing else: no game,
// no timers, no settings file. Benchmarks compare the game against it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace
{

// A picture as large as a tile's, drawn once and shared by the twelve panels.
QPixmap makePicture()
{
    QPixmap picture(109, 79);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 109, 79);
    gradient.setColorAt(0, QColor(200, 170, 90));
    gradient.setColorAt(1, QColor(60, 90, 40));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Floor"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    QMenuBar *bar = window.menuBar();
    bar->setNativeMenuBar(false);
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New game"));
    file->addAction(QStringLiteral("&Top record"));
    file->addSeparator();
    QAction *exitAction = file->addAction(QStringLiteral("&Exit"));
    QObject::connect(exitAction, &QAction::triggered, &window, &QWidget::close);
    bar->addAction(QStringLiteral("About"));

    auto *client = new QWidget(&window);
    client->setFixedSize(542, 377);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 160));
    palette.setColor(QPalette::WindowText, Qt::white);
    client->setPalette(palette);
    QFont font = client->font();
    font.setPixelSize(19);
    client->setFont(font);
    window.setCentralWidget(client);

    const QPixmap picture = makePicture();
    for (int i = 0; i < 12; ++i) {
        auto *panel = new QLabel(client);
        panel->setGeometry(8 + 136 * (i % 4), 16 + 104 * (i / 4), 115, 85);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(3);
        panel->setAutoFillBackground(true);
        QPalette black = panel->palette();
        black.setColor(QPalette::Window, Qt::black);
        panel->setPalette(black);
        panel->setAlignment(Qt::AlignCenter);
        panel->setPixmap(picture);
    }
    (new QLabel(QStringLiteral("Elapsed time :"), client))->move(8, 346);
    (new QLabel(QStringLiteral("00 seconds"), client))->setGeometry(136, 346, 129, 24);
    auto *quit = new QPushButton(QStringLiteral("Quit"), client);
    quit->setGeometry(280, 329, 110, 41);
    QObject::connect(quit, &QPushButton::clicked, &window, &QWidget::close);
    (new QPushButton(QStringLiteral("New game"), client))->setGeometry(416, 329, 110, 41);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Centred by its inside, where the game also lands before its frame is known.
    window.adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
