// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/score_book.h"

#include "common/atomic_file.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

namespace scores = velturine::scores;
using scores::Entry;
using scores::ScoreBook;

// Drives a ScoreBook through its public calls and checks, in turn, where a finish lands in a
// board's table, what the statistics add up to, and how the book is written as text and read back.
// Games go in through gameFinished, gameGivenUp and addEntry; the checks then compare whole
// tables, books or texts where they can, so a stray change in another field shows too. The larger
// groups are lists of cases run by one parameterised body. Many of the damaged texts near the end
// alter one spot of a golden text that is itself proved readable.
const std::string board = "4x3";

// An omitted date is empty, which the book takes as no date. The picture is fixed, so cases differ
// in time, moves, date and name alone.
Entry game(int seconds, int moves, std::string date = "", std::string name = "Ana")
{
    return Entry{std::move(name), seconds, moves, "Photos", std::move(date)};
}

// ---------------------------------------------------------------------------
// Ranking: where a finish goes in a board's table.

struct RankCase {
    const char *name;
    std::vector<Entry> table; // best first, as recorded one after the other
    Entry finish;
    // Zero-based index the finish gets in the table, or nullopt when it does not enter. Place 0 is
    // the top and is not the same as no place.
    std::optional<int> place;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RankCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const RankCase &c, std::ostream *os)
{
    *os << c.name;
}

// Ten entries with times 10 to 19 seconds, all with 20 moves and one date. The entry to beat is
// therefore the last one, 19 seconds in 20 moves.
std::vector<Entry> fullTable()
{
    std::vector<Entry> table;
    for (int i = 0; i < 10; ++i)
        table.push_back(game(10 + i, 20, "2026-03-01 12:00"));
    return table;
}

class Ranking : public testing::TestWithParam<RankCase>
{
};

// Catches a wrong tie rule, an equal game that pushes an earlier one down,
// and a table that grows past ten or lets an eleventh-best in.
TEST_P(Ranking, PlacesTheFinishAndKeepsTheRestInOrder)
{
    const RankCase &c = GetParam();
    ScoreBook book;
    for (const Entry &entry : c.table)
        book.gameFinished(board, entry);
    // The expected table below is built from c.table, so the case is worthless unless the book
    // holds exactly that. This also demands that a case lists its entries best first and with
    // dates the book keeps unchanged.
    ASSERT_EQ(book.board(board).best, c.table);

    // Asked before the finish is recorded, with the date as given and not cleaned up. The
    // prediction has to match the place gameFinished then returns.
    EXPECT_EQ(book.placeFor(board, c.finish.seconds, c.finish.moves, c.finish.date), c.place);
    EXPECT_EQ(book.gameFinished(board, c.finish), c.place);

    std::vector<Entry> expected = c.table;
    // Tests whether a place is present, not its value, so place 0 goes in here too. With no place
    // the table must stay as it was.
    if (c.place) {
        Entry kept = c.finish;
        // The book drops a date it cannot accept: "2026-05-01T09:00" is kept as an empty one, so
        // the expected entry has to lose it as well.
        if (!scores::isDate(kept.date))
            kept.date.clear();
        // The index refers to the table before the insertion. Place 9 in a table of ten puts the
        // finish before the old last entry, giving eleven for a moment.
        expected.insert(expected.begin() + *c.place, kept);
        // Only a table that was already full loses its last entry; shorter ones simply grow by
        // one.
        if (expected.size() > scores::maxBest)
            expected.pop_back();
    }
    EXPECT_EQ(book.board(board).best, expected);
}

// The order tested is time, then moves, then date, with no date before any date, and a complete
// tie behind the entry already there. Against the full table, 19 seconds in 19 moves beats the
// last entry's 20 moves and takes index 9. The same 19 seconds in 20 moves on the same date ties,
// would land at index 10, and so stays out.
INSTANTIATE_TEST_SUITE_P(
    Ties, Ranking,
    testing::Values(
        RankCase{"EmptyTable", {}, game(50, 10), 0},
        RankCase{"LowerTimeFirstWhateverTheMoves",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(29, 99, "2026-05-02 10:00"),
                 0},
        RankCase{"HigherTimeAfterWhateverTheMoves",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(31, 1, "2026-04-01 10:00"),
                 1},
        RankCase{"SameTimeFewerMovesFirst",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 19, "2026-05-02 10:00"),
                 0},
        RankCase{"SameTimeMoreMovesAfter",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 21, "2026-04-01 10:00"),
                 1},
        RankCase{"SameTimeAndMovesEarlierDateFirst",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 20, "2025-12-31 23:59"),
                 0},
        RankCase{"SameTimeAndMovesLaterDateAfter",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 20, "2026-05-01 10:01"),
                 1},
        RankCase{"NoDateCountsAsEarliest", {game(30, 20, "2026-05-01 10:00")}, game(30, 20, ""), 0},
        RankCase{"DatedAfterUndated", {game(30, 20, "")}, game(30, 20, "1999-01-01 00:00"), 1},
        RankCase{"MalformedDateCountsAsNone",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 20, "2026-05-01T09:00"),
                 0},
        RankCase{"FullTieGoesAfterTheEarlierEntry",
                 {game(30, 20, "2026-05-01 10:00")},
                 game(30, 20, "2026-05-01 10:00", "Bo"),
                 1},
        RankCase{"FullTableTenthPlacePushesTheLastOut", fullTable(),
                 game(19, 19, "2026-03-01 12:00"), 9},
        RankCase{"FullTableEleventhNeverEnters", fullTable(), game(20, 1, ""), std::nullopt},
        RankCase{"FullTableTieWithTheLastNeverEnters", fullTable(),
                 game(19, 20, "2026-03-01 12:00"), std::nullopt}),
    [](const testing::TestParamInfo<RankCase> &p) { return p.param.name; });

// ---------------------------------------------------------------------------
// Counting: what the statistics add up to.

TEST(Counting, EachEndIsCountedOnceInItsOwnKind)
{
    ScoreBook book;
    for (int i = 0; i < 3; ++i)
        book.gameStarted(board);
    book.gameFinished(board, game(10, 14));
    // The 7 seconds count as played but not as finishing time: 10 + 7 + 15 = 32 played, 10 + 15 =
    // 25 finished, and 25 / 2 = 12.5 on average.
    book.gameGivenUp(board, 7);
    book.gameFinished(board, game(15, 12));

    const scores::Statistics &s = book.board(board).statistics;
    EXPECT_EQ(s.started, 3);
    EXPECT_EQ(s.finished, 2);
    EXPECT_EQ(s.givenUp, 1);
    EXPECT_EQ(s.secondsPlayed, 32);
    EXPECT_EQ(s.secondsFinished, 25);
    EXPECT_EQ(s.averageSeconds(), 12.5); // a given-up game's time is no finishing time
    EXPECT_EQ(s.fewestMoves, 12);
    // Recent times stay in the order of play, unlike the table, which is sorted.
    EXPECT_EQ(s.recentTimes, (std::vector<int>{10, 15}));
    EXPECT_EQ(book.board(board).best.size(), 2u);
}

TEST(Counting, NoFinishedGameHasNoAverageNorFewestMoves)
{
    ScoreBook book;
    book.gameStarted(board);
    book.gameGivenUp(board, 40);
    const scores::Statistics &s = book.board(board).statistics;
    // With no finished game there is nothing to divide by, so the average is absent and not 0. The
    // 40 seconds of the abandoned game still count as played.
    EXPECT_EQ(s.averageSeconds(), std::nullopt);
    EXPECT_EQ(s.fewestMoves, std::nullopt);
    EXPECT_TRUE(s.recentTimes.empty());
    EXPECT_TRUE(book.board(board).best.empty());
    EXPECT_EQ(s.secondsPlayed, 40);
}

// Catches an average taken over the remembered times only, and a list that
// drops the newest time instead of the oldest.
TEST(Counting, RecentTimesKeepTheLastFiftyButTheAverageCountsAll)
{
    ScoreBook book;
    // Three games more than the fifty remembered, each with its own time, so that the list shows
    // which ones were dropped: 1, 2 and 3.
    for (int seconds = 1; seconds <= 53; ++seconds)
        book.gameFinished(board, game(seconds, 10));
    const scores::Statistics &s = book.board(board).statistics;
    std::vector<int> lastFifty(50);
    // Fills in 4, 5 and so on up to 53, oldest first.
    std::iota(lastFifty.begin(), lastFifty.end(), 4);
    EXPECT_EQ(s.recentTimes, lastFifty);
    EXPECT_EQ(s.finished, 53);
    // The times 1 to 53 sum to 1431, and 1431 / 53 = 27. An average over the remembered fifty
    // alone would be 28.5.
    EXPECT_EQ(s.averageSeconds(), 27.0);
}

// Catches fewest moves taken from the table, which a slow game never enters.
TEST(Counting, FewestMovesComeFromAnyFinishedGame)
{
    ScoreBook book;
    for (const Entry &entry : fullTable())
        book.gameFinished(board, entry);
    // 500 seconds is far behind the tenth entry's 19, so the game gets no place, yet its 6 moves
    // beat the 20 of all the others.
    EXPECT_EQ(book.gameFinished(board, game(500, 6)), std::nullopt);
    EXPECT_EQ(book.board(board).statistics.fewestMoves, 6);
}

// Catches an entry carried over from the old top record that counts as a
// game, or that leaves a board its own reader refuses.
TEST(Counting, AnEntryAddedWithoutAGameIsNotCounted)
{
    ScoreBook book;
    // An entry with 0 moves would become the fewest moves if addEntry touched the statistics; the
    // 12 expected below comes from the one real game.
    EXPECT_EQ(book.addEntry(board, game(42, 0)), 0);
    book.gameFinished(board, game(30, 12));
    EXPECT_EQ(book.addEntry(board, game(20, 0)), 0);
    const scores::Statistics &s = book.board(board).statistics;
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.secondsPlayed, 30);
    EXPECT_EQ(s.fewestMoves, 12);
    EXPECT_EQ(s.recentTimes, std::vector<int>{30});
    EXPECT_EQ(book.board(board).best.size(), 3u);
    // The table holds three entries, 20, 30 and 42 seconds, while one game is counted as finished.
    // The reader must not take more entries than finished games for damage.
    EXPECT_EQ(ScoreBook::fromText(book.text()), book);
}

TEST(Counting, ResetOfOneBoardLeavesTheOthers)
{
    ScoreBook book;
    for (const std::string key : {"4x3", "4x4", "6x6"}) {
        book.gameStarted(key);
        book.gameFinished(key, game(30, 12));
    }
    // A copy taken before the reset, so the later comparison is with the old contents and not with
    // the live board.
    const scores::BoardRecords kept = book.board("4x4");
    book.reset("4x3");
    EXPECT_EQ(book.keys(), (std::vector<std::string>{"4x4", "6x6"}));
    // Asking for a board that is no longer in the book gives empty records and does not throw.
    EXPECT_EQ(book.board("4x3"), scores::BoardRecords{});
    EXPECT_EQ(book.board("4x4"), kept);
    book.gameFinished("4x3", game(90, 40));
    EXPECT_EQ(book.board("4x3").statistics.finished, 1);
    // 40 is worse than the 12 moves from before the reset, so it can be the fewest only if nothing
    // old was left behind.
    EXPECT_EQ(book.board("4x3").statistics.fewestMoves, 40);
}

TEST(Counting, EventsOfAKeyThatNamesNoBoardThrow)
{
    ScoreBook book;
    // No key, a blank inside, brackets, a line break and 17 digits without an "x". In the text a
    // key stands in brackets on a line of its own, which such characters would break.
    for (const std::string &key :
         std::vector<std::string>{"", "4 x3", "[4x3]", "4x3\n", std::string(17, '4')}) {
        EXPECT_THROW(book.gameStarted(key), std::invalid_argument) << key;
        EXPECT_THROW(book.gameFinished(key, game(1, 1)), std::invalid_argument) << key;
        EXPECT_THROW(book.gameGivenUp(key, 1), std::invalid_argument) << key;
        EXPECT_THROW(book.reset(key), std::invalid_argument) << key;
    }
    // The refusal has to come before a board is created; otherwise a failed call would leave an
    // empty board in the book.
    EXPECT_TRUE(book.keys().empty());
}

// ---------------------------------------------------------------------------
// Recording keeps an entry as the file can hold it.

struct RecordCase {
    const char *name;
    Entry given;
    // What the table must hold afterwards; the same as given where nothing needs changing.
    Entry kept;
};

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}

class Recording : public testing::TestWithParam<RecordCase>
{
};

// No gameStarted comes first, so the book has one finished game and none started. The reader has
// to accept that, or the round trip at the end would fail.
TEST_P(Recording, KeepsWhatTheFileCanHoldAndReadsItBack)
{
    ScoreBook book;
    book.gameFinished(board, GetParam().given);
    ASSERT_EQ(book.board(board).best.size(), 1u);
    EXPECT_EQ(book.board(board).best[0], GetParam().kept);
    EXPECT_EQ(ScoreBook::fromText(book.text()), book);
}

// Two bytes in UTF-8. Put after 255 one-byte letters it makes 257 bytes, and a cut between its two
// bytes would leave a broken character.
const std::string eAcute = "\xC3\xA9";

// Each control byte becomes one blank, so "\r\n" turns into two. The explicit length 5 keeps the
// NUL from ending the string early. Invalid UTF-8 is replaced byte by byte: the three bytes ED A0
// 80, an encoded surrogate, give three replacement characters. Numbers are held to their range, so
// -5 becomes 0, and month 13 makes the whole date disappear.
INSTANTIATE_TEST_SUITE_P(
    Entries, Recording,
    testing::Values(
        RecordCase{"TabsAndLineBreaksBecomeBlanks",
                   {"Ana\tMaria\r\nX", 1, 2, "My\tPhotos\n", "2026-12-16 11:47"},
                   {"Ana Maria  X", 1, 2, "My Photos ", "2026-12-16 11:47"}},
        RecordCase{"NulAndOtherControlsBecomeBlanks",
                   {std::string("A\0B\x1b\x7f", 5), 1, 2, "P", ""},
                   {"A B  ", 1, 2, "P", ""}},
        RecordCase{"BrokenUtf8BecomesReplacementCharacters",
                   {"Zo\xC3", 1, 2, "\xED\xA0\x80", ""},
                   {"Zo\xEF\xBF\xBD", 1, 2, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", ""}},
        RecordCase{
            "BlanksAndEmptyTextsStayAsTheyAre", {"  Bo  ", 1, 2, "", ""}, {"  Bo  ", 1, 2, "", ""}},
        RecordCase{"LongNameIsCutAtACharacter",
                   {std::string(255, 'a') + eAcute, 1, 2, "P", ""},
                   {std::string(255, 'a'), 1, 2, "P", ""}},
        RecordCase{"OutOfRangeNumbersAreHeld",
                   {"Ana", -5, 10'000'000, "P", ""},
                   {"Ana", 0, scores::maxMoves, "P", ""}},
        RecordCase{"ImpossibleDateIsNone",
                   {"Ana", 1, 2, "P", "2026-13-01 10:00"},
                   {"Ana", 1, 2, "P", ""}}),
    [](const testing::TestParamInfo<RecordCase> &p) { return p.param.name; });

// Catches a book that grows into a file it would itself refuse to read.
TEST(Recording, AFullBookStaysAFileItReads)
{
    ScoreBook book;
    // The longest text goes into both the name and the picture, and time and moves are at their
    // limits too, to make the file as large as it gets.
    const std::string longText(scores::maxTextBytes, 'w');
    for (std::size_t b = 0; b < scores::maxBoards; ++b) {
        const std::string key = std::to_string(b) + "x" + std::to_string(b);
        // Sixty games are enough to fill both lists of a board, the ten best and the fifty recent
        // times.
        for (int i = 0; i < 60; ++i)
            book.gameFinished(key, {longText, scores::maxSeconds, scores::maxMoves, longText,
                                    "2026-12-16 11:47"});
    }
    // At the limit, starting a game must neither throw nor raise the number of boards.
    book.gameStarted("100x100");
    EXPECT_EQ(book.keys().size(), scores::maxBoards);
    const std::string text = book.text();
    EXPECT_LE(text.size(), velturine::maxFileSize);
    EXPECT_EQ(ScoreBook::fromText(text), book);
}

// ---------------------------------------------------------------------------
// The text: a file a person can read, and that reads back exactly.

const std::string goldenText = "# Velturine best times, version 1\n"
                               "\n"
                               "[4x3]\n"
                               "started\t5\n"
                               "finished\t3\n"
                               "given-up\t1\n"
                               "seconds-played\t112\n"
                               "seconds-finished\t97\n"
                               "fewest-moves\t9\n"
                               "recent-times\t40 14 43\n"
                               "best\t14\t9\tPhotos\t2026-12-16 11:47\tAna Maria\n"
                               "best\t40\t12\tAnimals\t-\tBo\n"
                               "best\t43\t15\tPhotos\t2026-12-17 08:05\tZo\xC3\xAB\n"
                               "\n"
                               "[6x6]\n"
                               "started\t1\n"
                               "finished\t0\n"
                               "given-up\t1\n"
                               "seconds-played\t15\n"
                               "seconds-finished\t0\n"
                               "fewest-moves\t-\n"
                               "recent-times\t-\n";

// Built to give goldenText. On 4x3 five games are started, three finished and one given up, so one
// is left open. The times 40 + 14 + 43 make 97 seconds finished, and the 15 given up make 112
// played. The finishes come in out of order, so the recent times read 40 14 43 while the table is
// sorted 14, 40, 43.
ScoreBook goldenBook()
{
    ScoreBook book;
    for (int i = 0; i < 5; ++i)
        book.gameStarted("4x3");
    book.gameFinished("4x3", {"Bo", 40, 12, "Animals", ""});
    book.gameFinished("4x3", {"Ana Maria", 14, 9, "Photos", "2026-12-16 11:47"});
    book.gameFinished("4x3", {"Zo\xC3\xAB", 43, 15, "Photos", "2026-12-17 08:05"});
    book.gameGivenUp("4x3", 15);
    book.gameStarted("6x6");
    book.gameGivenUp("6x6", 15);
    return book;
}

// Catches a change of the format that would make the files of earlier
// versions of the game unreadable.
TEST(Text, IsTheFormatTheGameHasAlwaysWritten)
{
    // Writer and reader are each held to the fixed text. A round trip alone would still pass if
    // both changed in the same way.
    EXPECT_EQ(goldenBook().text(), goldenText);
    EXPECT_EQ(ScoreBook::fromText(goldenText), goldenBook());
}

TEST(Text, RoundTripIsExact)
{
    ScoreBook book = goldenBook();
    // A "-" is also how the file writes a missing date or missing fewest moves, so as a name or
    // picture it has to come back as itself.
    book.gameFinished("6x4", {"-", 0, 0, "-", ""});
    // Empty texts must survive, and so must 29 February 2000, a real leap day.
    book.gameFinished("6x4", {"", 7, 3, "", "2000-02-29 00:00"});
    // Ties with the game before it in time and moves but has no date, so it ranks ahead. The name
    // mixes four-byte and three-byte characters and ends in a blank that must not be trimmed.
    book.gameFinished("6x4", {"\xF0\x9F\x90\xB1 cat \xE2\x80\x94 ", 7, 3, "Ca\xC3\xA7", ""});
    const std::string text = book.text();
    const std::optional<ScoreBook> read = ScoreBook::fromText(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, book);
    EXPECT_EQ(read->text(), text);
    // A book without boards still has a text that reads back as an empty book, whereas the empty
    // string counts as damage.
    EXPECT_EQ(ScoreBook::fromText(ScoreBook().text()), ScoreBook());
}

// Catches slips that change the best times text, or that do not come back
// to the entries they belong to.
TEST(Text, SlipsReadBackBesideTheBestTimes)
{
    ScoreBook book = goldenBook();
    Entry counted{"Cy", 20, 10, "Photos", "2026-12-18 09:00"};
    counted.slips = 3;
    book.gameFinished("4x3", counted);
    ScoreBook same = goldenBook();
    same.gameFinished("4x3", {"Cy", 20, 10, "Photos", "2026-12-18 09:00"});
    EXPECT_EQ(book.text(), same.text());

    std::optional<ScoreBook> read = ScoreBook::fromText(book.text());
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->takeSlips(book.slipsText()));
    EXPECT_EQ(*read, book);
    EXPECT_EQ(read->board("4x3").best[1].slips, 3);
    EXPECT_EQ(read->slips("4x3").games, 1);

    // An earlier version's reset of the board leaves no slips where nothing
    // is, nor where a game was finished since.
    ScoreBook cleared = *ScoreBook::fromText(book.text());
    cleared.reset("4x3");
    ASSERT_TRUE(cleared.takeSlips(book.slipsText()));
    EXPECT_EQ(cleared.slips("4x3"), scores::SlipRecords{});
    ScoreBook twoCounted;
    for (int seconds : {30, 31}) {
        Entry entry{"Di", seconds, 12, "Photos", ""};
        entry.slips = 1;
        twoCounted.gameFinished("4x3", entry);
    }
    ScoreBook oneSince;
    oneSince.gameFinished("4x3", {"Di", 40, 12, "Photos", ""});
    ASSERT_TRUE(oneSince.takeSlips(twoCounted.slipsText()));
    EXPECT_EQ(oneSince.slips("4x3"), scores::SlipRecords{});

    const std::string text = book.slipsText();
    for (const std::string &damaged :
         {text.substr(0, text.size() - 1), text + "game\t1\t1\t-\n",
          text.substr(0, text.find("games")) + "games\t0\nslips\t0\ngame\t1\t1\t-\n",
          std::string("# Velturine best times, version 1\n")}) {
        ScoreBook untouched = same;
        EXPECT_FALSE(untouched.takeSlips(damaged)) << damaged;
        EXPECT_EQ(untouched, same);
    }
}

// Catches a full book that refuses the day's table for good, or that gives
// a board's table away to a day.
TEST(Recording, ADaysTableTakesTheOldestDaysPlaceInAFullBook)
{
    ScoreBook book;
    book.gameStarted("4x3");
    for (int i = 0; book.keys().size() < scores::maxBoards; ++i) {
        const int day = i % 28 + 1;
        book.gameStarted("2027-02-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "." +
                         std::to_string(i / 28 + 3) + "x4");
    }
    const std::string oldest = book.keys().front();
    EXPECT_TRUE(scores::isDayKey(oldest));
    book.gameStarted("2027-03-01.4x3");
    EXPECT_EQ(book.keys().size(), scores::maxBoards);
    EXPECT_EQ(book.board(oldest), scores::BoardRecords{});
    EXPECT_EQ(book.board("2027-03-01.4x3").statistics.started, 1);
    book.gameStarted("6x6");
    EXPECT_EQ(book.board("6x6"), scores::BoardRecords{});
    EXPECT_EQ(book.board("4x3").statistics.started, 1);
    EXPECT_FALSE(scores::isDayKey("4x3"));
    EXPECT_FALSE(scores::isDayKey("2027-02-30.4x3"));
}

struct DamageCase {
    const char *name;
    std::string text;
};

void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

// The golden text with its first `from` replaced by `to`.
std::string changed(const std::string &from, const std::string &to)
{
    std::string text = goldenText;
    const std::size_t at = text.find(from);
    // Names the missing piece when the golden text and a case have drifted apart. Otherwise the
    // unchanged text would be read without trouble and look like damage that was accepted.
    if (at == std::string::npos)
        throw std::logic_error("not in the text: " + from);
    return text.replace(at, from.size(), to);
}

std::string allReplaced(std::string text, const std::string &from, const std::string &to)
{
    // Goes on behind the inserted text. "\r\n" contains the "\n" it replaces, so searching again
    // from the same spot would never end; a match at 5 continues at 7. An empty `from` would match
    // everywhere and must not be passed.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Everything but the length of the table agrees: eleven games of 10 seconds make 110, with eleven
// recent times. The reader can therefore refuse it just for the eleventh entry.
std::string withElevenEntries()
{
    std::string text = "# Velturine best times, version 1\n\n[4x4]\nstarted\t11\nfinished\t11\n"
                       "given-up\t0\nseconds-played\t110\nseconds-finished\t110\n"
                       "fewest-moves\t9\nrecent-times\t10 10 10 10 10 10 10 10 10 10 10\n";
    for (int i = 0; i < 11; ++i)
        text += "best\t10\t9\tPhotos\t-\tAna\n";
    return text;
}

class DamagedText : public testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedText, ReadsAsNothing)
{
    EXPECT_EQ(ScoreBook::fromText(GetParam().text), std::nullopt);
}

// Some cases break sums, not syntax. With 97 seconds finished, 96 played is impossible; with
// recent times 40 + 14 + 43 = 97, so is a finished total of 96. Two recent times cannot stand for
// three finished games. CutInALine keeps six characters of the entry, "best" with its tab and the
// 4. The UTF-8 cases are a wrong second byte, an overlong form, a surrogate and a value above
// U+10FFFF.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedText,
    testing::Values(
        DamageCase{"Empty", ""},
        DamageCase{"NoHeader", goldenText.substr(goldenText.find('\n') + 1)},
        DamageCase{"OtherVersion", changed("version 1", "version 2")},
        DamageCase{"ByteOrderMark", "\xEF\xBB\xBF" + goldenText},
        DamageCase{"WindowsLineEnds", allReplaced(goldenText, "\n", "\r\n")},
        DamageCase{"LastLineUnfinished", goldenText.substr(0, goldenText.size() - 1)},
        DamageCase{"CutInALine", goldenText.substr(0, goldenText.find("best\t40") + 6)},
        DamageCase{"ForeignFile", "[TFprincipal]\r\ntoprecord_Caption=42\r\n"},
        DamageCase{"UnknownLine", changed("given-up\t1\n", "given-up\t1\ncolour\tred\n")},
        DamageCase{"StatisticsOutOfOrder",
                   changed("started\t5\nfinished\t3\n", "finished\t3\nstarted\t5\n")},
        DamageCase{"NegativeNumber", changed("started\t5", "started\t-5")},
        DamageCase{"SignedNumber", changed("started\t5", "started\t+5")},
        DamageCase{"LeadingZero", changed("started\t5", "started\t05")},
        DamageCase{"AbsurdCount", changed("started\t5", "started\t99999999999")},
        DamageCase{"AbsurdTime", changed("best\t14\t9", "best\t1000000\t9")},
        DamageCase{"NumberWithBlank", changed("best\t14\t9", "best\t14 \t9")},
        DamageCase{"MissingField", changed("\tAnimals\t-\tBo", "\tAnimals\tBo")},
        DamageCase{"ImpossibleDate", changed("2026-12-16 11:47", "2026-12-16 24:00")},
        DamageCase{"EmptyDate", changed("\tAnimals\t-\t", "\tAnimals\t\t")},
        DamageCase{"EntriesOutOfOrder",
                   changed("best\t14\t9\tPhotos\t2026-12-16 11:47\tAna Maria\n"
                           "best\t40\t12\tAnimals\t-\tBo\n",
                           "best\t40\t12\tAnimals\t-\tBo\n"
                           "best\t14\t9\tPhotos\t2026-12-16 11:47\tAna Maria\n")},
        DamageCase{"ElevenEntries", withElevenEntries()},
        DamageCase{"ControlCharacterInName", changed("\tBo\n", "\tB\x01o\n")},
        DamageCase{"InvalidUtf8InName", changed("\tBo\n", "\tB\xC3\x28o\n")},
        DamageCase{"OverlongUtf8", changed("\tBo\n", "\tB\xC0\xAFo\n")},
        DamageCase{"SurrogateInUtf8", changed("\tBo\n", "\tB\xED\xA0\x80o\n")},
        DamageCase{"BeyondUnicode", changed("\tBo\n", "\tB\xF4\x90\x80\x80o\n")},
        DamageCase{"NameTooLong", changed("\tBo\n", "\t" + std::string(300, 'B') + "\n")},
        DamageCase{"BoardsOutOfOrder", changed("[6x6]", "[4x2]")},
        DamageCase{"SameBoardTwice", changed("[6x6]", "[4x3]")},
        DamageCase{"NotABoardKey", changed("[6x6]", "[6 x 6]")},
        DamageCase{"NoBlankLineBeforeABoard", changed("\n\n[6x6]", "\n[6x6]")},
        DamageCase{"EmptyBoard", "# Velturine best times, version 1\n\n[4x4]\nstarted\t0\n"
                                 "finished\t0\ngiven-up\t0\nseconds-played\t0\n"
                                 "seconds-finished\t0\nfewest-moves\t-\nrecent-times\t-\n"},
        DamageCase{"RecentTimesDoNotMatchTheFinishedGames", changed("40 14 43", "40 14")},
        DamageCase{"FinishedGamesLongerThanPlayed",
                   changed("seconds-played\t112", "seconds-played\t96")},
        DamageCase{"RecentTimesAboveTheFinishedGames",
                   changed("seconds-finished\t97", "seconds-finished\t96")}),
    [](const testing::TestParamInfo<DamageCase> &p) { return p.param.name; });

} // namespace
