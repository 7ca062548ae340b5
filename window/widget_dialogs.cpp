// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_dialogs.h"

#include "dialogs/dialogs.h"

#include <QString>

namespace velturine
{

void WidgetDialogs::showinformation(const std::string &text)
{
    velturine::showinformation(QString::fromStdString(text));
}

void WidgetDialogs::showplainmessage(const std::string &text)
{
    velturine::showplainmessage(QString::fromStdString(text));
}

std::string WidgetDialogs::inputtext(const std::string &caption, const std::string &prompt,
                                     const std::string &initial)
{
    return velturine::inputtext(QString::fromStdString(caption), QString::fromStdString(prompt),
                                QString::fromStdString(initial))
        .toStdString();
}

void WidgetDialogs::showerror(const std::string &message)
{
    velturine::showerror(QString::fromStdString(message));
}

} // namespace velturine
