/*
 * Runs the shared read and write tables against the pure text functions, which take file text and
 * return a value or new text. Each read case is checked twice: through readValue and through an
 * Index built from the whole text. Extra tests pin the length cut on read and check that written
 * values read back as expected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/IniCases.h"
#include "settings/IniText.h"

namespace orvo::ini {
namespace {

using test::IniReadCase;
using test::IniWriteCase;
constexpr const char* kSection = test::kIniSection;

class IniReadTest : public testing::TestWithParam<IniReadCase> {};

TEST_P(IniReadTest, Reads) {
    EXPECT_EQ(readValue(GetParam().content, kSection, GetParam().key), GetParam().expected);
    // The index of the whole text finds the same.
    EXPECT_EQ(Index(GetParam().content).find(kSection, GetParam().key), GetParam().expected);
}

// Each test takes its case's name, so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(Table, IniReadTest, testing::ValuesIn(test::iniReadCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// 600 characters are cut to 499 on read. The quoted form also gives 499 x's, not a quote and 498
// x's, because the quotes are stripped first.
TEST(IniRead, LongValuesAreCutTo499Characters) {
    const std::string value(600, 'x');
    const std::string content = "[Software\\Orvo]\nk=" + value + "\n";
    EXPECT_EQ(readValue(content, kSection, "k"), std::string(499, 'x'));
    // The quotes of a long quoted value are removed before the cut.
    const std::string quoted = "[Software\\Orvo]\nk=\"" + value + "\"\n";
    EXPECT_EQ(readValue(quoted, kSection, "k"), std::string(499, 'x'));
}

class IniWriteTest : public testing::TestWithParam<IniWriteCase> {};

TEST_P(IniWriteTest, Writes) {
    EXPECT_EQ(writeValue(GetParam().before, kSection, GetParam().key, GetParam().value),
              GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Table, IniWriteTest, testing::ValuesIn(test::iniWriteCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The same content is carried through all the writes, so each write replaces the previous k line.
// Blanks around a value are lost on read, while the value's own quotes survive. The 600-character
// value reads back cut to kMaxValueLength, which the 499-character test above fixes at 499.
TEST(IniWrite, WrittenValuesReadBack) {
    std::string content;
    // Quotes a value has of its own come back with it.
    for (const std::string& value : std::vector<std::string>{
             "40", " padded ", "\"quoted\"", "'single'", "\"C:\\A B\\a.exe\" \"C:\\x y.txt\"",
             "\"open", "\"\"", " \"spaced\" ", "", std::string(600, 'y')}) {
        content = writeValue(content, kSection, "k", value);
        std::string expected = value == " padded "       ? "padded"
                               : value == " \"spaced\" " ? "\"spaced\""
                                                         : value;
        if (expected.size() > kMaxValueLength) expected.resize(kMaxValueLength);
        EXPECT_EQ(readValue(content, kSection, "k"), expected);
    }
}

}  // namespace
}  // namespace orvo::ini
