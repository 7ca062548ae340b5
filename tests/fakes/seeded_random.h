// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ports.h"

#include <cstdint>
#include <map>
#include <random>

namespace velturine::fakes
{

/// Random numbers from a fixed seed: the same run every time. A reseed moves to
/// the next seed of a fixed series instead of reading the time of day.
class SeededRandom : public Random
{
  public:
    explicit SeededRandom(std::uint32_t seed = 1) : m_seed(seed), m_engine(seed) {}

    int random(int n) override;
    void reseed() override;

    /// How often random(n) was asked for each n.
    const std::map<int, long> &requests() const { return m_requests; }
    /// How often the generator was reseeded.
    int reseeds() const { return m_reseeds; }

  private:
    std::uint32_t m_seed = 1;
    std::mt19937 m_engine;
    std::map<int, long> m_requests;
    int m_reseeds = 0;
};

} // namespace velturine::fakes
