// Our INI reader and writer beside the system's own profile functions: every case
// of the shared tables is put to both, and every value read must agree.
#include <windows.h>
// after windows.h
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/Platform.h"
#include "settings/IniCases.h"
#include "settings/IniFile.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

using test::IniReadCase;
using test::IniWriteCase;
using test::kIniSection;

// Where our writer deliberately differs: it folds line breaks in a value into blanks,
// so that a value can never add keys or sections.
const std::set<std::string> kOurMends{"lineBreakCannotAddKeys",
                                      "quotedValueReadsBackWithItsQuotes"};

std::string systemRead(const std::string& section, const std::string& key,
                       const std::string& file) {
    char buffer[500] = {};
    ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, sizeof buffer,
                               file.c_str());
    return buffer;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Every section and key named in a text (a rough reading: enough to know what to ask).
std::set<std::pair<std::string, std::string>> keysIn(const std::string& text) {
    std::set<std::pair<std::string, std::string>> keys;
    std::string section;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            section = trimmed(line.substr(1, line.size() - 2));
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            keys.emplace(section, trimmed(line.substr(0, equals)));
        }
    }
    return keys;
}

class ProfileReadTest : public testing::TestWithParam<IniReadCase> {};

TEST_P(ProfileReadTest, AgreesWithTheSystem) {
    const IniReadCase& c = GetParam();
    test::TempDir dir;
    const std::string file = platform::nativeSeparators(dir.file("read.ini"));
    test::writeFile(file, c.content);
    const std::string ours = fGetINISetting(kIniSection, c.key, file);
    EXPECT_EQ(ours, c.expected);
    EXPECT_EQ(systemRead(kIniSection, c.key, file), ours);
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileReadTest, testing::ValuesIn(test::iniReadCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class ProfileWriteTest : public testing::TestWithParam<IniWriteCase> {};

TEST_P(ProfileWriteTest, AgreesWithTheSystem) {
    const IniWriteCase& c = GetParam();
    if (kOurMends.count(c.name)) GTEST_SKIP() << "a deliberate difference of our writer";
    test::TempDir dir;
    const std::string system = platform::nativeSeparators(dir.file("system.ini"));
    const std::string ours = platform::nativeSeparators(dir.file("ours.ini"));
    test::writeFile(system, c.before);
    test::writeFile(ours, c.before);
    ::WritePrivateProfileStringA(kIniSection, c.key, c.value ? c.value->c_str() : nullptr,
                                 system.c_str());
    sPutINISetting(kIniSection, c.key, c.value, ours);
    // A text with no line end of its own gets Windows' line ends, as the system writes.
    std::string written = c.after;
    if (std::string_view(c.before).find_first_of("\r\n") == std::string_view::npos) {
        for (std::size_t at = written.find('\n'); at != std::string::npos;
             at = written.find('\n', at + 2))
            written.insert(at, "\r");
        EXPECT_EQ(test::readFile(ours), test::readFile(system));
    }
    EXPECT_EQ(test::readFile(ours), written);

    auto keys = keysIn(c.before);
    keys.merge(keysIn(c.after));
    keys.emplace(kIniSection, c.key);
    for (const auto& [section, key] : keys) {
        SCOPED_TRACE("[" + section + "] " + key);
        const std::string expected = systemRead(section, key, system);
        EXPECT_EQ(fGetINISetting(section, key, system), expected);
        EXPECT_EQ(fGetINISetting(section, key, ours), expected);
        EXPECT_EQ(systemRead(section, key, ours), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileWriteTest, testing::ValuesIn(test::iniWriteCases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvo
