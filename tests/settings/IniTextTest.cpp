#include <gtest/gtest.h>

#include <vector>

#include "settings/IniText.h"

namespace orvo::ini {
namespace {

constexpr const char* kSection = "Software\\Orvo";

struct ReadCase {
    const char* name;
    const char* content;
    const char* key;
    const char* expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, Reads) {
    EXPECT_EQ(readValue(GetParam().content, kSection, GetParam().key), GetParam().expected);
    // The index of the whole text finds the same.
    EXPECT_EQ(Index(GetParam().content).find(kSection, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniReadTest,
    testing::Values(
        ReadCase{"plain", "[Software\\Orvo]\ngaugeSize=40\n", "gaugeSize", "40"},
        ReadCase{"blanks", "[Software\\Orvo]\ngaugeSize=  40  \n", "gaugeSize", "40"},
        ReadCase{"tabs", "[Software\\Orvo]\n\tgaugeSize \t=\t40\t\n", "gaugeSize", "40"},
        ReadCase{"nothingAfterEquals", "[Software\\Orvo]\ngaugeSize=\n", "gaugeSize", ""},
        ReadCase{"missingKey", "[Software\\Orvo]\nopacity=5\n", "gaugeSize", ""},
        ReadCase{"missingSection", "[Other]\ngaugeSize=40\n", "gaugeSize", ""},
        ReadCase{"emptyText", "", "gaugeSize", ""},
        ReadCase{"keyBeforeAnySection", "gaugeSize=40\n[Software\\Orvo]\n", "gaugeSize", ""},
        ReadCase{"keyCase", "[Software\\Orvo]\nPrefsFontColour=255\n", "prefsFontColour", "255"},
        ReadCase{"sectionCase", "[SOFTWARE\\orvo]\ngaugeSize=40\n", "gaugeSize", "40"},
        ReadCase{"sectionBlanks", "  [ Software\\Orvo ]  \ngaugeSize=40\n", "gaugeSize", "40"},
        ReadCase{"doubleQuotes", "[Software\\Orvo]\nk=\" a b \"\n", "k", " a b "},
        ReadCase{"singleQuotes", "[Software\\Orvo]\nk='a'\n", "k", "a"},
        ReadCase{"onlyOnePair", "[Software\\Orvo]\nk=\"\"a\"\"\n", "k", "\"a\""},
        ReadCase{"unmatchedQuoteStays", "[Software\\Orvo]\nk=\"abc\n", "k", "\"abc"},
        ReadCase{"mixedQuotesStay", "[Software\\Orvo]\nk=\"abc'\n", "k", "\"abc'"},
        ReadCase{"loneQuoteStays", "[Software\\Orvo]\nk=\"\n", "k", "\""},
        ReadCase{"equalsInValue", "[Software\\Orvo]\nk=a=b\n", "k", "a=b"},
        ReadCase{"crlf", "[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=9\r\n", "gaugeSize", "40"},
        ReadCase{"noFinalNewline", "[Software\\Orvo]\ngaugeSize=40", "gaugeSize", "40"},
        ReadCase{"lineWithoutEquals", "[Software\\Orvo]\ngaugeSize\ngaugeSize=7\n", "gaugeSize",
                 "7"},
        ReadCase{"commentIsNotAKey", "[Software\\Orvo]\n;gaugeSize=1\ngaugeSize=2\n", "gaugeSize",
                 "2"},
        ReadCase{"firstDuplicateKeyWins", "[Software\\Orvo]\nk=1\nK=2\n", "k", "1"},
        ReadCase{"firstDuplicateSectionWins",
                 "[Software\\Orvo]\na=1\n[Other]\nk=x\n[software\\orvo]\nk=2\n", "k", ""},
        ReadCase{"otherSectionIsNotRead", "[Software\\Orvo]\na=1\n[Other]\nk=x\n", "k", ""},
        ReadCase{"byteOrderMark", "\xEF\xBB\xBF[Software\\Orvo]\nk=1\n", "k", "1"},
        ReadCase{"utf8Value", "[Software\\Orvo]\nk=caf\xC3\xA9\n", "k", "caf\xC3\xA9"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(IniRead, LongValuesAreCutTo499Characters) {
    const std::string value(600, 'x');
    const std::string content = "[Software\\Orvo]\nk=" + value + "\n";
    EXPECT_EQ(readValue(content, kSection, "k"), std::string(499, 'x'));
    // The quotes of a long quoted value are removed before the cut.
    const std::string quoted = "[Software\\Orvo]\nk=\"" + value + "\"\n";
    EXPECT_EQ(readValue(quoted, kSection, "k"), std::string(499, 'x'));
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* key;
    std::optional<std::string> value;
    const char* after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, Writes) {
    EXPECT_EQ(writeValue(GetParam().before, kSection, GetParam().key, GetParam().value),
              GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniWriteTest,
    testing::Values(
        WriteCase{"emptyFile", "", "firstTimeRun", "false",
                  "[Software\\Orvo]\nfirstTimeRun=false\n"},
        WriteCase{"replaceKeepsOtherLines",
                  "; my notes\n[Other]\nx = 1 \n\n[Software\\Orvo]\n  gaugeSize = 40  ; "
                  "hm\nopacity=9\n\n[Last]\ny=2",
                  "gaugeSize", "60",
                  "; my notes\n[Other]\nx = 1 \n\n[Software\\Orvo]\n  "
                  "gaugeSize=60\nopacity=9\n\n[Last]\ny=2"},
        WriteCase{"keyKeepsItsSpelling", "[Software\\Orvo]\nPrefsFontColour=1\n", "prefsFontColour",
                  "2", "[Software\\Orvo]\nPrefsFontColour=2\n"},
        WriteCase{"newKeyAtEndOfSection", "[Software\\Orvo]\na=1\n\n[Other]\nb=2\n", "c", "3",
                  "[Software\\Orvo]\na=1\nc=3\n\n[Other]\nb=2\n"},
        WriteCase{"newKeyAfterHeaderOfEmptySection", "[Software\\Orvo]\n[Other]\n", "c", "3",
                  "[Software\\Orvo]\nc=3\n[Other]\n"},
        WriteCase{"newKeyAtEndWithoutFinalNewline", "[Software\\Orvo]\na=1", "c", "3",
                  "[Software\\Orvo]\na=1\nc=3\n"},
        WriteCase{"newSectionAtEnd", "[Other]\nb=2", "c", "3",
                  "[Other]\nb=2\n[Software\\Orvo]\nc=3\n"},
        WriteCase{"crlfKept", "[Software\\Orvo]\r\na=1\r\n[Other]\r\nb=2\r\n", "a", "5",
                  "[Software\\Orvo]\r\na=5\r\n[Other]\r\nb=2\r\n"},
        WriteCase{"crlfForNewLines", "[Software\\Orvo]\r\na=1\r\n", "c", "3",
                  "[Software\\Orvo]\r\na=1\r\nc=3\r\n"},
        WriteCase{"bareCrKeptWhereTheFileUsesIt", "[Software\\Orvo]\ra=1\r", "c", "3",
                  "[Software\\Orvo]\ra=1\rc=3\r"},
        WriteCase{"strayCrIsNoLineEnding", "[Software\\Orvo]\rx\na=1\n", "c", "3",
                  "[Software\\Orvo]\rx\na=1\nc=3\n"},
        WriteCase{"nullRemovesTheLine", "[Software\\Orvo]\na=1\nunhide=true\nb=2\n", "unhide",
                  std::nullopt, "[Software\\Orvo]\na=1\nb=2\n"},
        WriteCase{"nullForMissingKeyChangesNothing", "[Software\\Orvo]\na=1\n", "unhide",
                  std::nullopt, "[Software\\Orvo]\na=1\n"},
        WriteCase{"nullForMissingSectionChangesNothing", "x", "unhide", std::nullopt, "x"},
        WriteCase{"emptyTextKeepsTheKey", "[Software\\Orvo]\nunhide=true\n", "unhide", "",
                  "[Software\\Orvo]\nunhide=\n"},
        WriteCase{"firstDuplicateKeyWritten", "[Software\\Orvo]\nk=1\nk=2\n", "K", "9",
                  "[Software\\Orvo]\nk=9\nk=2\n"},
        WriteCase{"firstDuplicateSectionWritten", "[Software\\Orvo]\na=1\n[software\\orvo]\nk=2\n",
                  "k", "9", "[Software\\Orvo]\na=1\nk=9\n[software\\orvo]\nk=2\n"},
        WriteCase{"lineBreakCannotAddKeys", "[Software\\Orvo]\n", "dblClickCommand",
                  "run\n[Other]\r\nevil=1",
                  "[Software\\Orvo]\ndblClickCommand=run [Other]  evil=1\n"},
        WriteCase{"lineWithoutEqualsKept", "[Software\\Orvo]\njunk\na=1\n", "a", "2",
                  "[Software\\Orvo]\njunk\na=2\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(IniWrite, WrittenValuesReadBack) {
    std::string content;
    for (const std::string& value :
         std::vector<std::string>{"40", " padded ", "\"quoted\"", "", std::string(600, 'y')}) {
        content = writeValue(content, kSection, "k", value);
        std::string expected = value == " padded "     ? "padded"
                               : value == "\"quoted\"" ? "quoted"
                                                       : value;
        if (expected.size() > kMaxValueLength) expected.resize(kMaxValueLength);
        EXPECT_EQ(readValue(content, kSection, "k"), expected);
    }
}

}  // namespace
}  // namespace orvo::ini
