#pragma once

// The grid every page of the preferences window is laid out on, and the helpers its
// control table is written with (for the design tables only).
#include <span>
#include <string>

#include "prefs/PrefsDesign.h"

namespace orvo::design {

// Every page is laid out on one grid: captions right-aligned in a column on the left,
// fields from kFieldLeft, notes under their field in the field's column.
inline constexpr int kInnerLeft = 120;
inline constexpr int kInnerTop = 240;
inline constexpr int kInnerWidth = 8190;
inline constexpr int kLabelWidth = 2250;
inline constexpr int kFieldLeft = 2400;
inline constexpr int kFieldWidth = 5640;
inline constexpr int kRowHeight = 330;
inline constexpr int kLineHeight = 225;

constexpr TwipsRect inner(int pageHeight) {
    return {kInnerLeft, kInnerTop, kInnerWidth, pageHeight - 360};
}
// The caption of the field on the row that starts at `top`.
constexpr TwipsRect caption(int top) {
    return {0, top, kLabelWidth, kRowHeight};
}
constexpr TwipsRect field(int top, int width = kFieldWidth, int left = kFieldLeft) {
    return {left, top, width, kRowHeight};
}
constexpr TwipsRect note(int top, int lines) {
    return {kFieldLeft, top, kFieldWidth, lines * kLineHeight + 30};
}
// The setting a control edits: saved with Save, acted on at once by the control's own
// procedure, or only shown.
constexpr SettingBinding saveOnly(std::string& setting, int loadLine, unsigned flags = 0) {
    return {&setting, loadLine, OnChange::SaveOnly, flags};
}
constexpr SettingBinding actsAtOnce(std::string& setting, int loadLine, unsigned flags = 0) {
    return {&setting, loadLine, OnChange::Own, flags};
}
constexpr SettingBinding shows(std::string& setting, int loadLine) {
    return {&setting, loadLine, OnChange::Nothing};
}
inline constexpr int kGeneralHeight = 3422;
inline constexpr int kConfigHeight = 4852;
inline constexpr int kFontsHeight = 3615;
inline constexpr int kSoundsHeight = 1965;
inline constexpr int kPositionHeight = 7440;
inline constexpr int kDevelopmentHeight = 6663;
inline constexpr int kWindowHeight = 6300;
inline constexpr int kAboutHeight = 8580;
inline constexpr int kPageWidth = 8430;
// Where the designed window has its button row: below the tallest page.
inline constexpr int kButtonRowTop = kPageTop + kAboutHeight + 150;

// The controls of the pages and of the button row, in the window's control order.
std::span<const ControlDesign> pageControls();

}  // namespace orvo::design
