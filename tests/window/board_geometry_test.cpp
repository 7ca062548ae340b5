// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/board_geometry.h"
#include "window/offered_boards.h"

#include <QTest>

using velturine::BoardGeometry;
using velturine::BoardSize;

// Qt Test keeps row values in QVariant, so BoardSize has to be a known metatype before it can
// serve as a column type and be fetched back.
Q_DECLARE_METATYPE(BoardSize)

class BoardGeometryTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs this slot with the test of the same name without _data, and runs that test
    // once per row. Values in a row follow the order of the columns below.
    void tilesAndStripFollowTheArea_data()
    {
        QTest::addColumn<BoardSize>("board");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("firstTile");
        QTest::addColumn<QRect>("lastTile");
        QTest::addColumn<int>("bevel");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("quitButton");
        QTest::addColumn<int>("font");
        // The opening sizes: every number as the boards have always had them.
        QTest::newRow("classic, opening")
            << BoardSize{4, 3} << QSize(542, 377) << QRect(8, 16, 115, 85)
            << QRect(416, 224, 115, 85) << 3 << QSize(115, 81) << QRect(280, 329, 110, 41) << 19;
        QTest::newRow("medium, opening")
            << BoardSize{4, 4} << QSize(542, 481) << QRect(8, 16, 115, 85)
            << QRect(416, 328, 115, 85) << 3 << QSize(115, 81) << QRect(280, 433, 110, 41) << 19;
        // Tiles step by 136 across and 104 down. Two more columns and three more rows than classic
        // move the button from (280, 329) to (280 + 2 * 136, 329 + 3 * 104) = (552, 641).
        QTest::newRow("huge, opening")
            << BoardSize{6, 6} << QSize(814, 689) << QRect(8, 16, 115, 85)
            << QRect(688, 536, 115, 85) << 3 << QSize(115, 81) << QRect(552, 641, 110, 41) << 19;
        // Twice as large: every length doubles.
        QTest::newRow("classic, twice")
            << BoardSize{4, 3} << QSize(1084, 754) << QRect(16, 32, 230, 170)
            << QRect(832, 448, 230, 170) << 6 << QSize(230, 162) << QRect(560, 658, 220, 82) << 38;
        // Wider or taller than the board's shape: the same tiles, centred.
        QTest::newRow("classic, wider")
            << BoardSize{4, 3} << QSize(1084, 377) << QRect(279, 16, 115, 85)
            << QRect(687, 224, 115, 85) << 3 << QSize(115, 81) << QRect(551, 329, 110, 41) << 19;
        // Four rows need a height of 481, so 104 pixels are spare. Half of them go above the
        // board: the first tile drops from 16 to 68, the button from 433 to 485.
        QTest::newRow("large, taller")
            << BoardSize{6, 4} << QSize(814, 585) << QRect(8, 68, 115, 85)
            << QRect(688, 380, 115, 85) << 3 << QSize(115, 81) << QRect(552, 485, 110, 41) << 19;
        // Sizes in between round each length once.
        QTest::newRow("classic, 800 x 600")
            << BoardSize{4, 3} << QSize(800, 600) << QRect(12, 46, 170, 125)
            << QRect(615, 354, 170, 125) << 4 << QSize(170, 120) << QRect(413, 508, 162, 61) << 28;
        // Height limits the scale here: 1080 / 689 is about 1.5675, less than 1920 / 814. The step
        // is rounded before it is multiplied: 136 becomes 213, and 335 + 5 * 213 = 1400. Rounding
        // each tile's position by itself could make the gaps uneven.
        QTest::newRow("huge, full HD") << BoardSize{6, 6} << QSize(1920, 1080)
                                       << QRect(335, 25, 180, 133) << QRect(1400, 840, 180, 133)
                                       << 5 << QSize(180, 127) << QRect(1187, 1005, 172, 64) << 30;
        QTest::newRow("huge, 4K") << BoardSize{6, 6} << QSize(3840, 2160)
                                  << QRect(669, 50, 361, 266) << QRect(2799, 1680, 361, 266) << 9
                                  << QSize(361, 254) << QRect(2375, 2010, 345, 129) << 60;
        // The smallest window: half the tiles, text still readable.
        QTest::newRow("classic, smallest")
            << BoardSize{4, 3} << QSize(271, 189) << QRect(4, 8, 58, 43) << QRect(208, 112, 58, 43)
            << 2 << QSize(58, 41) << QRect(140, 165, 55, 21) << 11;
        // The font does not simply halve: 19 would give 9.5, yet 11 is expected, so a lower limit
        // holds it up.
        QTest::newRow("huge, smallest")
            << BoardSize{6, 6} << QSize(407, 345) << QRect(4, 8, 58, 43) << QRect(344, 268, 58, 43)
            << 2 << QSize(58, 41) << QRect(276, 321, 55, 21) << 11;
    }

    // Catches tiles, bevels, pictures or buttons that do not scale together,
    // a grid off centre, and any number off at a board's opening size.
    void tilesAndStripFollowTheArea()
    {
        // QFETCH looks columns up by variable name, so name and type must both match addColumn.
        QFETCH(BoardSize, board);
        QFETCH(QSize, area);
        QFETCH(QRect, firstTile);
        QFETCH(QRect, lastTile);
        QFETCH(int, bevel);
        QFETCH(QSize, picture);
        QFETCH(QRect, quitButton);
        QFETCH(int, font);
        const BoardGeometry geometry(board, area);
        QCOMPARE(geometry.panel(1), firstTile);
        // Panels are numbered from 1, which makes board.tiles() the last one.
        QCOMPARE(geometry.panel(board.tiles()), lastTile);
        QCOMPARE(geometry.bevel(), bevel);
        // The inner rectangle is in the panel's own coordinates, starting at (bevel, bevel)
        // wherever the panel lies. At the opening size that is 109 x 79 at (3, 3).
        QCOMPARE(geometry.innerOfPanel(), QRect(bevel, bevel, firstTile.width() - 2 * bevel,
                                                firstTile.height() - 2 * bevel));
        QCOMPARE(geometry.pictureSize(), picture);
        // No pixel ratio is passed to this geometry, so both picture sizes must agree.
        QCOMPARE(geometry.picturePixels(), picture);
        // The place is given in classic opening coordinates for every board; the geometry moves
        // and scales it.
        QCOMPARE(geometry.stripPlace(QRect(280, 329, 110, 41), true), quitButton);
        QCOMPARE(geometry.fontPixels(), font);
        QCOMPARE(geometry.gridArea(), firstTile.united(lastTile));
    }

    // Catches a picture decoded at the window's pixels on a denser screen.
    void picturesAreDecodedAtTheScreensPixels()
    {
        const BoardGeometry dense({4, 3}, QSize(542, 377), 2.0);
        QCOMPARE(dense.pictureSize(), QSize(115, 81));
        QCOMPARE(dense.picturePixels(), QSize(230, 162));
        // A fractional ratio gives 172.5 x 121.5, which must come out as whole pixels.
        QCOMPARE(BoardGeometry({4, 3}, QSize(542, 377), 1.5).picturePixels(), QSize(173, 122));
    }

    // Catches tiles that overlap, leave the area, or change shape, at any size
    // of any offered board from its smallest to far beyond its opening size.
    void tilesStayInsideTheAreaApartAndInShape()
    {
        for (const velturine::OfferedBoard &offered : velturine::kOfferedBoards) {
            const BoardSize board = offered.size;
            const QSize smallest = BoardGeometry::smallestSize(board);
            // Halving 377 gives 188.5, so the smallest classic height is 189; 188 would force a
            // scale below the limit.
            QCOMPARE(BoardGeometry(board, smallest).scale(), BoardGeometry::kSmallestScale);
            // Unequal steps for width and height bring in many shapes, both wider and taller than
            // the board.
            for (int width = smallest.width(); width < 4000; width += 97)
                for (int height = smallest.height(); height < 2300; height += 89) {
                    const BoardGeometry geometry(board, QSize(width, height));
                    const QRect area(QPoint(), QSize(width, height));
                    QVERIFY(area.contains(geometry.content()));
                    QVERIFY(geometry.content().contains(geometry.gridArea()));
                    const QSize panel = geometry.panel(1).size();
                    // Width and height are rounded separately. Half a pixel of width shifts the
                    // expected height by about 0.37, and the height's own rounding adds 0.5, so
                    // one pixel covers both. For 170 x 125 the difference is about 0.65.
                    QVERIFY2(std::abs(panel.width() * 85.0 / 115.0 - panel.height()) <= 1.0,
                             qPrintable(QStringLiteral("%1x%2").arg(width).arg(height)));
                    // Stopping before the last tile keeps t + 1 a valid panel number.
                    for (int t = 1; t < board.tiles(); ++t) {
                        QCOMPARE(geometry.panel(t).size(), panel);
                        // The last tile of a row is skipped, as its successor starts the next row
                        // and is no neighbour.
                        if (board.column(t) + 1 < board.columns)
                            QVERIFY(!geometry.panel(t).intersects(geometry.panel(t + 1)));
                    }
                    const QRect quit = geometry.stripPlace(QRect(280, 329, 110, 41), true);
                    QVERIFY(geometry.content().contains(quit));
                    QVERIFY(quit.top() >= geometry.gridArea().bottom());
                }
        }
    }
};

// No application object is created, so the tests here must manage with plain calculation and value
// types such as QRect.
QTEST_APPLESS_MAIN(BoardGeometryTest)
#include "board_geometry_test.moc"
