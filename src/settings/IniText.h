#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvo::ini {

// The rules of the classic profile (INI) functions, applied to a file's text:
// section and key names match without regard to case; the first of duplicate
// sections or keys wins; a value read has its surrounding blanks and one pair of
// matching quotes removed.

// Longest value a read returns; longer ones are cut.
inline constexpr std::size_t kMaxValueLength = 499;

// The value of the key, or "" when the section or key is missing.
std::string readValue(std::string_view content, std::string_view section, std::string_view key);

// Every value of a text, found by section and key as readValue finds it, for many
// reads of one text without going through the text each time.
class Index {
  public:
    explicit Index(std::string_view content);
    std::string find(std::string_view section, std::string_view key) const;

  private:
    std::unordered_map<std::string, std::string> values_;  // "section\nkey", lower case
};

// The text with one key changed: a value replaces that key's line (or adds a line
// at the end of the section, or a new section at the end of the text); no value
// removes the line. Every other line is kept byte for byte. `newline` ends lines
// the write adds when the text does not show which line ending it uses.
std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       const std::optional<std::string>& value, std::string_view newline = "\n");

// A value as it may be written on one line: line breaks become blanks, so that a
// value can never add keys or sections.
std::string singleLineValue(std::string_view value);

// A value as it is written: on one line, and read back as it was given, quotes and all.
std::string storedValue(std::string_view value);

}  // namespace orvo::ini
