// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_dialogs.h"

namespace velturine::fakes
{

namespace
{

// Answers the game's dialogs from a script and records each one. Every kind of dialog goes through
// one function, which logs the call, picks a reply, runs that reply's events while the dialog
// counts as open, and returns it to be turned into the caller's answer. Queued replies are used up
// in order for each kind before the fallback is asked.
const std::string kApplicationTitle = "Velturine 1.0";

} // namespace

void ScriptedDialogs::inform(const std::string &text)
{
    run({DialogKind::information, "Information", text});
}

void ScriptedDialogs::tell(const std::string &text)
{
    run({DialogKind::plainMessage, kApplicationTitle, text});
}

std::string ScriptedDialogs::askName(const std::string &title, const std::string &prompt)
{
    // A cancelled box and an empty entry both come back as an empty string.
    return run({DialogKind::inputText, title, prompt}).answer.value_or(std::string());
}

Dialogs::PlaceAnswer ScriptedDialogs::askPlaceName(const std::string &title,
                                                   const std::string &prompt)
{
    const DialogReply reply = run({DialogKind::placeName, title, prompt});
    // The table is requested only if an answer was given, so a cancelled prompt ignores showTable.
    return {reply.answer.value_or(std::string()), reply.answer && reply.showTable};
}

void ScriptedDialogs::showError(const std::string &message)
{
    run({DialogKind::error, kApplicationTitle, message});
}

void ScriptedDialogs::onNext(DialogKind kind, DialogReply reply)
{
    m_replies[kind].push_back(std::move(reply));
}

void ScriptedDialogs::setFallback(std::function<DialogReply(const DialogCall &)> fallback)
{
    m_fallback = std::move(fallback);
}

std::vector<DialogCall> ScriptedDialogs::callsOf(DialogKind kind) const
{
    std::vector<DialogCall> result;
    for (const DialogCall &call : m_calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

std::vector<std::string> ScriptedDialogs::errors() const
{
    std::vector<std::string> result;
    for (const DialogCall &call : callsOf(DialogKind::error))
        result.push_back(call.text);
    return result;
}

DialogReply ScriptedDialogs::run(DialogCall call)
{
    // Logged before the reply's events run, so a dialog opened from within them is listed after
    // this one.
    m_calls.push_back(call);
    DialogReply reply;
    std::deque<DialogReply> &queue = m_replies[call.kind];
    if (!queue.empty()) {
        // Taken off the queue before its events run, so a nested dialog of the same kind gets the
        // next reply.
        reply = std::move(queue.front());
        queue.pop_front();
    } else if (m_fallback) {
        reply = m_fallback(call);
    }
    // Counted as open while the reply's events run, so that the harness can
    // refuse clicks on the window as a modal dialog does.
    ++m_open;
    try {
        if (reply.whileOpen)
            reply.whileOpen();
    } catch (...) {
        --m_open;
        throw;
    }
    --m_open;
    return reply;
}

} // namespace velturine::fakes
