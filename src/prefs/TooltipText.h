#pragma once

#include <string>
#include <string_view>

namespace orvo {

// Breaks a tooltip's text into lines of at most `wrapWidth` characters, at the last
// space that fits (dropped) or, in a word longer than a line, after `wrapWidth`
// characters; lines are joined with CR LF. A width of 0 leaves the text alone; widths
// from 1 to 39 are raised to 40, and the caller's width with them.
void FormatTooltipText(std::string& text, int& wrapWidth);

}  // namespace orvo
