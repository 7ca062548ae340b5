// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "best_times_tables.h"
#include "engine/ports.h"

class QWidget;

namespace velturine
{

/// The game's dialogs as the engine sees them, over the Qt dialogs; texts are
/// UTF-8. The Best Times dialog too, over the window it is given.
class WidgetDialogs : public Dialogs, public BestTimesTables
{
  public:
    /// The window the Best Times dialog opens over; none by default.
    void setParentWindow(QWidget *window) { m_window = window; }

    void inform(const std::string &text) override;
    void tell(const std::string &text) override;
    std::string askName(const std::string &title, const std::string &prompt) override;
    void showError(const std::string &message) override;
    PlaceAnswer askPlaceName(const std::string &title, const std::string &prompt) override;
    void showBestTimes(const QList<BestTimesBoard> &boards, int current, const QString &notice,
                       Reset reset) override;

  private:
    QWidget *m_window = nullptr;
};

} // namespace velturine
