#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvo {

// Breaks a tooltip's text into lines of at most `wrapWidth` characters, at the last
// space that fits (dropped) or, in a word longer than a line, after `wrapWidth`
// characters; lines are joined with CR LF. A width of 0 leaves the text alone; widths
// from 1 to 39 are raised to 40, and the caller's width with them.
void FormatTooltipText(std::string& text, int& wrapWidth);

// A hover text of the preferences window: the control and its text.
struct ControlTooltip {
    std::string_view control;
    std::string_view text;
};

// The preferences window's hover texts, in the order they are set.
std::span<const ControlTooltip> prefsTooltipTexts();

// A balloon of the preferences window: the control, whether the balloon setting (not
// the tooltip setting) lets it show, its title and its text.
struct ControlBalloon {
    std::string_view control;
    bool gatedByBalloonSetting;
    std::string_view title;
    std::string_view text;
};

// The balloon of a control, or nullptr when it has none.
const ControlBalloon* controlBalloon(std::string_view control);

}  // namespace orvo
