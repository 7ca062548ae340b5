// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/desktop_handoff.h"

#include <QStringList>

/// Stands in for the desktop while it lives: records every address handed over
/// instead of starting a browser or mail program, and puts the real opener back.
class RecordingOpener
{
  public:
    RecordingOpener()
        : m_previous(velturine::setAddressOpener([this](const QString &address) {
              m_addresses.append(address);
              return true;
          }))
    {
    }
    ~RecordingOpener() { velturine::setAddressOpener(m_previous); }
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    /// The addresses handed over so far, oldest first.
    const QStringList &addresses() const { return m_addresses; }

  private:
    QStringList m_addresses;
    velturine::AddressOpener m_previous;
};
