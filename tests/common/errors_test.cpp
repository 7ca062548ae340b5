// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"

#include <gtest/gtest.h>

using namespace velturine;

namespace
{
// Checks how a message gains its full stop and how text is read as an integer. Each suite runs its
// body once per value listed at its instantiation, so a new case needs only a table entry. Texts
// that must raise Error have a suite of their own, as their body expects no value.
struct FullStopCase {
    const char *message;
    const char *shown;
};

class FullStop : public ::testing::TestWithParam<FullStopCase>
{
};

struct IntegerCase {
    const char *text;
    int value;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase>
{
};

class NotAnInteger : public ::testing::TestWithParam<const char *>
{
};

} // namespace

TEST_P(FullStop, IsAppendedOnlyAfterACharacterAboveTheFullStop)
{
    EXPECT_EQ(withFullStop(GetParam().message), GetParam().shown);
}

// The last character decides: '/' (0x2F) sorts just above '.' (0x2E) and gains a stop, while '-'
// (0x2D), '!' and a blank sort below it.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    ::testing::Values(FullStopCase{"", ""}, FullStopCase{"Done.", "Done."},
                      FullStopCase{"trailing blank ", "trailing blank "},
                      FullStopCase{"Try it again !", "Try it again !"},
                      FullStopCase{"dash -", "dash -"}, FullStopCase{"slash /", "slash /."},
                      FullStopCase{"7", "7."},
                      FullStopCase{"'abc' is not a valid integer value",
                                   "'abc' is not a valid integer value."},
                      FullStopCase{"caf\xE9", "caf\xE9."})); // an 8-bit letter sorts above '.'

TEST_P(IntegerText, IsReadAsItsValue)
{
    EXPECT_EQ(strToInt(GetParam().text), GetParam().value);
}

// "$" marks hexadecimal: $1F is 1 * 16 + 15 = 31.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerText,
                         ::testing::Values(IntegerCase{"7", 7}, IntegerCase{"07", 7},
                                           IntegerCase{"59", 59}, IntegerCase{"-3", -3},
                                           IntegerCase{" 42", 42}, IntegerCase{"$1F", 31}));

TEST_P(NotAnInteger, FailsNamingTheText)
{
    try {
        strToInt(GetParam());
        // Without this a text that is wrongly accepted would pass silently.
        FAIL() << "no error for '" << GetParam() << "'";
    } catch (const Error &e) {
        EXPECT_EQ(e.what(), "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
}

// A trailing blank fails although a leading one is accepted; 2147483648 is one above the largest
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, NotAnInteger,
                         ::testing::Values("", "abc", "4 ", "1.5", "2147483648"));
