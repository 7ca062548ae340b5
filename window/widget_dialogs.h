// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

namespace velturine
{

/// The game's dialogs as the engine sees them, over the Qt dialogs; texts are UTF-8.
class WidgetDialogs : public Dialogs
{
  public:
    void inform(const std::string &text) override;
    void tell(const std::string &text) override;
    std::string askName(const std::string &title, const std::string &prompt) override;
    void showError(const std::string &message) override;
    PlaceAnswer askPlaceName(const std::string &title, const std::string &prompt) override;
};

} // namespace velturine
