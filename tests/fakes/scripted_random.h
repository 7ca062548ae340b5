// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"
#include "seeded_random.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace velturine::fakes
{

/// Hands out scripted numbers first, then numbers from a seeded source. Every
/// request is logged with its range, so tests can check what was asked for.
class ScriptedRandom : public Random
{
  public:
    explicit ScriptedRandom(std::uint32_t fallbackSeed = 1) : m_fallback(fallbackSeed) {}

    /// Throws std::out_of_range when the scripted number does not fit 0 .. n - 1.
    int random(int n) override;
    void reseed() override { ++m_reseeds; }

    /// Appends numbers to the script.
    void script(std::initializer_list<int> values);
    /// Numbers of the script not yet handed out.
    std::size_t remaining() const { return m_script.size(); }
    /// The n of every request, oldest first.
    const std::vector<int> &requests() const { return m_requests; }
    /// Forgets the requests so far.
    void clearRequests() { m_requests.clear(); }
    /// How often the generator was reseeded.
    int reseeds() const { return m_reseeds; }

  private:
    std::deque<int> m_script;
    SeededRandom m_fallback;
    std::vector<int> m_requests;
    int m_reseeds = 0;
};

} // namespace velturine::fakes
