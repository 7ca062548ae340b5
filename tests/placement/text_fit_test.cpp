// SPDX-License-Identifier: GPL-3.0-or-later
// A text too wide for its place gets the largest font size at which it holds,
// and finding it tries few sizes: each one tried loads a font.
#include "placement/text_fit.h"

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
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
