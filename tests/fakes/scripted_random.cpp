// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random.h"

#include <stdexcept>
#include <string>

namespace velturine::fakes
{

// Serves scripted numbers in order and turns to the seeded source only once the script is empty.
int ScriptedRandom::random(int n)
{
    m_requests.push_back(n);
    if (m_script.empty())
        return m_fallback.random(n);
    const int value = m_script.front();
    m_script.pop_front();
    // The number is already off the script here: a scripted 6 for random(6) throws and is not
    // offered again.
    if (value < 0 || value >= n)
        throw std::out_of_range("scripted " + std::to_string(value) + " for random(" +
                                std::to_string(n) + ")");
    return value;
}

void ScriptedRandom::script(std::initializer_list<int> values)
{
    m_script.insert(m_script.end(), values.begin(), values.end());
}

} // namespace velturine::fakes
