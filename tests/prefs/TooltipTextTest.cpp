/*
 * Checks how tooltip text is broken into CRLF-separated lines of a given width. A line breaks at a
 * space, which is dropped, or a word longer than the width is cut. The width is passed by
 * reference and may be changed. A second test checks that the control design table gives hover
 * texts and balloons, and that every balloon goes with a watched mouse.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "prefs/PrefsDesign.h"
#include "prefs/TooltipText.h"

namespace orvo {
namespace {

// Splits on CRLF and keeps the last piece even when it is empty, so a trailing break would show up
// as an extra empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

TEST(FormatTooltipText, BreaksLongLinesAtSpacesOrCutsLongWords) {
    // A sentence of 120 characters: lines of at most 50, broken at spaces.
    std::string sentence;
    while (sentence.size() < 120) sentence += "planet ";
    sentence.resize(120);
    std::string text = sentence;
    int width = 50;
    FormatTooltipText(text, width);
    std::string joined;
    for (const std::string& line : linesOf(text)) {
        EXPECT_LE(line.size(), 50U) << line;
        // Joining with one space puts back exactly the spaces removed at the breaks. That only
        // works if each break removes a single space and nothing else.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, sentence);  // only the spaces at the breaks are gone
    EXPECT_EQ(linesOf(text).size(), 3U);

    // A word of 60 characters is cut after 50.
    text = std::string(60, 'w');
    FormatTooltipText(text, width);
    // With no space to break at, the cut falls at exactly the width: 60 w's become 50, CRLF, 10.
    EXPECT_EQ(text, std::string(50, 'w') + "\r\n" + std::string(10, 'w'));
}

TEST(FormatTooltipText, ShortTextsAndWidths) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
        int widthAfter;
    };
    const std::string fifty(50, 'x');
    const Case cases[] = {
        {fifty, 50, fifty, 50},                                    // fits
        {fifty + "\r\n" + fifty, 50, fifty + "\r\n" + fifty, 50},  // lines that fit
        {std::string(90, 'y'), 0, std::string(90, 'y'), 0},        // no breaking
        {std::string(45, 'z'), 10, std::string(40, 'z') + "\r\n" + std::string(5, 'z'), 40},
        {"a b", 10, "a b", 40},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        int width = c.width;
        FormatTooltipText(text, width);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(width, c.widthAfter);
    }
}

TEST(TooltipTables, HoverTextsAndBalloonsAsTheRowsGiveThem) {
    int hoverTexts = 0;
    // Counts the design rows whose tooltip is not empty.
    for (const ControlDesign& design : prefsControls()) hoverTexts += design.tooltip.empty() ? 0 : 1;
    EXPECT_GT(hoverTexts, 50);
    EXPECT_EQ(controlDesign("imgAboutClicked")->tooltip, "Opens the About tab");
    for (const char* name :
         {"fraGeneral", "fraPositionInner", "chkEnableResizing", "txtPrefsFontCurrentSize"}) {
        ASSERT_NE(controlDesign(name)->balloon, nullptr) << name;
        EXPECT_TRUE(controlDesign(name)->mouse.watched) << name;
    }
    // The gates as the program has them: some follow the tooltip setting.
    EXPECT_FALSE(controlDesign("fraPosition")->balloon->gatedByBalloonSetting);
    EXPECT_TRUE(controlDesign("fraPositionInner")->balloon->gatedByBalloonSetting);
    EXPECT_EQ(controlDesign("fraScrollbarCover")->balloon, nullptr);
    // A balloon shows where the mouse is watched.
    for (const ControlDesign& design : prefsControls())
        if (design.balloon) {
            EXPECT_TRUE(design.mouse.watched) << design.name;
        }
}

}  // namespace
}  // namespace orvo
