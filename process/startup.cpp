// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/startup.h"

#include "common/errors.h"
#include "dialogs/dialogs.h"
#include "pictures/background_scan.h"
#include "pictures/picture_set.h"
#ifdef VELTURINE_LATENCY_PROBE
#include "process/latency_probe.h"
#endif
#include "process/session_end.h"
#include "scores/score_file.h"
#include "sound/sound_files.h"
#include "sound/sound_thread.h"
#include "window/main_window.h"
#include "window/settings.h"
#include "window/window_sound.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace velturine
{

int runMainWindow(const QString &pictureFolder, SessionEnd *sessionEnd)
{
    // Before the window, whose sounds play on a thread of their own.
    nameSoundStream();
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(pictureFolder);
    } catch (const std::exception &e) {
        showError(QString::fromStdString(withFullStop(e.what())));
        return 1;
    }
    window->setSettings(std::make_unique<Settings>(Settings::defaultFile()));
    window->setBestTimesFile(scores::ScoreFile::defaultPath());
    window->sound().setOutputMaker(
        [] { return std::make_unique<SoundThread>(soundModule(), shippedSounds()); });
    if (sessionEnd) {
        sessionEnd->setMainWindow(window.get());
        // The hook is dropped before the window goes.
        sessionEnd->setSaveSettings([w = window.get()] {
            try {
                w->saveSettings();
            } catch (const std::exception &e) {
                // The session manager's save allows no dialog: the log must do.
                std::fprintf(stderr, "velturine: %s\n", withFullStop(e.what()).c_str());
            }
        });
    }
#ifdef VELTURINE_LATENCY_PROBE
    // For the tests: how long the window's thread ever leaves its events waiting.
    std::unique_ptr<LatencyProbe> probe(LatencyProbe::fromEnvironment(nullptr));
#endif
    window->show();
    const int code = QApplication::exec();
    if (sessionEnd)
        sessionEnd->setSaveSettings({});
#ifdef VELTURINE_LATENCY_PROBE
    probe.reset();
#endif
    window.reset();
    // Everything is saved by now. A picture still decoding in the background
    // (a huge or slow one) is abandoned rather than waited for: the program
    // then ends at once, before anything the decoder may use is torn down.
    if (!PictureSet::backgroundDecodingSettles(std::chrono::milliseconds(300)) ||
        !BackgroundScan::settles(std::chrono::milliseconds(200))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace velturine
