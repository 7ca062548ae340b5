// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module built with the game, loaded by its thread as the game loads
// it, and what happens when the module, the files or the sound server are not
// there: nothing is heard, and nothing waits.
#include "sound/sound_files.h"
#include "sound/sound_thread.h"

#include <QTemporaryDir>
#include <QTest>

class SoundThreadTest : public QObject
{
    Q_OBJECT

    static void playEverything(velturine::SoundThread &thread)
    {
        for (const velturine::SoundFile &file : velturine::kSoundFiles)
            thread.play(file.sound, 0.5);
        thread.stop();
        thread.play(velturine::Sound::Win, 1.0);
    }

  private Q_SLOTS:
    void output_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("made");
        QTemporaryDir empty;
        QTest::newRow("the game's own") << QStringLiteral(VELTURINE_BUILD_SOUND_MODULE)
                                        << QStringLiteral(VELTURINE_BUILD_SOUNDS_DIR) << true;
        // Each file missing is simply not heard.
        QTest::newRow("no sound files") << QStringLiteral(VELTURINE_BUILD_SOUND_MODULE)
                                        << QStringLiteral("/nonexistent/sounds") << true;
        QTest::newRow("no module") << QStringLiteral("/nonexistent/velturine-sound.so")
                                   << QStringLiteral(VELTURINE_BUILD_SOUNDS_DIR) << false;
        // A library that is not the module: it has no maker to call.
        QTest::newRow("another library") << QStringLiteral("libQt6Core.so.6")
                                         << QStringLiteral(VELTURINE_BUILD_SOUNDS_DIR) << false;
    }

    // Catches a module that does not load or exports another name, and a
    // missing module, file or server that crashes, throws or hangs the game.
    void output()
    {
        QFETCH(QString, module);
        QFETCH(QString, folder);
        QFETCH(bool, made);
        velturine::SoundThread thread(module, folder);
        playEverything(thread);
        QCOMPARE(thread.waitForOutput(), made);
        playEverything(thread);
        // The thread ends with the object, sounds playing or not.
    }

    // Catches a thread ended before what was handed to it has run.
    void endsAtOnceAfterItsCalls()
    {
        for (int i = 0; i < 3; ++i) {
            velturine::SoundThread thread(QStringLiteral(VELTURINE_BUILD_SOUND_MODULE),
                                          QStringLiteral(VELTURINE_BUILD_SOUNDS_DIR));
            playEverything(thread);
        }
    }

    void theStreamIsNamed_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray ours = "application.name='Velturine' "
                                "application.icon_name='io.github.velturine.velturine' "
                                "media.role='game'";
        QTest::newRow("nothing given") << QByteArray() << ours;
        // The environment's own wishes come last, and so win.
        QTest::newRow("the player's own")
            << QByteArray("media.role='music'") << ours + " media.role='music'";
        QTest::newRow("named already") << ours << ours;
    }

    // Catches a stream left unnamed, a player's own properties dropped, and
    // the names added again at each call.
    void theStreamIsNamed()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, expected);
        qputenv("PULSE_PROP_OVERRIDE", given);
        velturine::nameSoundStream();
        velturine::nameSoundStream();
        QCOMPARE(qgetenv("PULSE_PROP_OVERRIDE"), expected);
    }
};

QTEST_MAIN(SoundThreadTest)
#include "sound_thread_test.moc"
