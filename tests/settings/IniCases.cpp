/*
 * Builds the two shared tables of INI text cases used by the parameterized tests. Each read case
 * gives a file's text, a key in the Software\\Orvo section and the value the reader must return.
 * Each write case gives the text before, a key, a value or nullopt, and the exact text expected
 * after. Both tables are function-local statics, built once on the first call and returned by
 * reference, so every test that uses them reads the same vectors.
 */
#include "settings/IniCases.h"

namespace orvo::test {

const std::vector<IniReadCase>& iniReadCases() {
    // These cases pin down the read rules. Section names and keys match without regard to case,
    // with blanks and tabs trimmed around them. One matching pair of outer quotes is removed, so
    // k=""a"" reads as "a", while an unmatched, mixed or lone quote stays. Only the first '='
    // splits. A line with no '=' counts as that key with an empty value, and the first of
    // duplicate keys or sections wins, so gaugeSize followed by gaugeSize=7 reads empty. Lines
    // starting with ';', keys before any header and other sections are never read.
    static const std::vector<IniReadCase> cases{
        IniReadCase{"plain", "[Software\\Orvo]\ngaugeSize=40\n", "gaugeSize", "40"},
        IniReadCase{"blanks", "[Software\\Orvo]\ngaugeSize=  40  \n", "gaugeSize", "40"},
        IniReadCase{"tabs", "[Software\\Orvo]\n\tgaugeSize \t=\t40\t\n", "gaugeSize", "40"},
        IniReadCase{"nothingAfterEquals", "[Software\\Orvo]\ngaugeSize=\n", "gaugeSize", ""},
        IniReadCase{"missingKey", "[Software\\Orvo]\nopacity=5\n", "gaugeSize", ""},
        IniReadCase{"missingSection", "[Other]\ngaugeSize=40\n", "gaugeSize", ""},
        IniReadCase{"emptyText", "", "gaugeSize", ""},
        IniReadCase{"keyBeforeAnySection", "gaugeSize=40\n[Software\\Orvo]\n", "gaugeSize", ""},
        IniReadCase{"keyCase", "[Software\\Orvo]\nPrefsFontColour=255\n", "prefsFontColour", "255"},
        IniReadCase{"sectionCase", "[SOFTWARE\\orvo]\ngaugeSize=40\n", "gaugeSize", "40"},
        IniReadCase{"sectionBlanks", "  [ Software\\Orvo ]  \ngaugeSize=40\n", "gaugeSize", "40"},
        IniReadCase{"doubleQuotes", "[Software\\Orvo]\nk=\" a b \"\n", "k", " a b "},
        IniReadCase{"singleQuotes", "[Software\\Orvo]\nk='a'\n", "k", "a"},
        IniReadCase{"onlyOnePair", "[Software\\Orvo]\nk=\"\"a\"\"\n", "k", "\"a\""},
        IniReadCase{"unmatchedQuoteStays", "[Software\\Orvo]\nk=\"abc\n", "k", "\"abc"},
        IniReadCase{"mixedQuotesStay", "[Software\\Orvo]\nk=\"abc'\n", "k", "\"abc'"},
        IniReadCase{"loneQuoteStays", "[Software\\Orvo]\nk=\"\n", "k", "\""},
        IniReadCase{"equalsInValue", "[Software\\Orvo]\nk=a=b\n", "k", "a=b"},
        IniReadCase{"crlf", "[Software\\Orvo]\r\ngaugeSize=40\r\nopacity=9\r\n", "gaugeSize", "40"},
        IniReadCase{"noFinalNewline", "[Software\\Orvo]\ngaugeSize=40", "gaugeSize", "40"},
        // a line without an equals sign is a key without a value
        IniReadCase{"lineWithoutEquals", "[Software\\Orvo]\ngaugeSize\ngaugeSize=7\n", "gaugeSize",
                    ""},
        IniReadCase{"lineWithoutEqualsNamesOnlyItself", "[Software\\Orvo]\njunk\ngaugeSize=7\n",
                    "gaugeSize", "7"},
        IniReadCase{"commentIsNotAKey", "[Software\\Orvo]\n;gaugeSize=1\ngaugeSize=2\n",
                    "gaugeSize", "2"},
        IniReadCase{"firstDuplicateKeyWins", "[Software\\Orvo]\nk=1\nK=2\n", "k", "1"},
        IniReadCase{"firstDuplicateSectionWins",
                    "[Software\\Orvo]\na=1\n[Other]\nk=x\n[software\\orvo]\nk=2\n", "k", ""},
        IniReadCase{"otherSectionIsNotRead", "[Software\\Orvo]\na=1\n[Other]\nk=x\n", "k", ""},
        IniReadCase{"byteOrderMark", "\xEF\xBB\xBF[Software\\Orvo]\nk=1\n", "k", "1"},
        IniReadCase{"utf8Value", "[Software\\Orvo]\nk=caf\xC3\xA9\n", "k", "caf\xC3\xA9"}};
    // The same vector comes back on every call; its const char* fields point at string literals,
    // so they stay valid for the whole run.
    return cases;
}

// A nullopt value deletes the key's line, or changes nothing when the key or section is missing,
// while an empty string keeps a "key=" line. Only the first of duplicate keys or sections is
// written. Each line-break character in a value becomes one space, so "run\n[Other]\r\nevil=1" is
// written as "run [Other]  evil=1" and adds no key. A value with its own outer quotes gets one
// extra pair, which the reader strips again.
const std::vector<IniWriteCase>& iniWriteCases() {
    // A replaced line keeps its indentation and the file's spelling of the key, but loses the
    // blanks around '=' and any trailing ';' text; every other line stays byte for byte. A new key
    // goes after the section's last key line, ahead of blank lines, and a missing section is
    // appended at the end. New lines use the file's own ending (CRLF or bare CR), but a CR
    // followed by text, as in "\rx\n", is not a line ending. A missing final line ending is added
    // before an appended line.
    static const std::vector<IniWriteCase> cases{
        IniWriteCase{"emptyFile", "", "firstTimeRun", "false",
                     "[Software\\Orvo]\nfirstTimeRun=false\n"},
        IniWriteCase{"replaceKeepsOtherLines",
                     "; my notes\n[Other]\nx = 1 \n\n[Software\\Orvo]\n  gaugeSize = 40  ; "
                     "hm\nopacity=9\n\n[Last]\ny=2",
                     "gaugeSize", "60",
                     "; my notes\n[Other]\nx = 1 \n\n[Software\\Orvo]\n  "
                     "gaugeSize=60\nopacity=9\n\n[Last]\ny=2"},
        IniWriteCase{"keyKeepsItsSpelling", "[Software\\Orvo]\nPrefsFontColour=1\n",
                     "prefsFontColour", "2", "[Software\\Orvo]\nPrefsFontColour=2\n"},
        IniWriteCase{"newKeyAtEndOfSection", "[Software\\Orvo]\na=1\n\n[Other]\nb=2\n", "c", "3",
                     "[Software\\Orvo]\na=1\nc=3\n\n[Other]\nb=2\n"},
        IniWriteCase{"newKeyAfterHeaderOfEmptySection", "[Software\\Orvo]\n[Other]\n", "c", "3",
                     "[Software\\Orvo]\nc=3\n[Other]\n"},
        IniWriteCase{"newKeyAtEndWithoutFinalNewline", "[Software\\Orvo]\na=1", "c", "3",
                     "[Software\\Orvo]\na=1\nc=3\n"},
        IniWriteCase{"newSectionAtEnd", "[Other]\nb=2", "c", "3",
                     "[Other]\nb=2\n[Software\\Orvo]\nc=3\n"},
        IniWriteCase{"crlfKept", "[Software\\Orvo]\r\na=1\r\n[Other]\r\nb=2\r\n", "a", "5",
                     "[Software\\Orvo]\r\na=5\r\n[Other]\r\nb=2\r\n"},
        IniWriteCase{"crlfForNewLines", "[Software\\Orvo]\r\na=1\r\n", "c", "3",
                     "[Software\\Orvo]\r\na=1\r\nc=3\r\n"},
        IniWriteCase{"bareCrKeptWhereTheFileUsesIt", "[Software\\Orvo]\ra=1\r", "c", "3",
                     "[Software\\Orvo]\ra=1\rc=3\r"},
        IniWriteCase{"strayCrIsNoLineEnding", "[Software\\Orvo]\rx\na=1\n", "c", "3",
                     "[Software\\Orvo]\rx\na=1\nc=3\n"},
        IniWriteCase{"nullRemovesTheLine", "[Software\\Orvo]\na=1\nunhide=true\nb=2\n", "unhide",
                     std::nullopt, "[Software\\Orvo]\na=1\nb=2\n"},
        IniWriteCase{"nullForMissingKeyChangesNothing", "[Software\\Orvo]\na=1\n", "unhide",
                     std::nullopt, "[Software\\Orvo]\na=1\n"},
        IniWriteCase{"nullForMissingSectionChangesNothing", "x", "unhide", std::nullopt, "x"},
        IniWriteCase{"emptyTextKeepsTheKey", "[Software\\Orvo]\nunhide=true\n", "unhide", "",
                     "[Software\\Orvo]\nunhide=\n"},
        IniWriteCase{"firstDuplicateKeyWritten", "[Software\\Orvo]\nk=1\nk=2\n", "K", "9",
                     "[Software\\Orvo]\nk=9\nk=2\n"},
        IniWriteCase{"firstDuplicateSectionWritten",
                     "[Software\\Orvo]\na=1\n[software\\orvo]\nk=2\n", "k", "9",
                     "[Software\\Orvo]\na=1\nk=9\n[software\\orvo]\nk=2\n"},
        IniWriteCase{"lineBreakCannotAddKeys", "[Software\\Orvo]\n", "dblClickCommand",
                     "run\n[Other]\r\nevil=1",
                     "[Software\\Orvo]\ndblClickCommand=run [Other]  evil=1\n"},
        IniWriteCase{"quotedValueReadsBackWithItsQuotes", "[Software\\Orvo]\n", "dblClickCommand",
                     "\"C:\\Some App\\app.exe\" \"C:\\some file.txt\"",
                     "[Software\\Orvo]\ndblClickCommand=\"\"C:\\Some App\\app.exe\" "
                     "\"C:\\some file.txt\"\"\n"},
        IniWriteCase{"lineWithoutEqualsIsTheKey", "[Software\\Orvo]\nk\nk=2\n", "k", "9",
                     "[Software\\Orvo]\nk=9\nk=2\n"},
        IniWriteCase{"lineWithoutEqualsKept", "[Software\\Orvo]\njunk\na=1\n", "a", "2",
                     "[Software\\Orvo]\njunk\na=2\n"}};
    // Built once; the lines without '=' in the last two cases behave as the reader sees them, as
    // keys with empty values.
    return cases;
}

}  // namespace orvo::test
