// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velturine::fakes
{

/// The four kinds of modal box the game opens.
enum class DialogKind { information, plainMessage, inputText, error, placeName };

/// One dialog as the player saw it.
struct DialogCall {
    DialogKind kind = DialogKind::information;
    std::string caption;
    std::string text; ///< The message, or the prompt of an input box.
};

/// What happens while one dialog is open, and how it closes.
struct DialogReply {
    /// Runs while the dialog is open, standing for the dialog's own event loop:
    /// advancing the clock here delivers timer ticks nested inside the caller.
    std::function<void()> whileOpen;
    /// The input box's result; nothing means cancelled (no text).
    std::optional<std::string> answer;
    /// A place's name prompt: confirmed with its button that goes on to the table.
    bool showTable = false;
};

/// Dialogs that record every call and answer from a script. Replies are queued
/// per kind; a call with no queued reply closes at once (an input box as if
/// cancelled), or asks the fallback when one is set.
class ScriptedDialogs : public Dialogs
{
  public:
    void inform(const std::string &text) override;
    void tell(const std::string &text) override;
    std::string askName(const std::string &title, const std::string &prompt) override;
    void showError(const std::string &message) override;
    PlaceAnswer askPlaceName(const std::string &title, const std::string &prompt) override;

    /// Queues the reply for the next dialog of this kind.
    void onNext(DialogKind kind, DialogReply reply);
    /// Decides the reply of any call with nothing queued.
    void setFallback(std::function<DialogReply(const DialogCall &)> fallback);

    /// Every dialog opened so far, oldest first.
    const std::vector<DialogCall> &calls() const { return m_calls; }
    /// The dialogs of one kind, oldest first.
    std::vector<DialogCall> callsOf(DialogKind kind) const;
    /// The messages of every error box shown so far.
    std::vector<std::string> errors() const;
    /// Forgets the calls so far.
    void clearCalls() { m_calls.clear(); }
    /// Number of dialogs open right now (nested dialogs count each).
    int openCount() const { return m_open; }

  private:
    DialogReply run(DialogCall call);

    std::vector<DialogCall> m_calls;
    std::map<DialogKind, std::deque<DialogReply>> m_replies;
    std::function<DialogReply(const DialogCall &)> m_fallback;
    int m_open = 0;
};

} // namespace velturine::fakes
