/*
 * Reads a typed command line either as Windows would, into a program and its argument text, or as
 * a POSIX system would, into an argument vector. File existence is the caller's FileTest. Both
 * readers first try wholeProgram, so an unquoted path with blanks that names a file wins. The
 * Windows reader then tries each blank as the end of the program's path. The POSIX reader tries
 * each blank as the end of a slash path, then plainShellWords, and falls back to /bin/sh -c when
 * the line needs the shell.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvo::platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // For "  ab  " first is 2 and the last non-blank is 3, giving substr(2, 2) == "ab".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string trimmedLeft(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string{} : text.substr(first);
}

// The POSIX shell's reserved words and the commands it runs itself: a line that starts
// with one of them means nothing outside the shell.
bool isShellOwnCommand(const std::string& word) {
    static constexpr std::array<std::string_view, 56> kWords{
        "!",        "{",        "}",      "case",  "do",      "done",   "elif",   "else",
        "esac",     "fi",       "for",    "if",    "in",      "then",   "until",  "while",
        ".",        ":",        "[",      "alias", "bg",      "break",  "cd",     "command",
        "continue", "echo",     "eval",   "exec",  "exit",    "export", "false",  "fc",
        "fg",       "getopts",  "hash",   "jobs",  "kill",    "local",  "printf", "pwd",
        "read",     "readonly", "return", "set",   "shift",   "test",   "times",  "trap",
        "true",     "type",     "ulimit", "umask", "unalias", "unset",  "wait",   "source"};
    // The match is exact and case-sensitive, and it is made on the whole first word only.
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

std::string singleQuoted(const std::string& text) {
    std::string quoted = "'";
    // Each ' becomes '\'' (close, escaped quote, reopen), so "it's" gives 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Characters that make the shell do more than split words outside quotes.
bool isShellSyntax(char c) {
    // The list includes newline and carriage return, so a line of several lines goes to the shell.
    return std::string_view("$`|&;<>()*?[]{}~#!\n\r").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> wholeProgram(const std::string& text, const FileTest& isFile) {
    const std::string whole = trimmed(text);
    if (whole.empty()) return std::nullopt;
    if (isFile(whole)) return whole;
    const char quote = whole.front();
    // The size above 2 keeps a lone quote pair out. An inner quote rules the strip out, so "a" "b"
    // is not taken as one program a" "b.
    if (whole.size() > 2 && (quote == '"' || quote == '\'') && whole.back() == quote) {
        const std::string inner = whole.substr(1, whole.size() - 2);
        if (inner.find(quote) == std::string::npos && isFile(inner)) return inner;
    }
    return std::nullopt;
}

CommandParts windowsCommandParts(const std::string& line, const FileTest& isFile) {
    if (auto program = wholeProgram(line, isFile)) return {*program, {}};
    const std::string text = trimmed(line);
    if (text.empty()) return {};
    if (text.front() == '"') {
        const std::size_t close = text.find('"', 1);
        // Without a closing quote, everything after the opening quote is the program and there are
        // no arguments.
        if (close == std::string::npos) return {text.substr(1), {}};
        return {text.substr(1, close - 1), trimmedLeft(text.substr(close + 1))};
    }
    // An unquoted program may hold blanks: the first blank that ends an existing file's
    // path ends it, as Windows tries them.
    for (std::size_t blank = text.find_first_of(" \t"); blank != std::string::npos;
         blank = text.find_first_of(" \t", blank + 1)) {
        // For C:\Program Files\a.exe -x, the blank after "Program" gives C:\Program, which is no
        // file. The next blank gives C:\Program Files\a.exe, so the arguments are "-x".
        const std::string candidate = text.substr(0, blank);
        // A candidate holding a quote is skipped, because its quotes would not be read as Windows
        // reads them.
        if (candidate.find('"') == std::string::npos && isFile(candidate))
            return {candidate, trimmedLeft(text.substr(blank))};
    }
    // Otherwise the first word, quotes inside it read as Windows reads them.
    std::string program;
    bool quoted = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Quotes only toggle the state and are dropped. C:\"p q"\a.exe x gives the program
            // C:\p q\a.exe and the arguments x.
            quoted = !quoted;
        } else if (isBlank(c) && !quoted) {
            break;
        } else {
            program += c;
        }
    }
    // i stops at the ending blank, or at the end of the text, where substr gives "".
    return {program, trimmedLeft(text.substr(i))};
}

std::optional<std::vector<std::string>> plainShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isBlank(c)) {
            // inWord, not word.empty(), decides the push, so '' yields an empty word.
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '\'') {
            // Single quotes keep everything literally up to the next quote. An unclosed quote
            // hands the line to the shell.
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) return std::nullopt;
            word += line.substr(i + 1, close - i - 1);
            inWord = true;
            i = close;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                const char d = line[i];
                if (d == '"') break;
                // Inside double quotes, $ and ` would expand, so the line needs the shell.
                if (d == '$' || d == '`') return std::nullopt;
                if (d == '\\' && i + 1 < line.size() &&
                    std::string_view("$`\"\\").find(line[i + 1]) != std::string_view::npos) {
                    word += line[++i];
                } else {
                    word += d;
                }
            }
        } else if (c == '\\') {
            // A trailing backslash or a backslash-newline continuation is left to the shell.
            if (i + 1 >= line.size() || line[i + 1] == '\n') return std::nullopt;
            word += line[++i];
            inWord = true;
        } else if (isShellSyntax(c)) {
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it, so it is pushed here.
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::vector<std::string> posixCommandArguments(const std::string& line, const FileTest& isFile) {
    if (auto program = wholeProgram(line, isFile)) return {*program};
    const std::string text = trimmed(line);
    // A path with blanks, unquoted, then arguments.
    if (!text.empty() && text.front() != '"' && text.front() != '\'') {
        for (std::size_t blank = text.find_first_of(" \t"); blank != std::string::npos;
             blank = text.find_first_of(" \t", blank + 1)) {
            const std::string candidate = text.substr(0, blank);
            // The candidate needs a slash, as the shell reads a path. Quotes, backslashes and
            // syntax characters rule it out, since the shell would not read them literally.
            if (candidate.find('/') == std::string::npos ||
                candidate.find_first_of("'\"\\") != std::string::npos ||
                std::any_of(candidate.begin(), candidate.end(), isShellSyntax) ||
                !isFile(candidate))
                continue;
            const std::string rest = trimmedLeft(text.substr(blank));
            // When the rest is plain words, the program starts directly with those words after the
            // path.
            if (auto words = plainShellWords(rest)) {
                words->insert(words->begin(), candidate);
                return *words;
            }
            // Otherwise the path is single-quoted so its blanks survive: /opt/my app/run $HOME
            // gives sh -c "'/opt/my app/run' $HOME".
            return {"/bin/sh", "-c", singleQuoted(candidate) + " " + rest};
        }
    }
    // A leading reserved word or built-in, or an assignment such as VAR=1 cmd, has no program to
    // start directly.
    if (auto words = plainShellWords(text); words && !words->empty() &&
                                            !isShellOwnCommand(words->front()) &&
                                            words->front().find('=') == std::string::npos) {
        return *words;
    }
    return {"/bin/sh", "-c", line};
}

}  // namespace orvo::platform
