// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ports.h"

#include <random>

namespace velturine
{

/// The program's random source: a Mersenne Twister reseeded from the time of day.
class SystemRandom : public Random
{
  public:
    int random(int n) override;
    void reseed() override;

  private:
    std::mt19937 m_engine;
};

} // namespace velturine
