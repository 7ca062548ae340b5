// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent_memory.h"

#include "common/errors.h"
#include "ports.h"

#include <algorithm>
#include <cmath>

namespace velturine
{

namespace
{

// Chances are drawn as whole parts of this.
constexpr int kChanceSteps = 10000;

} // namespace

Recall Recall::of(OpponentLevel level)
{
    // Measured against a player of perfect memory on the classic board
    // (bench/opponent_levels.cpp): Easy takes about a fifth of the pairs,
    // Medium about a third, Hard half. Each recalls the tiles of the turn
    // before with certainty, Easy then forgets a quarter at each turn.
    switch (level) {
    case OpponentLevel::Easy:
        return {1.0, 0.75};
    case OpponentLevel::Medium:
        return {1.0, 0.93};
    case OpponentLevel::Hard:
        return perfect();
    }
    return perfect();
}

double Recall::chance(int age) const
{
    return std::min(1.0, first * std::pow(fade, age));
}

OpponentMemory::OpponentMemory(Recall recall, int tiles) : m_recall(recall)
{
    reset(tiles);
}

void OpponentMemory::reset(int tiles)
{
    m_tiles.assign(static_cast<std::size_t>(tiles), Seen{});
    m_turn = 0;
}

void OpponentMemory::seen(int tile, int pair)
{
    Seen &s = m_tiles.at(static_cast<std::size_t>(tile - 1));
    s.pair = pair;
    s.turn = m_turn;
}

void OpponentMemory::matched(int tile)
{
    m_tiles.at(static_cast<std::size_t>(tile - 1)).inPlay = false;
}

void OpponentMemory::turnEnded()
{
    ++m_turn;
}

bool OpponentMemory::inPlay(int tile) const
{
    return m_tiles.at(static_cast<std::size_t>(tile - 1)).inPlay;
}

std::vector<int> OpponentMemory::recalled(Random &random) const
{
    std::vector<int> tiles;
    for (int t = 1; t <= static_cast<int>(m_tiles.size()); ++t) {
        const Seen &s = m_tiles[static_cast<std::size_t>(t - 1)];
        if (!s.inPlay || s.pair == 0)
            continue;
        const double chance = m_recall.chance(m_turn - s.turn);
        // A sure thing or a lost one takes no draw.
        if (chance >= 1.0 ||
            (chance > 0.0 && random.random(kChanceSteps) < static_cast<int>(chance * kChanceSteps)))
            tiles.push_back(t);
    }
    return tiles;
}

int OpponentMemory::pick(Random &random, const std::vector<int> &from) const
{
    if (from.empty())
        throw Error("No tile is left to turn");
    if (from.size() == 1)
        return from.front();
    return from[static_cast<std::size_t>(random.random(static_cast<int>(from.size())))];
}

int OpponentMemory::chooseFirst(Random &random) const
{
    const std::vector<int> known = recalled(random);
    std::vector<int> pairs;
    std::vector<int> unknown;
    for (int t = 1; t <= static_cast<int>(m_tiles.size()); ++t) {
        if (!inPlay(t))
            continue;
        if (std::ranges::find(known, t) == known.end()) {
            unknown.push_back(t);
            continue;
        }
        const int pair = m_tiles[static_cast<std::size_t>(t - 1)].pair;
        // The lower tile of each pair it recalls whole.
        for (const int other : known)
            if (other > t && m_tiles[static_cast<std::size_t>(other - 1)].pair == pair)
                pairs.push_back(t);
    }
    if (!pairs.empty())
        return pick(random, pairs);
    if (!unknown.empty())
        return pick(random, unknown);
    return pick(random, known);
}

int OpponentMemory::chooseSecond(Random &random, int first) const
{
    const int pair = m_tiles.at(static_cast<std::size_t>(first - 1)).pair;
    const std::vector<int> known = recalled(random);
    for (const int t : known)
        if (t != first && m_tiles[static_cast<std::size_t>(t - 1)].pair == pair)
            return t;
    std::vector<int> unknown;
    std::vector<int> rest;
    for (int t = 1; t <= static_cast<int>(m_tiles.size()); ++t) {
        if (t == first || !inPlay(t))
            continue;
        rest.push_back(t);
        if (std::ranges::find(known, t) == known.end())
            unknown.push_back(t);
    }
    return pick(random, unknown.empty() ? rest : unknown);
}

} // namespace velturine
