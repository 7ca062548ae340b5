// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace velturine
{

/// A push button whose keyboard focus shows as a clear mark: a solid ring in
/// the button's text colour just inside its face, where the style's own mark
/// is a faint line that vanishes against the window's dark blue.
class FocusMarkButton : public QPushButton
{
    Q_OBJECT

  public:
    /// Width of the ring, and its distance from the button's edge.
    static constexpr int kMarkWidth = 2;
    static constexpr int kMarkInset = 5;

    FocusMarkButton(const QString &text, QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velturine
