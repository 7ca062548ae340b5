// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <QString>

namespace velturine
{

/// The order in which the player's folders and pictures are listed: by name,
/// as the player's language sorts it, with numbers in names compared as
/// numbers ("Holiday 9" before "Holiday 10").
class NameOrder
{
  public:
    /// The order of the player's locale; under the plain C locale, which sorts
    /// by character codes and ignores numbers, that of English.
    NameOrder();

    /// Whether `a` comes before `b`.
    bool operator()(const QString &a, const QString &b) const;

  private:
    QCollator m_collator;
};

} // namespace velturine
