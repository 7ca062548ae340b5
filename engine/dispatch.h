// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errors.h"
#include "common/texts.h"
#include "ports.h"

#include <exception>
#include <utility>

namespace velturine
{

/// Runs one event handler the way the event loop must: a silent abort is
/// dropped, any other error is shown in the error box, and the program goes on.
/// Nothing ever escapes into the caller, which is usually a Qt event handler.
template <typename Handler> void dispatch(Dialogs &dialogs, Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        try {
            dialogs.showError(withFullStop(e.what()));
        } catch (...) {
            // The error box itself failed; there is nobody left to tell.
        }
    } catch (...) {
        try {
            dialogs.showError(translate("Errors", "Unexpected error."));
        } catch (...) {
        }
    }
}

} // namespace velturine
