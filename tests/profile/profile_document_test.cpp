// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/profile_document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace profile = velturine::profile;

using profile::Document;
using namespace std::string_literals;

// Checks how a Document parses, edits and reads back profile text held in memory. Most cases are
// tables: a struct row carries the input and the expected result, a fixture class takes the row as
// its parameter, and the lambda at the end of the instantiation turns the row's name into the
// test's name. A test builds its own Document from bytes, in most cases calls set or remove, and
// then compares bytes() for the exact text or readString and readInteger for what a caller sees.
// No Document is shared between tests, so their order does not matter.
constexpr const char *section = "TFprincipal";

struct RoundTrip {
    // gtest appends this to the test's name, so it must be unique within its table and made of
    // ASCII letters, digits or underscores. The same holds for the name field of the other row
    // types.
    const char *name;
    std::string written;
    std::string readBack;
};

// The holder's name as the player typed it, and what the next start shows.
class RecordNameRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

// The record time on the following line is read back too, so a write that spills over or swallows
// its neighbour fails even when the name itself is right.
TEST_P(RecordNameRoundTrip, ReadsBackAsTheRulesSay)
{
    Document document("[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n");
    document.set(section, "toprecordname_Caption", GetParam().written);
    // The default "(none)" tells a key stored with an empty value from a missing key: the rows
    // Empty and BlanksOnly expect "", so set must keep the key in place.
    EXPECT_EQ(document.readString(section, "toprecordname_Caption", "(none)"), GetParam().readBack);
    EXPECT_EQ(document.readString(section, "toprecord_Caption", "(none)"), "42");
}

// Blanks around a value are lost, so "  Ana  " reads back as "Ana", while blanks between typed
// quotes survive. Quote characters the player typed come back in each row, whether paired, single
// or mixed.
INSTANTIATE_TEST_SUITE_P(
    Names, RecordNameRoundTrip,
    testing::Values(
        RoundTrip{"BlanksInside", "Ana  Lucia", "Ana  Lucia"},
        RoundTrip{"BlanksAround", "  Ana  ", "Ana"}, RoundTrip{"BlanksOnly", "   ", ""},
        RoundTrip{"Empty", "", ""}, RoundTrip{"DoubleQuotesAround", "\"Ana\"", "\"Ana\""},
        RoundTrip{"ApostrophesAround", "'Ana'", "'Ana'"},
        RoundTrip{"QuotedWithBlanksInside", "\" Ana \"", "\" Ana \""},
        RoundTrip{"TwoDoubleQuotes", "\"\"", "\"\""}, RoundTrip{"OneDoubleQuote", "\"", "\""},
        RoundTrip{"OneApostrophe", "'", "'"}, RoundTrip{"QuoteAtStartOnly", "\"Ana", "\"Ana"},
        RoundTrip{"QuoteAtEndOnly", "Ana'", "Ana'"}, RoundTrip{"MixedQuotes", "\"Ana'", "\"Ana'"},
        RoundTrip{"QuotesInside", "A\"n\"a", "A\"n\"a"},
        RoundTrip{"Utf8", "Zoë Ñandú", "Zoë Ñandú"},
        RoundTrip{"EqualsAndSemicolon", "a=b;c", "a=b;c"},
        RoundTrip{"Brackets", "[TFprincipal]", "[TFprincipal]"}),
    [](const testing::TestParamInfo<RoundTrip> &p) { return p.param.name; });

// Reading takes one pair of matching outer quotes off a value. A value that itself starts and ends
// with the same quote character therefore needs an extra pair in the file, or its own quotes would
// be lost on the way back.
TEST(ProfileDocumentQuoteRule, StoresQuotedValuesWithOneMoreQuotePair)
{
    Document document;
    document.set(section, "a", "\"x\"");
    document.set(section, "b", "'");
    document.set(section, "c", "\"x");
    // The value of a is already quoted and gains a second pair. The value of b is one apostrophe,
    // which is both its first and last character, so it is wrapped as well. The value of c opens a
    // quote without closing it and is stored bare.
    EXPECT_EQ(document.bytes(), "[TFprincipal]\r\na=\"\"x\"\"\r\nb=\"'\"\r\nc=\"x\r\n");
}

// A pasted name holding line breaks must not create lines of its own: it would
// forge a section or overwrite the record time.
struct LineBreak {
    const char *name;
    std::string value;
    // Each break byte turns into one blank, so a CR LF pair leaves two blanks where a single LF
    // leaves one.
    std::string readBack;
};

class LineBreaksInValues : public testing::TestWithParam<LineBreak>
{
};

TEST_P(LineBreaksInValues, BecomeBlanksAndLeaveTheOtherKeysAlone)
{
    Document document("[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n");
    document.set(section, "toprecordname_Caption", GetParam().value);
    // The default 59 differs from the stored 42, so losing the key fails here just as overwriting
    // it does.
    EXPECT_EQ(document.readString(section, "toprecord_Caption", "59"), "42");
    EXPECT_EQ(document.readString(section, "toprecordname_Caption", ""), GetParam().readBack);
    // Looks at the raw bytes as well, because a forged line could sit in the text without changing
    // what readString finds. The genuine line does not match, since its value starts with 4.
    EXPECT_EQ(document.bytes().find("\ntoprecord_Caption=1"), std::string::npos);
}

// The Nul row needs the s suffix: as a plain C string the literal would end at its first NUL and
// only "x" would be tested. Take care when editing it, because a digit from 0 to 7 right after \0
// would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Breaks, LineBreaksInValues,
    testing::Values(LineBreak{"Lf", "x\n[TFprincipal]\ntoprecord_Caption=1",
                              "x [TFprincipal] toprecord_Caption=1"},
                    LineBreak{"CrLf", "x\r\n[TFprincipal]\r\ntoprecord_Caption=1",
                              "x  [TFprincipal]  toprecord_Caption=1"},
                    LineBreak{"LoneCr", "x\r[TFprincipal]\rtoprecord_Caption=1",
                              "x [TFprincipal] toprecord_Caption=1"},
                    LineBreak{"Nul", "x\0[TFprincipal]\0toprecord_Caption=1"s,
                              "x [TFprincipal] toprecord_Caption=1"}),
    [](const testing::TestParamInfo<LineBreak> &p) { return p.param.name; });

TEST(ProfileDocumentSafety, NulInAValueDoesNotCutTheFile)
{
    Document document("[TFprincipal]\r\ntoprecordname_Caption=Ana\r\ntoprecord_Caption=42\r\n");
    document.set(section, "toprecordname_Caption", "Ana\0Bob"s);
    EXPECT_EQ(document.readString(section, "toprecordname_Caption", ""), "Ana Bob");
    // Comparing the whole text shows that the NUL became a blank in the stored bytes too, and that
    // the line after it is still there.
    EXPECT_EQ(document.bytes(),
              "[TFprincipal]\r\ntoprecordname_Caption=Ana Bob\r\ntoprecord_Caption=42\r\n");
}

TEST(ProfileDocumentSafety, LineBreaksInNamesBecomeBlanks)
{
    Document document("[TFprincipal]\r\ntoprecord_Caption=42\r\n");
    // Written raw, this key would put "toprecord_Caption=1" on a line of its own. With the breaks
    // turned into blanks, section and key are merely odd names that match neither the existing
    // section nor its key.
    document.set("TFprincipal\n[Other", "k\r\ntoprecord_Caption", "1");
    EXPECT_EQ(document.readString(section, "toprecord_Caption", ""), "42");
}

// Everything around the changed line stays as it was: line ends, blank lines,
// comments, indentation and text that is not ours.
struct Edit {
    const char *name;
    std::string before;
    // Inside Edit this hides the section constant above. Rows may spell it in another case than
    // the file, as "a" for [A].
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

class KeepsTheRestOfTheFile : public testing::TestWithParam<Edit>
{
};

TEST_P(KeepsTheRestOfTheFile, ByteForByte)
{
    Document document(GetParam().before);
    // A changed line is built anew but keeps the file's spelling of the key: "  k = 1 " set
    // through "K" to 3 becomes "k=3". Setting " 2" where the file holds " two = 2 " is no change
    // once blanks are trimmed, so that line keeps even its indentation.
    document.set(GetParam().section, GetParam().key, GetParam().value);
    EXPECT_EQ(document.bytes(), GetParam().after);
}

// New lines copy the line end the file already uses, LF, CR or CR LF, and an empty document gets
// CR LF. A new key goes after the section's last line that is not blank, comments included, so the
// blank lines before the next section stay there. A last line without an end gets one first, or
// the new text would run into it. When a section appears twice, the first one is edited.
INSTANTIATE_TEST_SUITE_P(
    Edits, KeepsTheRestOfTheFile,
    testing::Values(
        Edit{"ReplaceInLfFile", "; mine\n[A]\n  k = 1 \n\n  other = x \n[B]\nk=2\n", "A", "K", "3",
             "; mine\n[A]\nk=3\n\n  other = x \n[B]\nk=2\n"},
        Edit{"AppendBeforeBlankLines", "[A]\nk=1\n\n\n[B]\nj=2\n", "a", "n", "v",
             "[A]\nk=1\nn=v\n\n\n[B]\nj=2\n"},
        Edit{"AppendAfterComment", "[A]\r\nk=1\r\n; end\r\n\r\n[B]\r\n", "A", "n", "v",
             "[A]\r\nk=1\r\n; end\r\nn=v\r\n\r\n[B]\r\n"},
        Edit{"AppendToLastLineWithoutEnd", "[A]\nk=1", "A", "n", "v", "[A]\nk=1\nn=v\n"},
        Edit{"NewSectionInLfFile", "[A]\nk=1\n\n", "B", "j", "2", "[A]\nk=1\n\n[B]\nj=2\n"},
        Edit{"NewSectionAfterLastLineWithoutEnd", "[A]\r\nk=1", "B", "j", "2",
             "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"},
        Edit{"NewSectionInCrFile", "[A]\rk=1\r", "B", "j", "2", "[A]\rk=1\r[B]\rj=2\r"},
        Edit{"NewFileUsesCrLf", "", "B", "j", "2", "[B]\r\nj=2\r\n"},
        Edit{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "2",
             "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
        Edit{"KeyLineWithoutEquals", "[A]\nk\nj=1\n", "A", "k", "v", "[A]\nk=v\nj=1\n"},
        Edit{"SameValueLeavesTheLine", "[A]\n two = 2 \n", "A", "TWO", " 2", "[A]\n two = 2 \n"},
        Edit{"OnlyTheFirstDuplicateSection", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "9",
             "[A]\nk=9\n[a]\nk=2\n"}),
    [](const testing::TestParamInfo<Edit> &p) { return p.param.name; });

// A removed key takes its line with it and nothing else: not its neighbours,
// not a key of the same name in another section, not a missing key's section.
struct Removal {
    const char *name;
    std::string before;
    std::string key;
    std::string after;
};

class RemovesOneLine : public testing::TestWithParam<Removal>
{
};

TEST_P(RemovesOneLine, ByteForByte)
{
    Document document(GetParam().before);
    document.remove("A", GetParam().key);
    EXPECT_EQ(document.bytes(), GetParam().after);
    // Asks section A alone. In the row Missing, k=2 still stands in [B], so this also shows that a
    // lookup does not wander into the next section.
    EXPECT_FALSE(document.lookup("A", GetParam().key).has_value());
}

// Middle asks for "K" to show that removal ignores letter case and indentation like the other
// calls. In LastLineWithoutEnd the line end after j=1 belongs to the line that stays, so it is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Removals, RemovesOneLine,
    testing::Values(Removal{"Middle", "[A]\r\nj=1\r\n k = 2 \r\nl=3\r\n[B]\r\nk=4\r\n", "K",
                            "[A]\r\nj=1\r\nl=3\r\n[B]\r\nk=4\r\n"},
                    Removal{"LastLineWithoutEnd", "[A]\nj=1\nk=2", "k", "[A]\nj=1\n"},
                    Removal{"Missing", "[A]\nj=1\n[B]\nk=2\n", "k", "[A]\nj=1\n[B]\nk=2\n"}),
    [](const testing::TestParamInfo<Removal> &p) { return p.param.name; });

// Names in this program's file are UTF-8; the Western European letters fold
// like ASCII ones, raw bytes of another code page do not.
struct NameMatch {
    const char *name;
    std::string inFile;
    std::string asked;
    bool found;
};

class NameComparison : public testing::TestWithParam<NameMatch>
{
};

TEST_P(NameComparison, IgnoresLetterCaseAndBlanks)
{
    // The same name serves as section header and as key, so "yes" comes back only when both
    // comparisons match; a mismatch in either gives the default "no".
    const Document document("[" + GetParam().inFile + "]\n" + GetParam().inFile + "=yes\n");
    EXPECT_EQ(document.readString(GetParam().asked, GetParam().asked, "no"),
              GetParam().found ? "yes" : "no");
}

// The signs × and ÷ are 0x20 apart in Latin-1, just like É and é, so folding by that offset alone
// would wrongly pair them. Ÿ and ÿ are a pair that does not follow the offset. In the raw rows the
// bytes C9 and E9 are not valid UTF-8 and must match exactly, while the ASCII t between them still
// folds.
INSTANTIATE_TEST_SUITE_P(
    Names, NameComparison,
    testing::Values(NameMatch{"Ascii", "TFprincipal", "tfPRINCIPAL", true},
                    NameMatch{"Blanks", " \tTFprincipal ", "TFprincipal\t", true},
                    NameMatch{"Latin1Letters", "ÉTÉ Ñandú", "été ñANDÚ", true},
                    NameMatch{"Windows1252Extras", "ŠŒŽŸ", "šœžÿ", true},
                    NameMatch{"SharpSHasNoCapital", "straße", "STRASSE", false},
                    NameMatch{"TimesIsNoLetter", "×", "÷", false},
                    NameMatch{"GreekIsNotFolded", "Ω", "ω", false},
                    NameMatch{"RawWindows1252Bytes", "\xC9t\xE9", "\xE9t\xE9", false},
                    NameMatch{"RawBytesSameCase", "\xC9t\xE9", "\xC9T\xE9", true},
                    NameMatch{"Different", "Ana", "Ano", false}),
    [](const testing::TestParamInfo<NameMatch> &p) { return p.param.name; });

struct Number {
    const char *name;
    std::string text;
    // The value -7 stands for a refused text, as it is the default the test passes; no row may use
    // a text that really means -7.
    std::int32_t value;
};

class ReadInteger : public testing::TestWithParam<Number>
{
};

TEST_P(ReadInteger, FollowsTheNumberRule)
{
    // The text goes in unescaped, so the quotes in the last rows are bytes of the file. Reading
    // removes them first, and the number rule then sees " 5" or "5 ".
    const Document document("[S]\nk=" + GetParam().text + "\n");
    EXPECT_EQ(document.readInteger("S", "k", -7), GetParam().value);
}

// Decimal text must fit a signed 32-bit integer: 2147483648 is one too many and gives the default
// instead of wrapping. Hex digits after 0x, $ or X fill 32 bits and are then taken as signed, so
// 0xFFFFFFFF is -1, while 0x100000000 needs a 33rd bit and is refused. A sign before hex, a prefix
// without digits and a trailing blank are refused too; a leading blank is accepted.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadInteger,
    testing::Values(Number{"Decimal", "42", 42}, Number{"Signs", "-2147483648", INT32_MIN},
                    Number{"Plus", "+5", 5}, Number{"TooBig", "2147483648", -7},
                    Number{"Hex0x", "0x1F", 31}, Number{"HexDollar", "$ff", 255},
                    Number{"HexX", "X10", 16}, Number{"HexNegative", "0xFFFFFFFF", -1},
                    Number{"HexTooBig", "0x100000000", -7}, Number{"SignedHex", "-0x5", -7},
                    Number{"BareZeroX", "0x", -7}, Number{"LeadingBlankInQuotes", "\" 5\"", 5},
                    Number{"TrailingBlankInQuotes", "\"5 \"", -7}, Number{"Empty", "", -7},
                    Number{"Word", "abc", -7}, Number{"Fraction", "1.5", -7}),
    [](const testing::TestParamInfo<Number> &p) { return p.param.name; });

TEST(ReadInteger, MissingKeyGivesTheDefault)
{
    // The section exists and holds another key, so it is the missing key that leads to the
    // default.
    EXPECT_EQ(Document("[S]\nj=1\n").readInteger("S", "k", 59), 59);
}

TEST(ProfileDocument, ManyWritesBuildTheRecordSectionInOrder)
{
    Document document;
    // A list of pairs keeps the order of writing, which is what the expected text checks; a sorted
    // map would hide a wrong order.
    const std::vector<std::pair<std::string, std::string>> keys = {{"Flags", "0"},
                                                                   {"ShowCmd", "1"},
                                                                   {"PixelsPerInch", "96"},
                                                                   {"MinMaxPos", "-1,-1,-1,-1"},
                                                                   {"NormPos", "255,146,771,560"},
                                                                   {"Visible", "0"},
                                                                   {"toprecordname_Caption", "Ana"},
                                                                   {"toprecord_Caption", "42"}};
    // The first write creates the section in the empty document, and each later one must append
    // below the previous key.
    for (const auto &[key, value] : keys)
        document.set(section, key, value);
    std::string expected = "[TFprincipal]\r\n";
    for (const auto &[key, value] : keys)
        expected += key + "=" + value + "\r\n";
    EXPECT_EQ(document.bytes(), expected);
}

// Stored values lose outer blanks and one pair of quotes when read. The default must skip both
// steps, so it is given here with blanks and quotes that would show the difference.
TEST(ProfileDocument, DefaultIsReturnedExactlyAsGiven)
{
    const Document document("[TFprincipal]\n");
    EXPECT_EQ(document.readString(section, "toprecordname_Caption", " \"Velturine\"  "),
              " \"Velturine\"  ");
}

// Repeats a whole string, since the std::string fill constructor repeats a single byte and could
// not build a run of multi-byte characters.
std::string repeated(const std::string &unit, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

struct LongValue {
    const char *name;
    std::string stored;   // the value's bytes in the file
    std::string readBack; // what a text read gives
};

class LongValues : public testing::TestWithParam<LongValue>
{
};

// Catches a long name cut inside a character (a replacement character at its
// end after the next start), and a cut that loses more than the character the
// limit falls in.
TEST_P(LongValues, AreCutAtACharacterBoundary)
{
    const Document document("[TFprincipal]\ntoprecordname_Caption=" + GetParam().stored + "\n");
    const std::string text = document.readString(section, "toprecordname_Caption", "");
    EXPECT_EQ(text, GetParam().readBack);
    // A cut in the middle of a character would leave a lead byte without its continuation bytes,
    // which is not valid UTF-8.
    EXPECT_TRUE(Document::isUtf8(text));
}

// The limit is 2047 bytes of the stored value. Both rows that start with "a" reach it exactly, as
// 1 + 1023 * 2 and 1 + 682 * 3 are 2047, so they catch a cut that drops a character that still
// fits. The 8-bit row is cut before it is converted, so its 2047 bytes grow to 4094 when read.
INSTANTIATE_TEST_SUITE_P(
    Names, LongValues,
    testing::Values(
        LongValue{"Ascii", std::string(3000, 'a'), std::string(2047, 'a')},
        // 2 bytes each: 1023 fit in 2046 bytes, the 1024th would end at 2048.
        LongValue{"TwoByteLetters", repeated("\xC3\xA9", 2500), repeated("\xC3\xA9", 1023)},
        LongValue{"TwoByteLettersAfterOneAscii", "a" + repeated("\xC3\xA9", 2500),
                  "a" + repeated("\xC3\xA9", 1023)},
        // 4 bytes each: 511 fit in 2044 bytes.
        LongValue{"Emoji", repeated("\xF0\x9F\x98\x80", 600), repeated("\xF0\x9F\x98\x80", 511)},
        LongValue{"ThreeByteEndingExactlyAtTheLimit", "a" + repeated("\xE2\x82\xAC", 700),
                  "a" + repeated("\xE2\x82\xAC", 682)},
        // An old 8-bit file: one character per byte, so 2047 of them.
        LongValue{"EightBitText", std::string(3000, '\xE9'), repeated("\xC3\xA9", 2047)}),
    [](const testing::TestParamInfo<LongValue> &p) { return p.param.name; });

struct OldText {
    const char *name;
    // Hex escapes take in as many hex digits as follow, so a letter from a to f or a digit
    // straight after one would change the byte; split the literal there.
    std::string stored;
    std::string readBack;
};

class OldEightBitFiles : public testing::TestWithParam<OldText>
{
};

// Catches names of an older file shown with replacement characters (and so
// lost at the next close), and valid UTF-8 read as 8-bit text.
TEST_P(OldEightBitFiles, ReadAsWestern8BitTextUnlessTheyAreUtf8)
{
    const Document document("[TFprincipal]\r\ntoprecordname_Caption=" + GetParam().stored + "\r\n");
    EXPECT_EQ(document.readString(section, "toprecordname_Caption", ""), GetParam().readBack);
}

// MixedIsEightBit ends in E9, a lead byte with nothing after it, so the valid pair C3 A9 before it
// is also read as two separate characters. C0 AF is a two-byte spelling of the slash and ED A0 80
// encodes a surrogate; UTF-8 forbids both, so they are converted byte by byte, with 80 becoming
// the euro sign. Bytes without a Windows-1252 character, such as 81, keep their number as the code
// point.
INSTANTIATE_TEST_SUITE_P(
    Names, OldEightBitFiles,
    testing::Values(OldText{"Windows1252", "Jos\xE9 M\xFCller", "Jos\xC3\xA9 M\xC3\xBCller"},
                    OldText{"Windows1252Punctuation", "\x80 \x8A\x9C \x93x\x94 \x85",
                            "\xE2\x82\xAC \xC5\xA0\xC5\x93 \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\xA6"},
                    OldText{"UnassignedBytesAreControls", "a\x81\x8D", "a\xC2\x81\xC2\x8D"},
                    OldText{"Utf8StaysAsItIs", "Jos\xC3\xA9 M\xC3\xBCller",
                            "Jos\xC3\xA9 M\xC3\xBCller"},
                    OldText{"Utf8Emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                    // One stray byte makes the whole value 8-bit text.
                    OldText{"MixedIsEightBit", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
                    OldText{"OverlongFormIsNotUtf8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
                    OldText{"SurrogateIsNotUtf8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<OldText> &p) { return p.param.name; });

} // namespace
