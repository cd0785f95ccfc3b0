/*
 * Compile-time texts for the preferences window's design tables: advice for the font fields, a
 * help text for each page, and BalloonText records that pair one of two flag values with a title
 * and a body. Everything is inline constexpr, so every file that includes the header shares one
 * definition. The records hold pointers to string literals, so a record and its named text
 * constant refer to the same characters.
 */
#pragma once

// The longer texts of the preferences window's rows: the advice shown over the font
// fields and the balloons of the pages (for the design tables only).
#include "prefs/PrefsDesign.h"

namespace orvo::design {

// kFontAdvice and kFontsText give the same font advice, so editing one calls for a matching edit
// of the other.
inline constexpr const char* kFontAdvice =
    "We suggest Centurion Light SF at 8pt - which you will find in the Brask program folder";
inline constexpr const char* kFontSizeAdvice = "Choose a font size that fits the text boxes";
// kCurrentFontSizeBalloon below says the same thing at greater length.
inline constexpr const char* kCurrentSize =
    "Disabled for manual input. Shows the current font size when form resizing is enabled.";

// Each page text below is the body of the page balloon of the same name.
inline constexpr const char* kAboutText =
    "The About tab tells you all about this program: who made it, its version and how it came "
    "to be.";
inline constexpr const char* kConfigText =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
inline constexpr const char* kDevelopmentText =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
inline constexpr const char* kFontsText =
    "This tab allows you to set a specific font for the preferences only as there are no "
    "textual elements in the main program. We suggest Centurion Light SF at 8pt, which you "
    "will find bundled in the gblPl program folder. Choose a small 8pt font for each.";
inline constexpr const char* kGeneralText =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
inline constexpr const char* kPositionText =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Windows on a tablet.";
inline constexpr const char* kSoundsText =
    "The sound panel allows you to configure the sounds that occur within gblPl. Some of the "
    "animations have associated sounds, you can control these here..";
// kWindowTitle is used only by kWindowBalloon; the other records give their titles inline.
inline constexpr const char* kWindowTitle = "Help on the Window Tab's Quirk Modes";
inline constexpr const char* kWindowText =
    "The opacity slider sets how much of the desktop shows through the planet, and the window "
    "level keeps the widget below all other windows, among them or on top of them. Hiding "
    "takes the widget off the screen for the time you choose.";

// Each record takes one of these two as its first field; which one it takes is all that tells
// kPositionBalloon from kPositionInnerBalloon.
inline constexpr bool kTooltipSetting = false;
inline constexpr bool kBalloonSetting = true;

// The About and Configuration records take kTooltipSetting.
inline constexpr BalloonText kAboutBalloon{kTooltipSetting, "Help on the About Tab",
                         kAboutText};
inline constexpr BalloonText kConfigBalloon{kTooltipSetting, "Help on Configuration",
                         kConfigText};
// The Development, Fonts and General records take kBalloonSetting.
inline constexpr BalloonText kDevelopmentBalloon{kBalloonSetting, "Help on the Development Tab",
                         kDevelopmentText};
inline constexpr BalloonText kFontsBalloon{kBalloonSetting, "Help on Setting the Fonts",
                         kFontsText};
inline constexpr BalloonText kGeneralBalloon{kBalloonSetting, "Help on Essential Configuration",
                         kGeneralText};
// Same title and text as kPositionInnerBalloon, but with kTooltipSetting.
inline constexpr BalloonText kPositionBalloon{kTooltipSetting, "Help on Tablet Positioning",
                         kPositionText};
inline constexpr BalloonText kPositionInnerBalloon{kBalloonSetting, "Help on Tablet Positioning",
                         kPositionText};
// Sounds and Window take kTooltipSetting.
inline constexpr BalloonText kSoundsBalloon{kTooltipSetting, "Help on Configuring Sounds",
                         kSoundsText};
inline constexpr BalloonText kWindowBalloon{kTooltipSetting, kWindowTitle,
                         kWindowText};
// This text, and the one in the next record, exist only inside their records, with no named
// constant.
inline constexpr BalloonText kResizingBalloon{kTooltipSetting, "Help on Resizing",
                         "This allows you to resize the whole prefs window by dragging the bottom right "
    "corner of the window. It provides an alternative method of supporting high "
    "DPI screens."};
// Takes kBalloonSetting, unlike the resizing record above it.
inline constexpr BalloonText kCurrentFontSizeBalloon{kBalloonSetting, "Help on Setting the Font size Dynamically",
                         "This is a read-only text box. It displays the current font as set when "
    "dynamic form resizing is enabled. Drag the right hand corner of the window "
    "downward and the form will auto-resize. This text box will display the "
    "resized font currently in operation for informational purposes only."};

}  // namespace orvo::design
