// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"
#include "settings.h"

namespace velturine
{

/// Keeps each new top record in the settings, which save it at the close.
class RecordKeeping : public GameEvents
{
  public:
    /// The settings the record goes to; none keeps nothing.
    void setSettings(Settings *settings) { m_settings = settings; }
    void recordChanged(const TopRecord &record) override
    {
        if (m_settings)
            m_settings->record = record;
    }

  private:
    Settings *m_settings = nullptr;
};

} // namespace velturine
