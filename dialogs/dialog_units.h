// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

namespace velturine
{

/// Converts lengths measured in a font's average character width w and height h
/// into whole pixels, the way the dialogs are laid out.
class DialogUnits
{
  public:
    explicit DialogUnits(const QFont &font);

    /// Pixels for `widths` times the average character width, rounded.
    int across(double widths) const;
    /// Pixels for `heights` times the character height, rounded.
    int down(double heights) const;

    int charWidth() const { return m_charWidth; }
    int charHeight() const { return m_charHeight; }

  private:
    int m_charWidth = 0;
    int m_charHeight = 0;
};

} // namespace velturine
