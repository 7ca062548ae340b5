// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QTest>

namespace
{

const QList<int> kSizes{16, 32, 48, 64};

} // namespace

class ApplicationIconTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void eachSizeShowsItsFilesPixels_data()
    {
        QTest::addColumn<int>("size");
        for (int size : kSizes)
            QTest::addRow("%d px", size) << size;
    }

    // The icon's pixels are converted at build time; this catches a size
    // missing or extra, and a conversion with the wrong byte order, row stride
    // or premultiplication (the icons have half-transparent edges). The PNG
    // files are the source, read here as Qt reads them.
    void eachSizeShowsItsFilesPixels()
    {
        QFETCH(int, size);
        const QIcon icon = velturine::applicationIcon();
        QList<QSize> offered;
        for (int s : kSizes)
            offered << QSize(s, s);
        QCOMPARE(icon.availableSizes(), offered);

        const QImage file(QStringLiteral(VELTURINE_ICONS_DIR "/velturine-%1.png").arg(size));
        QVERIFY(!file.isNull());
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(ApplicationIconTest)
#include "application_icon_test.moc"
