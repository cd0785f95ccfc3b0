#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvo::platform {

// Whether a path names an existing file; the caller's test, so these rules need no disk.
using FileTest = std::function<bool(const std::string&)>;

// A command line read as a program and the text of its arguments.
struct CommandParts {
    std::string program;
    std::string arguments;
};

// The program a whole command text names: the text itself, or without one pair of quotes
// around all of it, when that is an existing file. A path with blanks typed without
// quotes runs as it reads.
std::optional<std::string> wholeProgram(const std::string& text, const FileTest& isFile);

// A command line as Windows reads it: the whole text when it names a file; else a quoted
// program up to its closing quote, or an unquoted one up to the first blank that ends an
// existing file's path (the first word when none does); the rest is the arguments, which
// the program splits itself (quoted arguments stay whole).
CommandParts windowsCommandParts(const std::string& line, const FileTest& isFile);

// The argument vector that starts a command line on a POSIX system: the whole text when it
// names a file; a leading path with blanks followed by arguments; the words of a line
// that holds only words and quotes, run directly so a failure to start is known; and
// anything that needs the shell (variables, pipes, redirections, built-in commands) as
// /bin/sh -c with the line.
std::vector<std::string> posixCommandArguments(const std::string& line, const FileTest& isFile);

// The words of a line made of words, blanks and POSIX quoting only; nothing when the
// line needs the shell for anything more.
std::optional<std::vector<std::string>> plainShellWords(const std::string& line);

}  // namespace orvo::platform
