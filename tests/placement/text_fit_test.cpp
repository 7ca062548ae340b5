// SPDX-License-Identifier: GPL-3.0-or-later
// A text too wide for its place gets the largest font size at which it holds,
// and finding it tries few sizes: each one tried loads a font.
#include "placement/text_fit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace
{

/// The label's font `size` steps large: pixels, or half points.
void setSize(QLabel &label, bool pixels, int size)
{
    QFont font = label.font();
    if (pixels)
        font.setPixelSize(size);
    else
        font.setPointSizeF(size / 2.0);
    label.setFont(font);
}

int sizeOf(const QLabel &label, bool pixels)
{
    return pixels ? label.font().pixelSize() : qRound(label.font().pointSizeF() * 2);
}

/// The buttons' font as the game's window sets it: Liberation Sans at 19 px.
void useButtonFont(QLabel &label)
{
    QFont font = label.font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setPixelSize(19);
    label.setFont(font);
}

} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void largestSizeThatHolds_data()
    {
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<int>("original");
        QTest::addColumn<int>("margin"); // room taken beside the text, whatever the size
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("smallest");
        // "Nouvelle partie" is about 127 pixels wide at 19 pixels.
        QTest::newRow("holds as it is") << true << 19 << 8 << 200 << 19;
        QTest::newRow("one pixel over") << true << 19 << 8 << 134 << 9;
        QTest::newRow("a fifth over") << true << 19 << 8 << 110 << 9;
        QTest::newRow("a third over") << true << 19 << 8 << 95 << 9;
        QTest::newRow("half over") << true << 19 << 0 << 85 << 9;
        QTest::newRow("a wide margin") << true << 19 << 60 << 170 << 9;
        QTest::newRow("never holds") << true << 19 << 8 << 20 << 9;
        QTest::newRow("points, a fifth over") << false << 20 << 8 << 110 << 13;
        QTest::newRow("points, never holds") << false << 20 << 8 << 20 << 13;
    }

    void largestSizeThatHolds()
    {
        QFETCH(bool, pixels);
        QFETCH(int, original);
        QFETCH(int, margin);
        QFETCH(int, room);
        QFETCH(int, smallest);
        QLabel label(QStringLiteral("Nouvelle partie"));
        const auto needed = [&] {
            return label.fontMetrics().horizontalAdvance(label.text()) + margin;
        };

        // Every size from the original down, the slow way.
        int expected = smallest;
        for (int size = original; size > smallest; --size) {
            setSize(label, pixels, size);
            if (needed() <= room) {
                expected = size;
                break;
            }
        }

        setSize(label, pixels, original);
        label.setAttribute(Qt::WA_SetFont, false);
        QList<int> tried;
        velturine::shrinkFontToFit(label, [&] {
            tried.append(sizeOf(label, pixels));
            return velturine::TextRoom{needed(), room};
        });
        QCOMPARE(sizeOf(label, pixels), expected);
        if (expected == original)
            QVERIFY2(!label.testAttribute(Qt::WA_SetFont), "a text that holds keeps its font");
        // The last measure is at the size kept: what the measure lays out
        // goes with the text's final size.
        QCOMPARE(tried.last(), expected);
        // The original and a few estimated sizes, not every size on the way.
        QStringList shown;
        for (int size : std::as_const(tried))
            if (!shown.contains(QString::number(size)))
                shown << QString::number(size);
        QVERIFY2(shown.size() <= 4, qPrintable(QStringLiteral("sizes tried: ") + shown.join(' ')));
    }

    // Catches a size tried although the text's own width, laid out in
    // fractions of a pixel, already shows it too wide (each size tried loads
    // a font at start-up), and a size foreseen wrongly: the size kept is the
    // one every size from the original down finds.
    void sizesTooWideByProportionAreNotTried_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("sizes"); // the most sizes tried, the original included
        // The New game button's texts, 8 pixels of margin, a room of 110.
        QTest::newRow("French") << QStringLiteral("Nouvelle partie") << 110 << 2;
        QTest::newRow("Spanish") << QStringLiteral("Nueva partida") << 110 << 2;
        QTest::newRow("Italian, one pixel over one size down")
            << QStringLiteral("Nuova partita") << 110 << 3;
        QTest::newRow("German, one size down") << QStringLiteral("Neues Spiel") << 110 << 2;
        QTest::newRow("never holds") << QStringLiteral("Nouvelle partie") << 20 << 2;
    }

    void sizesTooWideByProportionAreNotTried()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(int, sizes);
        constexpr int kMargin = 8;
        QLabel label(text);
        useButtonFont(label);
        const QFont font = label.font();
        if (QFontMetricsF(font).horizontalAdvance(text) ==
            qFloor(QFontMetricsF(font).horizontalAdvance(text)))
            QSKIP("this platform lays text out in whole pixels: nothing is foreseen");
        const auto needed = [&] { return label.fontMetrics().horizontalAdvance(text) + kMargin; };
        int expected = 9;
        for (int size = 19; size > 9; --size) {
            setSize(label, true, size);
            if (needed() <= room) {
                expected = size;
                break;
            }
        }

        setSize(label, true, 19);
        QList<int> tried;
        velturine::shrinkFontToFit(
            label,
            [&] {
                if (!tried.contains(label.font().pixelSize()))
                    tried.append(label.font().pixelSize());
                return velturine::TextRoom{needed(), room};
            },
            [&] { return QFontMetricsF(label.font()).horizontalAdvance(text); });
        QCOMPARE(label.font().pixelSize(), expected);
        QStringList shown;
        for (int size : std::as_const(tried))
            shown << QString::number(size);
        QVERIFY2(tried.size() <= sizes,
                 qPrintable(QStringLiteral("sizes tried: ") + shown.join(' ')));
    }
    // Catches a text a little too wide given a smaller size (a font loaded
    // at start-up) where drawing its letters a little closer holds, a text
    // tightened beyond the share allowed, and a smaller size not tightened
    // before a yet smaller one is taken: the size kept is the largest at
    // which the text holds plain or tightened by at most that share.
    void tightensBeforeItShrinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");   // the size the room is measured at
        QTest::addColumn<int>("over");   // pixels the text is too wide there, plain
        QTest::addColumn<bool>("keeps"); // that size is the one kept
        QTest::addColumn<int>("sizes");  // the most sizes tried, the original included
        // The New game button's texts, 8 pixels of margin.
        QTest::newRow("German, a pixel over")
            << QStringLiteral("Neues Spiel") << 19 << 1 << true << 1;
        QTest::newRow("Italian, a pixel over two sizes down")
            << QStringLiteral("Nuova partita") << 17 << 1 << true << 2;
        QTest::newRow("a pixel over a size down")
            << QStringLiteral("Neues Spiel") << 18 << 1 << true << 2;
        QTest::newRow("too wide to tighten")
            << QStringLiteral("Neues Spiel") << 19 << 6 << false << 3;
        QTest::newRow("fits as it is") << QStringLiteral("Neues Spiel") << 19 << 0 << true << 1;
    }

    void tightensBeforeItShrinks()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, over);
        QFETCH(bool, keeps);
        QFETCH(int, sizes);
        constexpr int kMargin = 8;
        constexpr double kTightening = 0.015;
        QLabel label(text);
        useButtonFont(label);
        const auto width = [&] { return QFontMetricsF(label.font()).horizontalAdvance(text); };
        if (width() == qFloor(width()))
            QSKIP("this platform lays text out in whole pixels");
        const auto needed = [&] { return label.fontMetrics().horizontalAdvance(text) + kMargin; };
        const auto setSpacing = [&](double spacing) {
            QFont spaced = label.font();
            spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            label.setFont(spaced);
        };
        setSize(label, true, size);
        const int room = needed() - over;

        // Every size from the original down, the slow way: plain, then as
        // tight as allowed (the spacing is added once after each letter).
        int expected = 9;
        bool tightened = false;
        for (int each = 19; each > 9; --each) {
            setSize(label, true, each);
            if (needed() <= room) {
                expected = each;
                break;
            }
            setSpacing(-kTightening * width() / text.size());
            if (needed() <= room) {
                expected = each;
                tightened = true;
                break;
            }
            setSpacing(0);
        }
        QCOMPARE(expected == size, keeps);

        setSize(label, true, 19);
        setSpacing(0);
        QList<int> tried;
        int lastMeasured = 0;
        velturine::shrinkFontToFit(
            label,
            [&] {
                if (!tried.contains(label.font().pixelSize()))
                    tried.append(label.font().pixelSize());
                lastMeasured = needed();
                return velturine::TextRoom{lastMeasured, room};
            },
            width, kTightening);
        QCOMPARE(label.font().pixelSize(), expected);
        QVERIFY2(needed() <= room, qPrintable(QStringLiteral("%1 in %2").arg(needed()).arg(room)));
        QCOMPARE(lastMeasured, needed());
        QCOMPARE(label.font().letterSpacing() < 0, tightened);
        if (tightened) {
            const double tight = width();
            setSpacing(0);
            QVERIFY2(tight >= width() * (1 - kTightening),
                     qPrintable(QStringLiteral("%1 tightened to %2").arg(width()).arg(tight)));
        }
        QStringList shown;
        for (int triedSize : std::as_const(tried))
            shown << QString::number(triedSize);
        QVERIFY2(tried.size() <= sizes,
                 qPrintable(QStringLiteral("sizes tried: ") + shown.join(' ')));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
