// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_sound.h"

#include "sound/sound_output.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <utility>

namespace velturine
{

namespace
{

/// The volume's steps in the Settings menu, loudest first.
struct VolumeStep {
    // The text is only marked for translation here; tr() looks it up when the menu is built.
    const char *text;
    const char *name;
    int percent;
};
constexpr VolumeStep kVolumeSteps[] = {
    {QT_TRANSLATE_NOOP("velturine::WindowSound", "&Loud"), "Loud1", 100},
    {QT_TRANSLATE_NOOP("velturine::WindowSound", "&Medium"), "Medium1", 50},
    {QT_TRANSLATE_NOOP("velturine::WindowSound", "&Soft"), "Soft1", 25},
};
// m_volumeActions holds three actions and is indexed by step, so a step added here needs a larger
// array there.
static_assert(std::size(kVolumeSteps) == 3, "one action per step");
static_assert(kVolumeSteps[1].percent == SoundPlayer::kDefaultVolume * 100,
              "the middle step is the default");

} // namespace

WindowSound::WindowSound(QWidget &window) : QObject(&window), m_window(window)
{
    m_window.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &WindowSound::updateHeard);
}

WindowSound::~WindowSound()
{
    // m_output is declared after m_player and so is destroyed before it; detaching first keeps the
    // player from holding a pointer to a destroyed output.
    m_player.setOutput(nullptr);
}

void WindowSound::addVolumeMenu(QMenu &menu, std::function<void(int)> chosen)
{
    QMenu *volume = menu.addMenu(tr("&Volume"));
    volume->setObjectName(QStringLiteral("Volume1"));
    auto *group = new QActionGroup(volume);
    group->setExclusive(true);
    for (std::size_t i = 0; i < std::size(kVolumeSteps); ++i) {
        const VolumeStep &step = kVolumeSteps[i];
        QAction *action = volume->addAction(tr(step.text));
        action->setObjectName(QString::fromLatin1(step.name));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, chosen, percent = step.percent] {
            // Set before the sample is played, so that it sounds at the new volume: 25 per cent
            // becomes 0.25.
            m_player.setVolume(percent / 100.0);
            // The player hears the volume chosen.
            m_player.playSample();
            if (chosen)
                chosen(percent);
        });
        m_volumeActions[i] = action;
    }
    // Rounded, because the product may fall just short of the whole per cent that checkVolumeStep
    // compares. A volume restored before the menu existed is picked up here.
    checkVolumeStep(static_cast<int>(std::lround(m_player.volume() * 100)));
}

void WindowSound::restoreVolume(int percent)
{
    m_player.setVolume(percent / 100.0);
    checkVolumeStep(percent);
}

// setChecked does not emit triggered, so marking a step neither plays the sample nor calls
// `chosen`. Before the menu is built the actions are null and are skipped.
void WindowSound::checkVolumeStep(int percent)
{
    // A volume written by hand between the steps checks none of them.
    for (std::size_t i = 0; i < std::size(kVolumeSteps); ++i)
        if (m_volumeActions[i])
            m_volumeActions[i]->setChecked(kVolumeSteps[i].percent == percent);
}

bool WindowSound::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        // Only the first show starts the delay; hiding and showing the window again makes no
        // second output.
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            QTimer::singleShot(kMakeDelayMs, this, &WindowSound::makeOutput);
        } else if (event->type() == QEvent::WindowStateChange) {
            updateHeard();
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowSound::makeOutput()
{
    if (!m_maker || m_output)
        return;
    m_output = m_maker();
    // The player learns whether it may be heard before it gets the output, as the window may have
    // been minimised during the delay.
    updateHeard();
    m_player.setOutput(m_output.get());
}

// Runs on changes of the application's state and of the window's, since either alone can silence
// the game.
void WindowSound::updateHeard()
{
    // Another window of the game's own, a dialog, keeps the game in the
    // foreground: its sounds go on beside it.
    m_player.setHeard(QGuiApplication::applicationState() == Qt::ApplicationActive &&
                      !m_window.isMinimized());
}

} // namespace velturine
