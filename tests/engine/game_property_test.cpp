// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sessions: clicks (some aimed at the partner of a face-up tile, so
// that games get won), time passing, "New game", the top record box and the
// record dialogs, with time passing inside the dialogs. After every handler,
// nested ones included, the state block must hold together.
#include "game_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>

using namespace velturine;
using namespace velturine::fakes;

namespace
{

// Plays seeded random sessions and checks after each event that tile states, pictures, picks,
// pairs and background colour agree. Session installs check() and a dialog fallback on the
// harness, then shows the board; each step() draws one weighted action. A dialog reply may advance
// the clock and click while the dialog is open, so check() also runs nested inside a handler.
// Actions and replies draw from the same seeded generator. The test at the end adds up wins,
// records and rollovers to prove that rare paths were reached.
std::string expectedClockText(int minutes, int seconds)
{
    const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return minutes > 0 ? two(minutes) + ":" + two(seconds) : two(seconds) + " seconds";
}

class Session
{
  public:
    Session(std::uint32_t seed, const std::string &restoredRecord) : h(seed), m_rng(seed)
    {
        h.game.setRecord({"Velturine", restoredRecord});
        // Both hooks must be in place before show(), or the events and dialogs that showing causes
        // would go unchecked and unanswered.
        h.afterEachEvent = [this] { check(); };
        h.dialogs.setFallback([this](const DialogCall &call) { return dialogReply(call); });
        h.show();
    }

    void step()
    {
        ++m_events;
        // One draw of 0 to 99 sets the weights: 30% clicks anywhere, 25% aimed clicks, 35% short
        // waits, 4% stalls, 3% new games, 2% record boxes and 1% long waits, split evenly between
        // the two lengths.
        const int kind = pick(0, 99);
        if (kind < 30) {
            h.click(pick(1, kClassicBoard.tiles()));
        } else if (kind < 55) {
            h.click(partnerOrAny());
        } else if (kind < 90) {
            h.clock.advance(pick(1, 700));
        } else if (kind < 94) {
            h.clock.stall(pick(1, 1500));
            h.clock.advance(0);
        } else if (kind < 97) {
            // Taken before newGame(), because check() already runs during that call. With 3 ticks
            // so far, the count of matched tiles is not compared again until the fourth tick has
            // dealt the board.
            m_dealsAtNewGame = h.shuffleTimer.ticks();
            h.newGame();
        } else if (kind < 99) {
            h.topRecord();
        } else if (pick(0, 1) == 0) {
            h.clock.advance(pick(60'000, 3'700'000)); // long enough to reach 59:59
        } else {
            h.clock.advance(pick(1'000, 60'000));
        }
        if (h.dialogs.openCount() == 0) {
            // A failed ASSERT only returns from step(), so the caller has to look for the failure
            // itself.
            ASSERT_EQ(h.board.timeText(), expectedClockText(h.game.minutes(), h.game.seconds()))
                << where();
        }
        // Keep the logs of a long run small.
        h.clock.clearTickLog();
        h.random.clearRequests();
        h.board.clearColorLog();
    }

    GameHarness h;
    int wins = 0;
    int records = 0;
    int clockRollovers = 0;

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    // The partner of a tile that lies face up alone, so that pairs get found.
    int partnerOrAny()
    {
        // Finds the first tile that is face up with its partner still face down and returns the
        // partner: if tile 3 is up and tile 9 has the same pair, the result is 9. Pair 0 is
        // skipped because it belongs to no dealt pair.
        for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
            if (h.state(t) != TileState::FaceUp || h.pairOf(t) == 0)
                continue;
            for (int u = 1; u <= kClassicBoard.tiles(); ++u)
                if (u != t && h.pairOf(u) == h.pairOf(t) && h.state(u) == TileState::FaceDown)
                    return u;
        }
        // Reached when no tile is up, or when the face-up tiles have no face-down partner, as with
        // both tiles of a pair waiting to be judged.
        return pick(1, kClassicBoard.tiles());
    }

    // Counts the dialog by its text, then draws a reply. Half the dialogs let time pass and try a
    // click; a third get no answer, a third "Ana" and a third an empty string.
    DialogReply dialogReply(const DialogCall &call)
    {
        if (call.text.starts_with("New record "))
            ++records;
        if (call.text == "Try it again !")
            ++clockRollovers;
        DialogReply reply;
        if (pick(0, 1) == 1)
            reply.whileOpen = [this] {
                h.clock.advance(pick(1, 1200));
                h.click(pick(1, kClassicBoard.tiles())); // refused: the dialog is modal
            };
        if (pick(0, 2) > 0)
            reply.answer = pick(0, 1) ? "Ana" : "";
        return reply;
    }

    std::string where() const
    {
        std::ostringstream out;
        out << "after event " << m_events << " at " << h.clock.now() << " ms";
        return out.str();
    }

    void check()
    {
        const Game &game = h.game;
        const bool dealt = game.dealt();
        // A won board keeps its 12 matched tiles over many events, and check() sees each of them.
        // The flag counts the win on the first and is released once the number drops below 12.
        if (game.matchedTiles() == 12 && !m_wonCounted) {
            ++wins;
            m_wonCounted = true;
        }
        if (game.matchedTiles() < 12)
            m_wonCounted = false;

        ASSERT_TRUE(h.dialogs.errors().empty()) << h.dialogs.errors().front() << ", " << where();
        int faceUp = 0;
        int out = 0;
        for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
            faceUp += h.state(t) == TileState::FaceUp;
            out += h.state(t) == TileState::Matched;
        }
        ASSERT_LE(faceUp, 2) << where();
        if (h.shuffleTimer.ticks() > m_dealsAtNewGame) { // "New game" zeroes it before the deal
            ASSERT_EQ(game.matchedTiles(), out) << where();
        }
        // This holds in one direction only: while the blink timer runs, either colour is allowed.
        if (!h.blinkTimer.enabled()) {
            ASSERT_EQ(h.board.color(), kBlue) << where();
        }
        // Without a deal there are no pairs to compare, so the checks below would fail on a board
        // that is merely empty.
        if (!dealt) {
            ASSERT_EQ(faceUp + out, 0) << where();
            return;
        }
        // Tiles and pairs are numbered from 1, so both arrays carry an unused slot 0: 13 entries
        // for 12 tiles and 7 for 6 pairs.
        std::array<int, kClassicBoard.tiles() + 1> pairOf{};
        std::array<int, 7> onTiles{};
        for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
            pairOf[t] = h.pairOf(t);
            // The range must be asserted before the next line uses the value as an index into the
            // seven counters.
            ASSERT_TRUE(pairOf[t] >= 1 && pairOf[t] <= 6) << "tile " << t << ", " << where();
            ++onTiles[pairOf[t]];
        }
        for (int p = 1; p <= 6; ++p)
            ASSERT_EQ(onTiles[p], 2) << "pair " << p << ", " << where();
        for (int t = 1; t <= kClassicBoard.tiles(); ++t) {
            const int p = pairOf[t];
            const auto shown = h.board.tile(t).picture();
            switch (h.state(t)) {
            case TileState::FaceDown:
                ASSERT_EQ(shown, game.back()) << "tile " << t << ", " << where();
                break;
            case TileState::FaceUp:
                ASSERT_EQ(shown, game.face(p)) << "tile " << t << ", " << where();
                // A face-up tile that is neither pick would never be judged and would stay up.
                ASSERT_TRUE(game.firstPick() == t || game.secondPick() == t)
                    << "face-up tile " << t << " is not a pick, " << where();
                break;
            case TileState::Matched:
                ASSERT_EQ(shown, game.face(p)) << "tile " << t << ", " << where();
                ASSERT_FALSE(h.board.tile(t).inPlay()) << "tile " << t << ", " << where();
            }
        }
    }

    std::mt19937 m_rng;
    int m_events = 0;
    int m_dealsAtNewGame = 0;
    bool m_wonCounted = false;
};

} // namespace

TEST(GameProperty, RandomSessionsKeepTheStateBlockConsistent)
{
    // Twelve runs go through the four records three times each; "59", for example, serves runs 0,
    // 4 and 8.
    const char *restored[] = {"59", "0", "3600", "99999"};
    int wins = 0;
    int records = 0;
    int clockRollovers = 0;
    for (std::uint32_t run = 0; run < 12; ++run) {
        Session session(20240 + run, restored[run % 4]);
        for (int event = 0; event < 1500; ++event) {
            session.step();
            // Stops at the first broken rule, since later events would only report its
            // consequences.
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << "run " << run;
        }
        wins += session.wins;
        records += session.records;
        clockRollovers += session.clockRollovers;
    }
    // The sessions must really reach the rare paths, or they prove little.
    EXPECT_GT(wins, 20);
    EXPECT_GT(records, 3);
    EXPECT_GT(clockRollovers, 0);
}
