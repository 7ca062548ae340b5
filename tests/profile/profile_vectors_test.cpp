// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the cases recorded from Wine's profile functions against our profile
// layer. Where the record file's rules differ from Wine, the table
// `departures` below says which case, which rule decides, and what we expect.
#include "profile/profile.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

namespace profile = velturine::profile;

using velturine::test::readBytes;
using velturine::test::TempDir;
using velturine::test::writeBytes;

// The path is fixed at compile time: the build has to define this macro as a string literal, or
// the file does not compile.
constexpr const char *vectorFile = VELTURINE_PROFILE_VECTORS;

// One R or W line of the vector file, with its text fields already percent-decoded. loadCases
// fills it by position, so the order of the members matters.
struct Op {
    char kind = 'R'; // 'R' read, 'W' write
    std::string section;
    std::string key;
    std::string text;     // the default of a read, the value of a write
    std::string expected; // what Wine's read returned
    bool writeOk = true;  // what Wine's write returned
};

// One C line together with the R, W and F lines that follow it. An empty optional in `initial` or
// `final` means that the file does not exist at that point, while an empty string means a file of
// zero bytes. `canonical` is kept as raw text, and "0" turns the byte comparison of the final file
// off.
struct Case {
    std::string id;
    std::optional<std::string> initial;
    std::string canonical;
    std::vector<Op> ops;
    std::optional<std::string> final;
};

// Test output names a case by its id rather than dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.id;
}

// Turns "a%3Db" into "a=b". The two characters after a percent sign have to be hex digits, since
// std::stoi throws when it finds no number.
std::string percentDecoded(const std::string &field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A percent sign with fewer than two characters after it is copied as it stands: in "%4"
        // the index is 0, and 0 + 2 is not below the size 2.
        if (field[i] == '%' && i + 2 < field.size()) {
            out += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Keeps "no file" apart from "empty file": "%N" gives no value, an empty field gives an empty
// string. Contents that really read "%N" have to be recorded as "%25N".
std::optional<std::string> optionalField(const std::string &field)
{
    if (field == "%N")
        return std::nullopt;
    return percentDecoded(field);
}

// Keeps empty fields, so "a\t\tb" gives three and a trailing tab adds an empty last one. The field
// counts tested in loadCases rely on this. Even an empty line yields one field, so f[0] exists.
std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field `tab` is npos, which makes the count huge; substr then stops at the
        // end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// A C line opens a case, and the R, W and F lines after it attach to the latest one, so the order
// of lines in the file carries meaning. A file that cannot be opened gives an empty list here
// without a failure.
std::vector<Case> loadCases()
{
    std::vector<Case> cases;
    // Binary mode leaves the bytes untouched, so lines have to end in a bare line feed. A carriage
    // return would stay in the last field, and "1\r" would no longer count as a successful write.
    std::ifstream in(vectorFile, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = splitTabs(line);
        if (f[0] == "C" && f.size() == 4) {
            // The id and the canonical mark are taken undecoded. `final` starts without a value,
            // so a case with no F line expects the file to be absent at the end.
            cases.push_back({f[1], optionalField(f[2]), f[3], {}, std::nullopt});
        } else if (f[0] == "R" && f.size() == 7 && !cases.empty()) {
            // Wine's result is the sixth field. The fifth and seventh have to be present for the
            // count to match, but their contents are not used.
            cases.back().ops.push_back({'R', percentDecoded(f[1]), percentDecoded(f[2]),
                                        percentDecoded(f[3]), percentDecoded(f[5]), true});
        } else if (f[0] == "W" && f.size() == 5 && !cases.empty()) {
            cases.back().ops.push_back({'W',
                                        percentDecoded(f[1]),
                                        percentDecoded(f[2]),
                                        percentDecoded(f[3]),
                                        {},
                                        f[4] == "1"});
        } else if (f[0] == "F" && f.size() == 2 && !cases.empty()) {
            cases.back().final = optionalField(f[1]);
        } else {
            // A non-fatal failure, so loading goes on and each malformed line is reported. An R, W
            // or F line before the first C line ends up here too.
            ADD_FAILURE() << "malformed line in " << vectorFile << ": " << line.substr(0, 80);
        }
    }
    return cases;
}

// The file is parsed on the first call only. Later callers share the same vector, so a malformed
// line is reported once and references to the cases stay valid.
const std::vector<Case> &allCases()
{
    static const std::vector<Case> cases = loadCases();
    return cases;
}

// ---------------------------------------------------------------------------
// Where we depart from Wine. Each row names a case, the rule of the record file
// that decides it, and what we give instead:
//   DefaultAsGiven  a read of a missing key returns its default unchanged;
//   ValueAsWritten  a read (during the case or of the final file) returns the
//                   value last written to that key, without its surrounding
//                   blanks and cut to 2047 bytes;
//   WrittenByOurRules  the final bytes are Wine's, except that written names
//                   and values are stored without their surrounding blanks, and
//                   a value that begins and ends with the same quote gets one
//                   '"' added at each end;
//   Utf8OfWine      a read gives Wine's 8-bit (Windows-1252) text in its UTF-8 form.
//   Literal         the named check gives `literal` (a read by its op number,
//                   "final", or "readback section/key", percent-encoded names).
// A difference from Wine that no row explains fails, and so does a row that
// explains nothing.

enum class Expect { DefaultAsGiven, ValueAsWritten, WrittenByOurRules, Literal, Utf8OfWine };

// A case may appear in several rows when it departs in several ways. `expect` selects the test
// that is applied; `rule` is only printed in messages.
struct Departure {
    Expect expect;
    std::string rule;
    std::vector<std::string> caseIds;
    std::string check = {};   // Literal only
    std::string literal = {}; // Literal only
};

// The rule strings have to stay above `departures`: objects in one source file are initialized in
// order of definition, and the table copies and joins these strings while it is being built.
const std::string defaultRule = "a missing key gives the default exactly as given";
const std::string quoteRule = "values beginning and ending with a quote are quoted on write, "
                              "so that they read back as written";
const std::string blanksRule = "a value is written without its surrounding blanks, which "
                               "reading drops anyway, before the quote rule";
const std::string namesRule = "section and key names are compared without the blanks around "
                              "them, and written without them";
const std::string textRule = "texts are stored as UTF-8 and valid UTF-8 is kept as the bytes "
                             "given; a value that is not valid UTF-8 is 8-bit Western text "
                             "(Windows-1252) and reads as its UTF-8 form";
const std::string restRule = "the rest of the file is kept as it was: the \"[]\" line stays, "
                             "and only the first section of a name is searched";
const std::string cutRule = "the quote pair is removed before a value is cut to 2047 characters";

// clang-format off
const std::vector<Departure> departures = {
    {Expect::DefaultAsGiven, defaultRule,
     {"default/forms", "long/default", "random/001", "random/008", "random/016", "random/017",
          "random/018", "random/019", "random/023", "random/026", "random/030", "random/032",
          "random/038", "random/043", "random/047", "random/049", "random/051", "random/055",
          "random/056", "random/057", "random/059", "random/060", "random/062", "random/065",
          "random/067", "random/072", "random/075", "random/076", "random/080", "random/082",
          "random/087", "random/088", "random/089", "random/098", "random/100", "random/101",
          "random/103", "random/106", "random/107", "random/112", "random/114", "random/115",
          "random/119", "random/127", "random/129", "random/130", "random/137", "random/139",
          "random/145", "random/146", "random/147", "random/148", "random/150", "random/158",
          "random/159", "random/160", "random/161", "random/163", "random/164", "random/166",
          "random/167", "random/172", "random/174", "random/178", "random/182", "random/183",
          "random/187", "random/188", "random/189", "random/191", "random/197", "random/202",
          "random/204", "random/206", "random/209", "random/216", "random/220", "random/222",
          "random/223", "random/225", "random/230", "random/234", "random/235", "random/237",
          "random/238", "random/239", "random/242", "random/244", "random/245", "random/252",
          "random/255", "random/259", "random/260", "random/261", "random/262", "random/263",
          "random/266", "random/268", "random/271", "random/276", "random/280", "random/282",
          "random/284", "random/289", "random/293", "random/294", "random/297", "random/299"}},
    {Expect::ValueAsWritten, quoteRule,
     {"write-quotes/roundtrip", "long/write-read", "random/005", "random/013", "random/020", "random/025", "random/029", "random/043", "random/044", "random/045", "random/046", "random/049", "random/051", "random/068", "random/078", "random/082", "random/089", "random/090", "random/092", "random/095", "random/098", "random/102", "random/103", "random/114", "random/123", "random/130", "random/137", "random/141", "random/144", "random/147", "random/149", "random/151", "random/155", "random/156", "random/158", "random/161", "random/164", "random/168", "random/171", "random/176", "random/177", "random/192", "random/197", "random/198", "random/213", "random/217", "random/218", "random/228", "random/230", "random/232", "random/233", "random/238", "random/242", "random/244", "random/250", "random/259", "random/260", "random/261", "random/268", "random/278", "random/280", "random/281", "random/283", "random/291", "random/298"}},
    {Expect::Utf8OfWine, textRule,
     {"encoding/high-bytes", "random/006", "random/007", "random/013", "random/030", "random/060", "random/103", "random/108", "random/115", "random/121", "random/125", "random/146", "random/169", "random/178", "random/219", "random/224", "random/230", "random/262", "random/278"}},
    {Expect::WrittenByOurRules, namesRule,
     {"blanks/write-names-padded", "random/146", "random/215", "random/262"}},
    {Expect::WrittenByOurRules, blanksRule + "; " + quoteRule,
     {"write-quotes/roundtrip", "random/020", "random/066", "random/092", "random/120",
          "random/133", "random/228", "random/283"}},
    {Expect::WrittenByOurRules, quoteRule,
     {"long/write-read", "random/089", "random/090", "random/095", "random/144", "random/148",
          "random/155", "random/160", "random/164", "random/192", "random/197", "random/202",
          "random/232", "random/244", "random/250", "random/261", "random/287"}},
    {Expect::WrittenByOurRules, namesRule + "; " + quoteRule,
     {"random/013", "random/029", "random/097", "random/098", "random/123", "random/268",
          "random/298"}},
    {Expect::WrittenByOurRules, blanksRule,
     {"random/024", "random/038", "random/059", "random/183", "random/222", "random/282"}},
    {Expect::WrittenByOurRules, namesRule + "; " + blanksRule + "; " + quoteRule,
     {"random/025", "random/130", "random/161", "random/259"}},
    {Expect::WrittenByOurRules, namesRule + "; " + blanksRule,
     {"random/074", "random/143"}},
    {Expect::Literal, restRule, {"before-section/empty-brackets"}, "readback /y", "%01(absent)"},
    {Expect::Literal, cutRule, {"long/read"}, "6", std::string(2047, 'q')},
    {Expect::Literal, textRule, {"encoding/utf8-bom"}, "1", "%C3%A9"},
    {Expect::Literal, textRule, {"encoding/utf8-bom"}, "final",
     "%EF%BB%BF[S]%0D%0Ak=%C3%A9%0D%0Aj=%E9%0D%0A"},
};
// clang-format on

std::string printable(const std::string &bytes)
{
    // Writes bytes in the percent form that percentDecoded reads, with uppercase hex. Literal rows
    // are compared with this output, so they have to spell a byte as "%C3", not "%c3", and a space
    // as "%20".
    std::string out;
    // Reading as unsigned char keeps byte 0xE9 at 233, which prints as "%E9". A signed char would
    // be negative and print as more than two digits.
    for (unsigned char c : bytes) {
        if (c <= 0x20 || c >= 0x7F || c == '%') {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Blanks are spaces and tabs only. " a b\t" has its first other character at 1 and its last at 3,
// so three characters remain: "a b". Text of blanks alone becomes empty.
std::string trimmedBlanks(std::string text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string lowerAscii(std::string text)
{
    // The cast matters because std::tolower is undefined for negative values, which bytes from
    // 0x80 up would be where char is signed.
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

using KeyName = std::pair<std::string, std::string>;

// The form in which names are compared: " Sec " with "KEY" and "sec" with "key" give the same
// pair, so a read finds the value written under another spelling.
KeyName keyName(const std::string &section, const std::string &key)
{
    return {lowerAscii(trimmedBlanks(section)), lowerAscii(trimmedBlanks(key))};
}

// A lone "\r" or "\n" stays inside its line. Text that ends in a line break yields an empty last
// line, so "a\r\n" gives two lines and "a" one, and a missing final break shows up as a different
// count.
std::vector<std::string> crlfLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    lines.push_back(bytes.substr(start));
    return lines;
}

// Wine's final bytes with names and values laid out by our write rules.
bool isWrittenByOurRules(const std::string &ours, const std::string &wine)
{
    const std::vector<std::string> a = crlfLines(ours);
    const std::vector<std::string> b = crlfLines(wine);
    // The write rules change text within a line but do not add or remove lines, so a different
    // count cannot be explained by them.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Identical lines pass without being held to the write rules, since lines the case did not
        // write keep whatever blanks and quotes they had.
        if (a[i] == b[i])
            continue;
        // A section line may differ only by the blanks inside its brackets: Wine's "[ S ]" has to
        // be "[S]" in ours.
        if (b[i].starts_with('[') && b[i].ends_with(']')) {
            if (a[i] != "[" + trimmedBlanks(b[i].substr(1, b[i].size() - 2)) + "]")
                return false;
            continue;
        }
        // The first '=' separates name and value, so a value may contain more of them. A differing
        // line without one is neither a section nor an entry and is rejected.
        const std::size_t eq = b[i].find('=');
        if (eq == std::string::npos)
            return false;
        // Trimming has to come before the quote test, or the blanks would hide the quotes. Wine's
        // `k= 'a' ` gives the value 'a' and then "'a'", so ours has to be `k="'a'"`. A value that
        // is a single quote character also counts as beginning and ending with the same quote.
        std::string value = trimmedBlanks(b[i].substr(eq + 1));
        if (!value.empty() && (value.front() == '"' || value.front() == '\'') &&
            value.front() == value.back())
            value = '"' + value + '"';
        if (a[i] != trimmedBlanks(b[i].substr(0, eq)) + "=" + value)
            return false;
    }
    return true;
}

// What Wine makes of a default: trailing spaces go (one stays of a default of
// spaces only), then a surrounding quote pair, and it is cut to 2047.
std::string wineDefault(const std::string &given)
{
    // The order of the three steps decides the result: `"a"  ` first loses its spaces, and only
    // then do the quotes stand at both ends and come off, leaving a.
    std::string d = given;
    // Only spaces are dropped here, not tabs. Stopping at size 1 is what leaves one space of "
    // ".
    while (d.size() > 1 && d.back() == ' ')
        d.pop_back();
    // Needs two characters, so a lone quote stays, while a pair with nothing between it becomes
    // empty.
    if (d.size() >= 2 && (d.front() == '"' || d.front() == '\'') && d.front() == d.back())
        d = d.substr(1, d.size() - 2);
    // Cutting comes last, so a quoted default of 2049 bytes keeps all 2047 bytes between its
    // quotes.
    return d.substr(0, profile::Document::maxValueLength);
}

// A default that tells a missing key from one with an empty value. The parenthesis also ends the
// hex escape; a letter such as 'a' directly after \x01 would be read as another hex digit. In
// printed form it is the "%01(absent)" used in the table.
const std::string absent = "\x01(absent)";

// Compares each check of one case with Wine, accepting a difference only where
// a row of `departures` explains it.
class CaseChecker
{
  public:
    // Collects the table rows that list this case, in table order, which is also the order in
    // which compare tries them. Only a reference to the case is kept, so the case has to outlive
    // the checker.
    explicit CaseChecker(const Case &c) : m_case(c)
    {
        for (std::size_t i = 0; i < departures.size(); ++i) {
            const std::vector<std::string> &ids = departures[i].caseIds;
            if (std::find(ids.begin(), ids.end(), c.id) != ids.end())
                m_rows.push_back(i);
        }
    }

    // A later write to the same key replaces the earlier one. Call this in step with the
    // operations, because a read is judged against the writes recorded up to that point.
    void written(const Op &op) { m_written[keyName(op.section, op.key)] = op.text; }

    // `number` is the position of the operation in the case, and its decimal text is what a
    // Literal row names in `check`.
    void read(int number, const Op &op, const std::string &ours)
    {
        compare(std::to_string(number), ours, op.expected, &op, nullptr);
    }
    void final(const std::string &ours, const std::string &wine)
    {
        compare("final", ours, wine, nullptr, nullptr);
    }
    // `raw` holds the names as the case spelled them, and the check is labelled with them: an
    // empty section and key "y" give "readback /y".
    void readBack(const KeyName &raw, const std::string &ours, const std::string &wine)
    {
        compare("readback " + printable(raw.first) + "/" + printable(raw.second), ours, wine,
                nullptr, &raw);
    }

    // Runs when the test body ends, also after an early return, and reports each listed row that
    // explained no difference. This keeps stale rows from lingering in the table once behaviour
    // changes.
    ~CaseChecker()
    {
        for (std::size_t row : m_rows) {
            EXPECT_TRUE(m_used.count(row))
                << m_case.id << ": the departure " << static_cast<int>(departures[row].expect)
                << " \"" << departures[row].rule
                << "\" is listed but nothing in the case departs that way";
        }
    }

  private:
    // Equal results pass without marking a row. A difference is credited to the first row that
    // explains it, so a later row that would only explain the same difference is reported as
    // unused; this makes the order of the table matter.
    void compare(const std::string &check, const std::string &ours, const std::string &wine,
                 const Op *readOp, const KeyName *readBackKey)
    {
        if (ours == wine)
            return;
        for (std::size_t row : m_rows) {
            if (explains(departures[row], check, ours, readOp, readBackKey, wine)) {
                m_used.insert(row);
                return;
            }
        }
        ADD_FAILURE() << m_case.id << " " << check << ": ours \"" << printable(ours).substr(0, 200)
                      << "\", Wine \"" << printable(wine).substr(0, 200)
                      << "\", and no departure explains it";
    }

    // Exactly one of `readOp` and `readBackKey` is set for a read or a read-back, and neither for
    // the final bytes. Each kind of row uses this to limit itself to the checks it may explain.
    bool explains(const Departure &d, const std::string &check, const std::string &ours,
                  const Op *readOp, const KeyName *readBackKey, const std::string &wine) const
    {
        switch (d.expect) {
        case Expect::DefaultAsGiven:
            // Both sides are pinned down: ours has to be the unchanged default, and Wine's result
            // has to be what its own treatment of that default gives. A wrong result on either
            // side is therefore not excused.
            return readOp && ours == readOp->text && wine == wineDefault(readOp->text);
        case Expect::ValueAsWritten: {
            const Op *op = readOp;
            const KeyName key =
                op ? keyName(op->section, op->key)
                   : (readBackKey ? keyName(readBackKey->first, readBackKey->second) : KeyName{});
            // The final bytes belong to no single key, so there is no written value to compare
            // them with.
            if (!op && !readBackKey)
                return false;
            const auto it = m_written.find(key);
            // A key the case has not yet written successfully cannot use this row. After writing `
            // 'x' ` the accepted result is 'x', quotes included, whatever Wine returned.
            return it != m_written.end() &&
                   ours == trimmedBlanks(it->second).substr(0, profile::Document::maxValueLength);
        }
        case Expect::WrittenByOurRules:
            return check == "final" && isWrittenByOurRules(ours, wine);
        case Expect::Literal:
            // The whole result has to match in percent form, and only for the one check the row
            // names.
            return check == d.check && printable(ours) == d.literal;
        case Expect::Utf8OfWine:
            // Limited to reads made during the case. Converting Wine's bytes with the profile
            // layer's own function means that only the encoding may differ, not the text.
            return readOp && ours != wine && ours == profile::Document::textFromFile(wine);
        }
        return false;
    }

    const Case &m_case;
    // Indices into `departures`, so that `m_used` can mark a row by its position.
    std::vector<std::size_t> m_rows;
    std::set<std::size_t> m_used;
    // The last successfully written text of each key, untrimmed, under the names as keyName
    // normalizes them.
    std::map<KeyName, std::string> m_written;
};

class ProfileVectors : public testing::TestWithParam<Case>
{
};

TEST(ProfileVectorFile, IsPresentAndComplete)
{
    // ASSERT stops here when the file is missing, so the count below does not add a second
    // failure.
    ASSERT_TRUE(std::ifstream(vectorFile).good())
        << "The profile vectors are missing: " << vectorFile << "";
    // Guards against a truncated file, whose lost cases would otherwise just not run. Change the
    // number whenever cases are added or removed.
    EXPECT_EQ(allCases().size(), 361u);
}

// Each checker looks up only its own id in the table, so a misspelled id would match no case and
// the row's entry would go unnoticed without this test.
TEST(ProfileVectorFile, EveryDepartureNamesARecordedCase)
{
    for (const Departure &d : departures) {
        for (const std::string &id : d.caseIds) {
            EXPECT_TRUE(std::any_of(allCases().begin(), allCases().end(), [&](const Case &c) {
                return c.id == id;
            })) << id;
        }
    }
}

// Replays the operations in order on one file, then compares the file itself, and finally reads
// each key from our file and from Wine's. The checker is created first so that its destructor
// judges the rows after all of these checks.
TEST_P(ProfileVectors, MatchesWineOrTheListedDeparture)
{
    const Case &c = GetParam();
    CaseChecker checker(c);
    TempDir dir;
    const std::filesystem::path file = dir / "velturine.ini";
    // Without initial contents no file is created, so the first operations meet a missing file.
    if (c.initial)
        writeBytes(file, *c.initial);

    // Names are kept as spelled rather than normalized, so each spelling used in the case gets a
    // read-back of its own.
    std::set<KeyName> keys;
    int number = 0;
    for (const Op &op : c.ops) {
        // Counts reads and writes alike from 1, so the check "6" in the table means the sixth
        // operation, not the sixth read.
        ++number;
        keys.insert({op.section, op.key});
        if (op.kind == 'R') {
            checker.read(number, op, profile::readString(file, op.section, op.key, op.text));
        } else if (op.writeOk) {
            EXPECT_NO_THROW(profile::writeString(file, op.section, op.key, op.text))
                << c.id << " op " << number;
            // Recorded only for writes that Wine accepted. A refused write leaves the earlier
            // value as the one later reads should return.
            checker.written(op);
        } else {
            EXPECT_THROW(profile::writeString(file, op.section, op.key, op.text),
                         profile::WriteError)
                << c.id << " op " << number;
        }
    }

    const std::optional<std::string> ours = readBytes(file);
    // Has to be an ASSERT: the code below dereferences both optionals after testing only ours.
    ASSERT_EQ(ours.has_value(), c.final.has_value()) << c.id << ": file presence";
    if (!ours)
        return;
    // Wine rewrites a file in its own layout; only files already in that layout
    // (or made from nothing) can be compared byte for byte.
    if (c.canonical != "0")
        checker.final(*ours, *c.final);

    const std::filesystem::path wineFile = dir / "wine.ini";
    // Wine's final bytes are read back through our own reader, so a difference below comes from
    // the contents of the two files and not from the way they are read. This also covers the cases
    // whose layout rules out the byte comparison.
    writeBytes(wineFile, *c.final);
    for (const KeyName &key : keys) {
        checker.readBack(key, profile::readString(file, key.first, key.second, absent),
                         profile::readString(wineFile, key.first, key.second, absent));
    }
}

// GoogleTest accepts only letters, digits and underscores here, so "random/001" becomes
// "random_001". The results have to be unique, which means that two ids must not differ in
// punctuation alone.
std::string caseName(const testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.id;
    std::replace_if(
        name.begin(), name.end(),
        [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

// Creates one test per recorded case, named like
// Wine/ProfileVectors.MatchesWineOrTheListedDeparture/random_001, so a single case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Wine, ProfileVectors, testing::ValuesIn(allCases()), caseName);
// Without the vector file there are no cases; IsPresentAndComplete fails instead.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProfileVectors);

} // namespace
