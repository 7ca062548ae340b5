// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound_player.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace velturine
{

class SoundOutput;

/// The game's sounds in the main window: the player of the game's events,
/// told when the window is minimised or the game is in the background; its
/// output, made a moment after the window is first shown, off the way to the
/// first frame; and the volume's steps in the Settings menu.
class WindowSound : public QObject
{
    Q_OBJECT

  public:
    /// Makes the output the sounds are played by; none when it cannot.
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;

    /// How long after the window is first shown the output is made: after the
    /// first frame and the first shuffle, before the first turn is likely.
    static constexpr int kMakeDelayMs = 1200;

    /// The sounds of `window`, its child.
    explicit WindowSound(QWidget &window);
    ~WindowSound() override;

    SoundPlayer &player() { return m_player; }
    /// How the output is made once the window has been shown; without it, as
    /// in the tests of the window, nothing is heard.
    void setOutputMaker(OutputMaker maker) { m_maker = std::move(maker); }
    /// Adds the volume's steps to `menu` as a submenu; `chosen` hears the
    /// per cent the player chooses.
    void addVolumeMenu(QMenu &menu, std::function<void(int)> chosen);
    /// The volume restored from the settings, in per cent.
    void restoreVolume(int percent);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void makeOutput();
    void updateHeard();
    void checkVolumeStep(int percent);

    QWidget &m_window;
    SoundPlayer m_player;
    OutputMaker m_maker;
    std::unique_ptr<SoundOutput> m_output;
    bool m_shown = false;
    std::array<QAction *, 3> m_volumeActions{};
};

} // namespace velturine
