// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_deal_mode.h"

#include "engine/game.h"

#include <QCoreApplication>

namespace velturine
{

void DayDealMode::start(const DayCode &code)
{
    // The generator the game deals from outlives its use: the old one goes
    // once the new one is in place.
    auto random = std::make_unique<DayRandom>(code);
    m_game.setRandom(*random);
    m_random = std::move(random);
    m_code = code;
    m_game.startAfreshFromNoDeal();
}

void DayDealMode::leave()
{
    if (!m_code)
        return;
    m_game.setRandom(m_own);
    m_random.reset();
    m_code.reset();
}

std::string DayDealMode::tableKey(const DayCode &code)
{
    std::string key = code.text();
    key[key.find(' ')] = '.';
    return key;
}

QString DayDealMode::title(const QString &plain, const DayCode &code)
{
    //: The window's title while a deal of the day is played: the game's
    //: title (%1) and the day's code (%2, "2027-01-02 4x3").
    return QCoreApplication::translate("DayDealMode", "%1 · Deal of %2")
        .arg(plain, QString::fromStdString(code.text()));
}

} // namespace velturine
