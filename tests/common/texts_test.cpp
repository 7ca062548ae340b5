// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks how numbered marks in a pattern are filled in and how a text is passed through an
// optional translator function. The first test runs over a table of cases, the second sets a
// translator and takes it out again.
struct FillInCase {
    const char *pattern;
    // Only refers to its elements: they live as long as the array of cases below, not as long as a
    // copy of a case.
    std::initializer_list<std::string_view> arguments;
    const char *expected;
};

// A wrong fill would change the English texts the game has always shown, or
// let a player's name containing "%2" take in another argument.
TEST(FillIn, PutsEachArgumentInItsPlaceOnce)
{
    // With "%2" as first argument the result keeps "%2" instead of 7.
    const FillInCase cases[] = {
        {"New record %1 seconds.", {"42"}, "New record 42 seconds."},
        {"is for \n%1 with %2 seconds.", {"Ann", "59"}, "is for \nAnn with 59 seconds."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        {"name %1, time %2", {"%2", "7"}, "name %2, time 7"},
        {"100 % sure, %3 stays", {"a", "b"}, "100 % sure, %3 stays"},
        {"ends in %", {"a"}, "ends in %"},
    };
    for (const FillInCase &c : cases)
        EXPECT_EQ(velturine::fillIn(c.pattern, c.arguments), c.expected) << c.pattern;
}

std::string shout(const char *context, const char *text)
{
    return std::string(context) + ":" + text;
}

TEST(Translate, AsksTheTranslatorSetAndOtherwiseKeepsTheText)
{
    EXPECT_EQ(velturine::translate("Game", "Try it again !"), "Try it again !");
    velturine::setTranslator(&shout);
    EXPECT_EQ(velturine::translate("Game", "Try it again !"), "Game:Try it again !");
    // The setting outlasts the test, so it is undone here.
    velturine::setTranslator(nullptr);
    EXPECT_EQ(velturine::translate("Game", "Try it again !"), "Try it again !");
}

} // namespace
