// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds in the real window: made after the first frame, the Settings
// menu's switch (M) and volume, what the settings keep of them, and the
// silence of a minimised window.
#include "../pictures/picture_files.h"
#include "fake_sound_output.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/window_sound.h"
#include "window_test_support.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using velturine::MainWindow;
using velturine::WindowSound;
using velturine::fakes::FakeSoundOutput;
using windowtest::child;
using windowtest::readAll;

class WindowSoundTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Owned by the window's sound once made.
    FakeSoundOutput *m_output = nullptr;
    QElapsedTimer m_sinceShown;
    qint64 m_madeAfter = -1;

    QString ini() const { return m_dir.filePath(QStringLiteral("velturine.ini")); }
    QAction *action(const char *name) const
    {
        return child<QAction>(m_window.get(), QString::fromLatin1(name));
    }
    void writeIni(const QByteArray &text)
    {
        QFile file(ini());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A window whose sounds go to a fake, shown, its shuffle over and its
    // output made.
    void makeWindow()
    {
        m_output = nullptr;
        m_madeAfter = -1;
        m_window = std::make_unique<MainWindow>(picturefiles::ownSet());
        m_window->setSettings(std::make_unique<velturine::Settings>(ini().toStdString()));
        m_window->sound().setOutputMaker([this] {
            m_madeAfter = m_sinceShown.elapsed();
            auto output = std::make_unique<FakeSoundOutput>();
            m_output = output.get();
            return output;
        });
        m_sinceShown.start();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY2(!m_output, "the output was made on the way to the first frame");
        QTRY_VERIFY_WITH_TIMEOUT(m_output, WindowSound::kMakeDelayMs + 3000);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    QStringList calls() const
    {
        QStringList list;
        for (const std::string &call : m_output->calls)
            list << QString::fromStdString(call);
        return list;
    }
    void click(int t) { QTest::mouseClick(windowtest::tile(m_window.get(), t), Qt::LeftButton); }

  private Q_SLOTS:
    void cleanup()
    {
        m_window.reset();
        QFile::remove(ini());
    }

    // Catches sound that is off by default, without its key or its volume's
    // steps, an output made before the first frame, and a default written
    // to the settings file unasked.
    void theSoundIsOnAndItsOutputComesAfterTheFirstFrame()
    {
        makeWindow();
        QVERIFY(m_madeAfter >= WindowSound::kMakeDelayMs);
        QVERIFY(action("Sound1")->isChecked());
        QCOMPARE(action("Sound1")->shortcut(), QKeySequence(Qt::Key_M));
        QVERIFY(action("Medium1")->isChecked());
        QVERIFY(!action("Loud1")->isChecked() && !action("Soft1")->isChecked());
        click(1);
        QCOMPARE(calls(), QStringList{QStringLiteral("turn 50")});
        m_window->close();
        m_window.reset();
        const QByteArray saved = readAll(ini());
        QVERIFY(!saved.isEmpty());
        QVERIFY2(!saved.contains("Sound") && !saved.contains("Volume"), saved.constData());
    }

    // Catches an M that does not silence, a volume not kept, a choice not
    // written to the file or not read back from it.
    void mAndTheVolumeAreKept()
    {
        makeWindow();
        QTest::keyClick(m_window.get(), Qt::Key_M);
        QVERIFY(!action("Sound1")->isChecked());
        click(1);
        action("Soft1")->trigger();
        QCOMPARE(calls(), QStringList{QStringLiteral("stop")});
        m_window->close();
        m_window.reset();
        QVERIFY2(readAll(ini()).contains("[Settings]\r\nSound=0\r\nVolume=25\r\n"),
                 readAll(ini()).constData());

        makeWindow();
        QVERIFY(!action("Sound1")->isChecked());
        QVERIFY(action("Soft1")->isChecked() && !action("Medium1")->isChecked());
        click(1);
        QVERIFY(calls().isEmpty());
        QTest::keyClick(m_window.get(), Qt::Key_M);
        click(2);
        QCOMPARE(calls(), QStringList{QStringLiteral("turn 25")});
        // A step chosen is heard at once, as a sample.
        action("Loud1")->trigger();
        QCOMPARE(calls().last(), QStringLiteral("turn 100"));
    }

    void aVolumeFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("checked");
        QTest::newRow("a step") << QByteArray("100") << "turn 100"
                                << "Loud1";
        QTest::newRow("between the steps") << QByteArray("70") << "turn 70"
                                           << "";
        QTest::newRow("silent") << QByteArray("0") << "turn 0"
                                << "";
        QTest::newRow("too loud") << QByteArray("250") << "turn 50"
                                  << "Medium1";
        QTest::newRow("below silence") << QByteArray("-5") << "turn 50"
                                       << "Medium1";
        QTest::newRow("not a number") << QByteArray("loud") << "turn 50"
                                      << "Medium1";
    }

    // Catches a hand-written volume beyond what a sound can take, or one
    // between the steps that checks a step it is not.
    void aVolumeFromTheFile()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, heard);
        QFETCH(QString, checked);
        writeIni("[Settings]\r\nVolume=" + stored + "\r\n");
        makeWindow();
        click(1);
        QCOMPARE(calls(), QStringList{heard});
        for (const char *step : {"Loud1", "Medium1", "Soft1"})
            QCOMPARE(action(step)->isChecked(), QString::fromLatin1(step) == checked);
    }

    // Catches a minimised window that goes on sounding, a sound left playing
    // as it is minimised, and one that stays silent once restored.
    void aMinimisedWindowIsSilent()
    {
        makeWindow();
        const auto pairOf = [this](int t) { return m_window->game().tile(t).pair; };
        int partner = 2;
        while (pairOf(partner) != pairOf(1))
            ++partner;
        click(1);
        click(partner);
        m_window->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->game().tile(1).state == velturine::TileState::Matched,
                                 2000);
        QCOMPARE(calls(), (QStringList{QStringLiteral("turn 50"), QStringLiteral("turn 50"),
                                       QStringLiteral("stop")}));
        m_window->showNormal();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_output->calls.clear();
        click(partner == 2 ? 3 : 2);
        QCOMPARE(calls(), QStringList{QStringLiteral("turn 50")});
    }
};

QTEST_MAIN(WindowSoundTest)
#include "window_sound_test.moc"
