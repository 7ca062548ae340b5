// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

namespace velturine
{

/// The game's dialogs as the engine sees them, over the Qt dialogs; texts are UTF-8.
class WidgetDialogs : public Dialogs
{
  public:
    void showinformation(const std::string &text) override;
    void showplainmessage(const std::string &text) override;
    std::string inputtext(const std::string &caption, const std::string &prompt,
                          const std::string &initial) override;
    void showerror(const std::string &message) override;
};

} // namespace velturine
