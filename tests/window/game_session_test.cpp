// SPDX-License-Identifier: GPL-3.0-or-later
// The game session on its own, with no main window: what it tells when a
// board or a set is chosen, and the pictures the board then shows.
#include "../pictures/picture_files.h"
#include "pictures/decode_budget.h"
#include "pictures/folder_scan.h"
#include "pictures/picture_decoder.h"
#include "window/board_view.h"
#include "window/game_session.h"
#include "window/tile_image.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

using velturine::BoardSize;
using velturine::GameSession;
using velturine::PictureSet;

namespace
{

const BoardSize kLarge{6, 4};

/// A session playing on a board view of its own, wired as the window wires it.
struct Played {
    QWidget client;
    QLabel time{&client};
    std::unique_ptr<GameSession> session = std::make_unique<GameSession>(picturefiles::ownSet());
    velturine::BoardView *board =
        new velturine::BoardView(client, time, session->pictures(), velturine::kClassicBoard);

    Played()
    {
        QObject::connect(session.get(), &GameSession::boardSizeChanged, board,
                         &velturine::BoardView::setSize);
        session->start(*board);
    }
    ~Played() { session.reset(); }
};

} // namespace

class GameSessionTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Catches a board size that does not reach the game and the board from
    // the one place it is set, or that is told again for the same board.
    void aBoardIsChosenOnceAndTold()
    {
        Played played;
        QSignalSpy sizes(played.session.get(), &GameSession::boardSizeChanged);
        QSignalSpy changes(played.session.get(), &GameSession::changed);
        played.session->chooseBoard(kLarge);
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.front().front().value<BoardSize>(), kLarge);
        QCOMPARE(played.session->game().size(), kLarge);
        QVERIFY(changes.size() >= 1);
        // The board view has the tiles of the larger board.
        played.board->tileImage(kLarge.tiles());
        played.session->chooseBoard(kLarge);
        QCOMPARE(sizes.size(), 1);
    }

    // Catches a set in play kept anywhere but in the session, not told to
    // the menu, or a board that goes on drawing the pictures of the set before.
    void aSetChosenIsTheOneInPlayAndTheBoardDrawsIt()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("greens"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(picturefiles::writePlayerSet(folder, 12));
        Played played;
        QSignalSpy inPlay(played.session.get(), &GameSession::pictureSetChanged);
        const velturine::PictureCatalog::Entry entry =
            played.session->catalog().folderEntry(folder);
        velturine::PictureCatalog::Entry counted = entry;
        counted.pictures = velturine::FolderScan::pictures(folder);
        counted.pictureCount = static_cast<int>(counted.pictures.size());
        const auto before = played.session->pictures();
        played.session->choosePictureSet(counted);
        QCOMPARE(played.session->pictureSetKey(), entry.key);
        QCOMPARE(inPlay.size(), 1);
        QCOMPARE(inPlay.front().front().toString(), entry.key);
        const auto after = played.session->pictures();
        QVERIFY(after != before);
        QCOMPARE(after->count(), 12);
        // The shuffle's deals draw the new set's backs, named as its files are.
        const QRegularExpression ofTheFolder(QStringLiteral("^p[0-9]+$"));
        QTRY_VERIFY_WITH_TIMEOUT(
            ofTheFolder.match(played.board->tileImage(1).pictureName()).hasMatch(), 5000);
    }

    // Catches a shuffle over a player's pictures that deals backs not decoded
    // yet, which leave every tile dark until they are.
    void aShuffleOverAPlayersPicturesDealsDecodedBacks()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("many"));
        QVERIFY(picturefiles::writePlayerSet(folder, PictureSet::kMaxHeld));
        Played played;
        velturine::PictureCatalog::Entry entry = played.session->catalog().folderEntry(folder);
        entry.pictures = velturine::FolderScan::pictures(folder);
        entry.pictureCount = static_cast<int>(entry.pictures.size());
        played.session->choosePictureSet(entry);
        const auto *shuffle = played.session->findChild<QTimer *>(QStringLiteral("newgametim"));
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
        QVERIFY(PictureSet::backgroundDecodingSettles(std::chrono::seconds(10)));
        const auto pictures = played.session->pictures();
        const auto decoded = [&pictures](int picture) {
            return pictures->isDecoded(picture, velturine::Density::Standard);
        };
        int ready = 0;
        for (int i = 0; i < pictures->count(); ++i)
            ready += decoded(i) ? 1 : 0;
        QVERIFY2(ready >= 2 && ready < pictures->count(), qPrintable(QString::number(ready)));

        // Nothing more is decoded while another decode holds the whole budget.
        const auto all =
            velturine::DecodeBudget::shared().take(velturine::PictureDecoder::kMaxDecodedBytes);
        QStringList undecoded;
        connect(played.session.get(), &GameSession::changed, this, [&] {
            if (shuffle->isActive() && !decoded(played.session->game().back()))
                undecoded << QString::number(played.session->game().back());
        });
        played.session->newGame();
        QTRY_VERIFY_WITH_TIMEOUT(!shuffle->isActive(), 5000);
        QVERIFY2(undecoded.isEmpty(), qPrintable(undecoded.join(u' ')));
    }
};

QTEST_MAIN(GameSessionTest)
#include "game_session_test.moc"
