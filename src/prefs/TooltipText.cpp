/*
 * Wraps each CR LF line of a tooltip on its own, then joins the wrapped lines back together with
 * CR LF.
 */
#include "prefs/TooltipText.h"

#include <vector>

namespace orvo {

void FormatTooltipText(std::string& text, int& wrapWidth) {
    if (wrapWidth <= 0) return;
    if (wrapWidth < 40) wrapWidth = 40;
    const auto width = static_cast<std::size_t>(wrapWidth);
    // The test is on the whole text with its line breaks, so a short text of several lines is left
    // as it is.
    if (text.size() <= width) return;

    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    for (std::string& line : lines) {
        if (line.size() <= width) continue;
        std::string prefix;
        std::string rest = line;
        while (rest.size() > width) {
            // The last space among the first width + 1 characters.
            const std::size_t space = rest.rfind(' ', width);
            if (space != std::string::npos) {
                prefix += rest.substr(0, space) + "\r\n";
                rest.erase(0, space + 1);
            } else {
                // With no space the word is cut hard: 100 letters at width 40 become lines of 40,
                // 40 and 20.
                prefix += rest.substr(0, width) + "\r\n";
                rest.erase(0, width);
            }
        }
        line = prefix + rest;
    }
    text.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
}

}  // namespace orvo
