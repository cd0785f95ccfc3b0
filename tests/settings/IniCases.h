#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The INI reading and writing cases, shared by the tests of our own reader and writer
// and, on Windows, by the comparison with the system's profile functions.
namespace orvo::test {

inline constexpr const char* kIniSection = "Software\\Orvo";

struct IniReadCase {
    const char* name;
    const char* content;
    const char* key;
    const char* expected;
};

struct IniWriteCase {
    const char* name;
    const char* before;
    const char* key;
    std::optional<std::string> value;
    const char* after;
};

inline void PrintTo(const IniReadCase& c, std::ostream* os) {
    *os << c.name;
}
inline void PrintTo(const IniWriteCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<IniReadCase>& iniReadCases();
const std::vector<IniWriteCase>& iniWriteCases();

}  // namespace orvo::test
