// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace velturine
{

/// The application's style for one menu, which that menu may be told to
/// scroll: a menu taller than its screen then shows what fits with scroll
/// arrows, where the style would spread it over columns side by side that
/// may be wider than the screen.
class MenuScrollStyle : public QProxyStyle
{
    Q_OBJECT

  public:
    /// A style like the application's.
    MenuScrollStyle();

    /// Whether menus of this style scroll.
    bool scrolls() const { return m_scrolls; }
    /// Lets menus of this style scroll or not; a menu using it learns of the
    /// change from a style change event.
    void setScrolls(bool scrolls) { m_scrolls = scrolls; }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

  private:
    bool m_scrolls = false;
};

} // namespace velturine
