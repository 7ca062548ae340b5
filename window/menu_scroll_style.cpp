// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_scroll_style.h"

#include <QApplication>

namespace velturine
{

// Passes the name, not the pointer: QProxyStyle would take ownership of the application's own
// style.
MenuScrollStyle::MenuScrollStyle() : QProxyStyle(QApplication::style()->name()) {}

int MenuScrollStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    // Answered in both cases, so the base style's own choice never shows through.
    if (hint == SH_Menu_Scrollable)
        return m_scrolls ? 1 : 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace velturine
