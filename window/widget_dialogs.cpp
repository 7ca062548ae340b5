// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_dialogs.h"

#include "dialogs/dialogs.h"

#include <QString>

#include <utility>

namespace velturine
{

void WidgetDialogs::inform(const std::string &text)
{
    velturine::showInformation(QString::fromStdString(text));
}

void WidgetDialogs::tell(const std::string &text)
{
    velturine::showPlainMessage(QString::fromStdString(text));
}

std::string WidgetDialogs::askName(const std::string &title, const std::string &prompt)
{
    // The result is UTF-8, so its length counts bytes, not letters: "é" comes back as two.
    return velturine::inputText(QString::fromStdString(title), QString::fromStdString(prompt),
                                QString())
        .toStdString();
}

void WidgetDialogs::showError(const std::string &message)
{
    // The qualifier reaches the free function; a bare name would find this member, which takes no
    // QString.
    velturine::showError(QString::fromStdString(message));
}

Dialogs::PlaceAnswer WidgetDialogs::askPlaceName(const std::string &title,
                                                 const std::string &prompt)
{
    const PlaceNameAnswer answer = velturine::inputPlaceName(
        QString::fromStdString(title), QString::fromStdString(prompt), QString());
    // Filled by position: the name first, then the flag.
    return {answer.name.toStdString(), answer.showBestTimes};
}

void WidgetDialogs::showBestTimes(const QList<BestTimesBoard> &boards, int current,
                                  const QString &notice, Reset reset)
{
    // `reset` came by value, so it is moved on rather than copied and must not be used here
    // afterwards. `m_window` is null until setParentWindow gives one.
    velturine::showBestTimes(boards, current, notice, std::move(reset), m_window);
}

} // namespace velturine
