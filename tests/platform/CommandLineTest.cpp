/*
 * Checks how a command line naming an editor is split into the program to run and its arguments,
 * in both the Windows form and the POSIX form. Both splitters are given a function that says
 * whether a path is an existing file. The tests pass lookups into fixed sets, so paths that hold
 * spaces can be recognised without touching the disk. On Windows the argument text is kept as
 * written. On POSIX the result is either the plain argument words or a `/bin/sh -c` call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace orvo::platform {
namespace {

// The files these command lines may name.
const std::set<std::string> kWindowsFiles{"C:\\Program Files\\Some App\\app.exe",
                                          "C:\\probe\\app.exe"};
// "./run me" is a known file, so the whole line is taken as one program path and not split at the
// space.
const std::set<std::string> kPosixFiles{"/opt/Some App/app", "/opt/probe/app", "./run me"};

// Stands in for a file-existence check: true only for the paths in the set.
bool isWindowsFile(const std::string& path) {
    return kWindowsFiles.count(path) > 0;
}

bool isPosixFile(const std::string& path) {
    return kPosixFiles.count(path) > 0;
}

// Unquoted paths with spaces are split where the known file ends. Text after the program, quotes
// included, is returned exactly as written. A name that is not a known file ends at the first
// blank, and the extra blanks after it are dropped. A quoted path is taken as the program even if
// it is not a known file. Quotes in the middle of a path are removed. An unclosed quote runs to
// the end of the line, and a blank line gives two empty parts.
TEST(CommandLine, WindowsReadsTheProgramAndLeavesTheArgumentsWhole) {
    struct Case {
        const char* line;
        const char* program;
        const char* arguments;
    };
    for (const Case& c : {
             Case{"C:\\Program Files\\Some App\\app.exe", "C:\\Program Files\\Some App\\app.exe",
                  ""},
             Case{"  \"C:\\Program Files\\Some App\\app.exe\" ",
                  "C:\\Program Files\\Some App\\app.exe", ""},
             Case{"\"C:\\Program Files\\Some App\\app.exe\" \"C:\\some file.txt\"",
                  "C:\\Program Files\\Some App\\app.exe", "\"C:\\some file.txt\""},
             Case{"\"C:\\Program Files\\Some App\\app.exe\" --flag two",
                  "C:\\Program Files\\Some App\\app.exe", "--flag two"},
             Case{"C:\\probe\\app.exe one two", "C:\\probe\\app.exe", "one two"},
             Case{"C:\\Program Files\\Some App\\app.exe \"a b\" c",
                  "C:\\Program Files\\Some App\\app.exe", "\"a b\" c"},
             Case{"notepad  C:\\x.txt", "notepad", "C:\\x.txt"},
             Case{"\"C:\\Missing\\app.exe\" now", "C:\\Missing\\app.exe", "now"},
             Case{"C:\\\"Program Files\"\\x.exe /y", "C:\\Program Files\\x.exe", "/y"},
             Case{"\"C:\\unclosed\\app.exe", "C:\\unclosed\\app.exe", ""},
             Case{"   ", "", ""},
         }) {
        const CommandParts parts = windowsCommandParts(c.line, isWindowsFile);
        EXPECT_EQ(parts.program, c.program) << c.line;
        EXPECT_EQ(parts.arguments, c.arguments) << c.line;
    }
}

// Lines made only of plain or quoted words become the argument list directly, with quotes removed
// and backslash escapes applied. Expansions, pipes, `&&`, `cd`, variable assignments, globs and
// unclosed quotes send the whole line to `/bin/sh -c` instead. When a known program path holds
// spaces, it is put in single quotes first, as in `'/opt/Some App/app' $HOME`.
TEST(CommandLine, PosixRunsWordsDirectlyAndTheRestThroughTheShell) {
    using Words = std::vector<std::string>;
    struct Case {
        const char* line;
        Words arguments;
    };
    for (const Case& c : {
             Case{"/opt/Some App/app", {"/opt/Some App/app"}},
             Case{"\"/opt/Some App/app\"", {"/opt/Some App/app"}},
             Case{"'/opt/Some App/app'", {"/opt/Some App/app"}},
             Case{"\"/opt/Some App/app\" \"/home/u/some file.txt\"",
                  {"/opt/Some App/app", "/home/u/some file.txt"}},
             Case{"'/opt/Some App/app' --flag two", {"/opt/Some App/app", "--flag", "two"}},
             Case{"/opt/probe/app one two", {"/opt/probe/app", "one", "two"}},
             Case{"/opt/Some App/app one 'two three'", {"/opt/Some App/app", "one", "two three"}},
             Case{"/opt/Some App/app $HOME", {"/bin/sh", "-c", "'/opt/Some App/app' $HOME"}},
             Case{"./run me", {"./run me"}},
             Case{"gedit a\\ b.txt", {"gedit", "a b.txt"}},
             Case{"\"/missing/app\" now", {"/missing/app", "now"}},
             Case{"ls | wc", {"/bin/sh", "-c", "ls | wc"}},
             Case{"touch x && echo y", {"/bin/sh", "-c", "touch x && echo y"}},
             Case{"cd /tmp", {"/bin/sh", "-c", "cd /tmp"}},
             Case{"A=1 env", {"/bin/sh", "-c", "A=1 env"}},
             Case{"echo \"$HOME\"", {"/bin/sh", "-c", "echo \"$HOME\""}},
             Case{"ls *.txt", {"/bin/sh", "-c", "ls *.txt"}},
             Case{"echo 'unclosed", {"/bin/sh", "-c", "echo 'unclosed"}},
         }) {
        EXPECT_EQ(posixCommandArguments(c.line, isPosixFile), c.arguments) << c.line;
    }
}

// Pieces that touch join into one word as the shell joins them: a'b c'd gives "ab cd". An escaped
// quote inside double quotes stays a quote, and "" gives an empty word. A backtick or a trailing
// backslash means the line is not plain, and no words are returned.
TEST(CommandLine, QuotesInsideWordsJoinAsTheShellJoinsThem) {
    EXPECT_EQ(plainShellWords("a'b c'd \"e\\\"f\" g\\ h"),
              (std::vector<std::string>{"ab cd", "e\"f", "g h"}));
    EXPECT_EQ(plainShellWords("\"\" x"), (std::vector<std::string>{"", "x"}));
    EXPECT_FALSE(plainShellWords("a `b`"));
    EXPECT_FALSE(plainShellWords("a \\"));
}

}  // namespace
}  // namespace orvo::platform
