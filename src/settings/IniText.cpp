#include "settings/IniText.h"

#include <vector>

namespace orvo::ini {

namespace {

struct Line {
    std::size_t begin;   // offset of the line in the content
    std::size_t length;  // without its line ending
    std::size_t eolLength;
};

enum class Kind { Other, Section, Key };

struct ParsedLine {
    Kind kind = Kind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<Line> splitLines(std::string_view content) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r') ++end;
        std::size_t eol = 0;
        if (end < content.size()) {
            eol = (content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n')
                      ? 2
                      : 1;
        }
        lines.push_back({start, end - start, eol});
        start = end + eol;
    }
    return lines;
}

ParsedLine parse(std::string_view text, bool firstLine) {
    if (firstLine && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 mark
    const std::string_view trimmed = trim(text);
    ParsedLine parsed;
    if (trimmed.empty()) return parsed;
    if (trimmed.front() == '[') {
        std::string_view name = trimmed.substr(1);
        if (const auto close = name.find(']'); close != std::string_view::npos) {
            name = name.substr(0, close);
        }
        parsed.kind = Kind::Section;
        parsed.name = trim(name);
        return parsed;
    }
    if (trimmed.front() == ';' || trimmed.front() == '#') return parsed;
    // A line without an equals sign is a key without a value.
    const auto equals = trimmed.find('=');
    parsed.kind = Kind::Key;
    parsed.name = trim(trimmed.substr(0, equals));
    if (equals != std::string_view::npos) parsed.value = trim(trimmed.substr(equals + 1));
    return parsed;
}

std::string_view lineText(std::string_view content, const Line& line) {
    return content.substr(line.begin, line.length);
}

// Where a section and a key stand in the text.
struct Location {
    std::optional<std::size_t> sectionLine;  // the header of the first matching section
    std::size_t sectionEnd = 0;              // first line after that section
    std::optional<std::size_t> keyLine;      // the first matching key in it
    std::optional<std::size_t> lastContent;  // last non-blank line of the section
};

Location locate(std::string_view content, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parse(lineText(content, lines[i]), i == 0);
        if (parsed.kind == Kind::Section) {
            if (where.sectionLine) {
                where.sectionEnd = i;
                return where;
            }
            if (sameName(parsed.name, section)) where.sectionLine = i;
            continue;
        }
        if (!where.sectionLine) continue;
        if (!trim(lineText(content, lines[i])).empty()) where.lastContent = i;
        if (parsed.kind == Kind::Key && !where.keyLine && sameName(parsed.name, key)) {
            where.keyLine = i;
        }
    }
    where.sectionEnd = lines.size();
    return where;
}

// The line ending the text uses first; a bare CR only when no line of the text ends
// in a line feed (a stray CR inside a line is no line ending of the file).
std::string_view detectNewline(std::string_view content, const std::vector<Line>& lines,
                               std::string_view fallback) {
    const bool hasLineFeed = content.find('\n') != std::string_view::npos;
    for (const Line& line : lines) {
        if (line.eolLength == 2) return "\r\n";
        if (line.eolLength == 1) {
            const bool bareCr = content[line.begin + line.length] == '\r';
            if (!bareCr) return "\n";
            if (!hasLineFeed) return "\r";
        }
    }
    return fallback;
}

}  // namespace

std::string singleLineValue(std::string_view value) {
    std::string result(value);
    for (char& c : result) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return result;
}

std::string storedValue(std::string_view value) {
    const std::string line = singleLineValue(value);
    // A read takes the blanks around the value off, then one pair of matching quotes; a
    // value that has quotes of its own there keeps them inside one more pair.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return line;
    const std::string trimmed = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
        trimmed.back() == trimmed.front())
        return '"' + trimmed + '"';
    return line;
}

namespace {

// A key's text as a read gives it: one pair of matching quotes removed, then cut.
std::string readableValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value.substr(0, kMaxValueLength));
}

std::string indexKey(std::string_view section, std::string_view key) {
    std::string joined;
    joined.reserve(section.size() + key.size() + 1);
    for (char c : section) joined += lower(c);
    joined += '\n';
    for (char c : key) joined += lower(c);
    return joined;
}

}  // namespace

std::string readValue(std::string_view content, std::string_view section, std::string_view key) {
    const std::vector<Line> lines = splitLines(content);
    const Location where = locate(content, lines, section, key);
    if (!where.keyLine) return {};
    return readableValue(
        parse(lineText(content, lines[*where.keyLine]), *where.keyLine == 0).value);
}

Index::Index(std::string_view content) {
    const std::vector<Line> lines = splitLines(content);
    std::unordered_map<std::string, bool> sectionsSeen;
    std::optional<std::string> section;  // the current section, unless a later duplicate
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parse(lineText(content, lines[i]), i == 0);
        if (parsed.kind == Kind::Section) {
            // Only the first of duplicate sections is read.
            const std::string name = indexKey(parsed.name, "");
            section = sectionsSeen.emplace(name, true).second ? std::optional(name) : std::nullopt;
        } else if (parsed.kind == Kind::Key && section) {
            // emplace keeps the first of duplicate keys.
            values_.emplace(*section + indexKey("", parsed.name).substr(1),
                            readableValue(parsed.value));
        }
    }
}

std::string Index::find(std::string_view section, std::string_view key) const {
    const auto found = values_.find(indexKey(section, key));
    return found == values_.end() ? std::string{} : found->second;
}

std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       const std::optional<std::string>& value, std::string_view newline) {
    const std::vector<Line> lines = splitLines(content);
    const Location where = locate(content, lines, section, key);
    const std::string_view eol = detectNewline(content, lines, newline);
    std::string result(content);

    if (!where.sectionLine) {
        if (!value) return result;
        if (!result.empty() && result.back() != '\n' && result.back() != '\r') result += eol;
        result.append("[").append(section).append("]").append(eol);
        result.append(key).append("=").append(storedValue(*value)).append(eol);
        return result;
    }

    if (where.keyLine) {
        const Line& line = lines[*where.keyLine];
        if (!value) {
            result.erase(line.begin, line.length + line.eolLength);
            return result;
        }
        // Keep the key as the file spells it; only the value changes.
        const std::string_view name = parse(lineText(content, line), *where.keyLine == 0).name;
        std::string replacement(
            lineText(content, line)
                .substr(0, static_cast<std::size_t>(name.data() - content.data()) - line.begin +
                               name.size()));
        replacement.append("=").append(storedValue(*value));
        result.replace(line.begin, line.length, replacement);
        return result;
    }

    if (!value) return result;
    const Line& after = lines[where.lastContent.value_or(*where.sectionLine)];
    std::string addition;
    std::size_t insertAt = after.begin + after.length + after.eolLength;
    if (after.eolLength == 0) addition.append(eol);  // the last line of the file
    addition.append(key).append("=").append(storedValue(*value)).append(eol);
    result.insert(insertAt, addition);
    return result;
}

}  // namespace orvo::ini
