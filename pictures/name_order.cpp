// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_order.h"

#include <QLocale>

namespace velturine
{

NameOrder::NameOrder()
    : m_collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool NameOrder::operator()(const QString &a, const QString &b) const
{
    const int order = m_collator.compare(a, b);
    // Names that differ only in case still come in one fixed order.
    return order != 0 ? order < 0 : a < b;
}

} // namespace velturine
