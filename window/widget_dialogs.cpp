// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_dialogs.h"

#include "dialogs/dialogs.h"

#include <QString>

namespace velturine
{

void WidgetDialogs::inform(const std::string &text)
{
    velturine::showinformation(QString::fromStdString(text));
}

void WidgetDialogs::tell(const std::string &text)
{
    velturine::showplainmessage(QString::fromStdString(text));
}

std::string WidgetDialogs::askName(const std::string &title, const std::string &prompt)
{
    return velturine::inputtext(QString::fromStdString(title), QString::fromStdString(prompt),
                                QString())
        .toStdString();
}

void WidgetDialogs::showError(const std::string &message)
{
    velturine::showerror(QString::fromStdString(message));
}

Dialogs::PlaceAnswer WidgetDialogs::askPlaceName(const std::string &title,
                                                const std::string &prompt)
{
    const PlaceNameAnswer answer = velturine::inputplacename(
        QString::fromStdString(title), QString::fromStdString(prompt), QString());
    return {answer.name.toStdString(), answer.showBestTimes};
}

} // namespace velturine
