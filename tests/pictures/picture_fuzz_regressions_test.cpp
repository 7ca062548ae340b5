// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_fuzz_checks.h"

#include <QDirIterator>
#include <QTest>

// Every input the picture fuzz targets found, kept in regressions/ and named
// for the target that found it, still passes that target's check.
class PictureFuzzRegressionsTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Makes one row per file directly in the folder, named after the file, so a failure shows
    // which input broke; QDirIterator does not enter subfolders unless told to.
    void inputsFoundByFuzzingStillPass_data()
    {
        QTest::addColumn<QString>("path");
        QDirIterator files(QStringLiteral(VELTURINE_PICTURE_REGRESSIONS), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(files.fileName())) << path;
        }
    }

    void inputsFoundByFuzzingStillPass()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The view borrows from `bytes`, which must outlive the check, and takes an explicit
        // length so that zero bytes in an input do not end it early.
        const std::string_view input(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const QString name = QFileInfo(path).fileName();
        std::optional<std::string> broken;
        // The file name's prefix picks the check: "decode-x" goes to checkPictureDecode. An
        // unknown prefix fails, so a misnamed input cannot pass unchecked.
        if (name.startsWith(QLatin1String("header-")))
            broken = velturine::fuzz::checkPictureHeader(input);
        else if (name.startsWith(QLatin1String("decode-")))
            broken = velturine::fuzz::checkPictureDecode(input);
        else if (name.startsWith(QLatin1String("names-")))
            broken = velturine::fuzz::checkFolderNames(input);
        else
            QFAIL("a kept input names no fuzz target");
        // An empty optional means the check held; the message is dereferenced only when there is
        // one.
        QVERIFY2(!broken, broken ? broken->c_str() : "");
    }
};

QTEST_GUILESS_MAIN(PictureFuzzRegressionsTest)
#include "picture_fuzz_regressions_test.moc"
