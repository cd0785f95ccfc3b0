#include "prefs/TooltipText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orvo {

void FormatTooltipText(std::string& text, int& wrapWidth) {
    if (wrapWidth <= 0) return;
    if (wrapWidth < 40) wrapWidth = 40;
    const auto width = static_cast<std::size_t>(wrapWidth);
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

namespace {

constexpr const char* kFontAdvice =
    "We suggest Centurion Light SF at 8pt - which you will find in the Brask program folder";
constexpr const char* kFontSizeAdvice = "Choose a font size that fits the text boxes";
constexpr const char* kCurrentSize =
    "Disabled for manual input. Shows the current font size when form resizing is enabled.";

constexpr std::array kTooltips = {
    ControlTooltip{"imgConfig", "Opens the configuration tab"},
    ControlTooltip{"imgConfigClicked", "Opens the configuration tab"},
    ControlTooltip{"imgDevelopment", "Opens the Development tab"},
    ControlTooltip{"imgDevelopmentClicked", "Opens the Development tab"},
    ControlTooltip{"imgPosition", "Opens the Position tab"},
    ControlTooltip{"imgPositionClicked", "Opens the Position tab"},
    ControlTooltip{"btnSave", "Save the changes you have made to the preferences"},
    ControlTooltip{"btnHelp", "Open the help utility"},
    ControlTooltip{"imgSounds", "Opens the Sounds tab"},
    ControlTooltip{"imgSoundsClicked", "Opens the Sounds tab"},
    ControlTooltip{"btnCancel", "Close the utility"},
    ControlTooltip{"imgWindow", "Opens the Window tab"},
    ControlTooltip{"imgWindowClicked", "Opens the Window tab"},
    ControlTooltip{"lblWindow", "Opens the Window tab"},
    ControlTooltip{"imgFonts", "Opens the Fonts tab"},
    ControlTooltip{"imgFontsClicked", "Opens the Fonts tab"},
    ControlTooltip{"imgGeneral", "Opens the general tab"},
    ControlTooltip{"imgGeneralClicked", "Opens the general tab"},
    ControlTooltip{"lblPosition(6)",
                   "Tablets only. Don't fiddle with this unless you really know what you are "
                   "doing. Here you can choose whether this planet widget is hidden by default "
                   "in either landscape or portrait mode or not at all. This option allows you "
                   "to have certain widgets that do not obscure the screen in either landscape "
                   "or portrait. If you accidentally set it so you can't find your widget on "
                   "screen then change the setting here to NONE."},
    ControlTooltip{"chkGenStartup",
                   "Check this box to enable the automatic start of the program when Windows "
                   "is started."},
    ControlTooltip{"chkGaugeFunctions",
                   "When checked this box enables any functionality. Any adjustment takes place "
                   "instantly. "},
    ControlTooltip{"txtPortraitYoffset",
                   "Field to hold the vertical offset for the widget position in portrait mode."},
    ControlTooltip{"txtPortraitHoffset",
                   "Field to hold the horizontal offset for the widget position in portrait "
                   "mode."},
    ControlTooltip{"txtLandscapeVoffset",
                   "Field to hold the vertical offset for the widget position in landscape "
                   "mode."},
    ControlTooltip{"txtLandscapeHoffset",
                   "Field to hold the horizontal offset for the widget position in landscape "
                   "mode."},
    ControlTooltip{"cmbWidgetLandscape",
                   "The widget can be locked into landscape mode, it ensures that the widget "
                   "always appears where you want it to. Using the fields below, you can assign "
                   "a default x/y position for Landscape mode. "},
    ControlTooltip{"cmbWidgetPortrait",
                   "The widget can be locked into portrait mode, it ensures that the widget "
                   "always appears where you want it to. Using the fields below, you can assign "
                   "a default x/y position for portrait mode. "},
    ControlTooltip{"cmbWidgetPosition",
                   "Tablets only. The widget can be positioned proportionally when switching "
                   "between portrait/landscape. If you want to enable this, disable the options "
                   "below."},
    ControlTooltip{"cmbAspectHidden",
                   " Here you can choose whether the widget is hidden by default in either "
                   "landscape or portrait mode or not at all. This allows you to have certain "
                   "widgets that do not obscure the screen in one mode or another. If you "
                   "accidentally set it so you can't find it on screen then change the setting "
                   "here to none."},
    ControlTooltip{"chkEnableSounds",
                   "Check this box to enable or disable all of the sounds used during any "
                   "animation on the main screen."},
    ControlTooltip{"btnDefaultEditor",
                   "Click to select the program's source project file, so that you can edit the "
                   "program. You will need access to its source code."},
    ControlTooltip{"txtDblClickCommand",
                   "Enter a Windows command for the gauge to operate when double-clicked."},
    ControlTooltip{"btnOpenFile",
                   "Click to select a particular file for the gauge to run or open when "
                   "double-clicked."},
    ControlTooltip{"txtOpenFile",
                   "Enter a particular file for the gauge to run or open when double-clicked."},
    ControlTooltip{"cmbDebug", "Choose to set debug mode."},
    ControlTooltip{"txtPrefsFontSize", kFontSizeAdvice},
    ControlTooltip{"btnPrefsFont", "The Font Selector."},
    ControlTooltip{"txtPrefsFont",
                   "Disabled for manual input. Choose a font via the font selector to be used "
                   "only for this preferences window"},
    ControlTooltip{"cmbWindowLevel",
                   "You can determine the window position here. Set to bottom to keep the "
                   "widget below other windows."},
    ControlTooltip{"cmbHidingTime", "."},
    ControlTooltip{"chkEnableResizing",
                   "Provides an alternative method of supporting high DPI screens."},
    ControlTooltip{"chkPreventDragging",
                   "Checking this box turns off the ability to drag the program with the mouse. "
                   "The locking in position effect takes place instantly."},
    ControlTooltip{"chkIgnoreMouse",
                   "Checking this box causes the program to ignore all mouse events."},
    ControlTooltip{"sliOpacity",
                   "Set the transparency of the program. Any change in opacity takes place "
                   "instantly."},
    ControlTooltip{"cmbScrollWheelDirection",
                   "To change the direction of the mouse scroll wheel when resiziing the planet "
                   "gauge."},
    ControlTooltip{"chkEnableBalloonTooltips",
                   "Check the box to enable larger balloon tooltips for all controls on the main "
                   "program"},
    ControlTooltip{"chkShowTaskbar", "Check the box to show the widget in the taskbar"},
    ControlTooltip{"chkEnableTooltips",
                   "Check the box to enable tooltips for all controls on the main program"},
    ControlTooltip{"sliGaugeSize",
                   "Adjust to a percentage of the original size. Any adjustment in size takes "
                   "place instantly (you can also use Ctrl+Mousewheel hovering over the planet "
                   "itself)."},
    ControlTooltip{"btnFacebook",
                   "This button opens the page where the users of this widget meet and chat."},
    ControlTooltip{"imgAbout", "Opens the About tab"},
    ControlTooltip{"btnAboutDebugInfo", "This gives access to the debugging tool"},
    ControlTooltip{"btnDonate",
                   "Buy me a Kofi! This button opens a browser window and connects to Kofi "
                   "donation page"},
    ControlTooltip{"btnUpdate",
                   "Here you can visit the update location where you can download new versions "
                   "of the programs."},
    ControlTooltip{"lblFontsTab(0)", kFontAdvice},
    ControlTooltip{"lblFontsTab(1)", kFontAdvice},
    ControlTooltip{"lblFontsTab(2)", kFontAdvice},
    ControlTooltip{"lblFontsTab(6)", kFontAdvice},
    ControlTooltip{"lblFontsTab(7)", kFontSizeAdvice},
    ControlTooltip{"txtPrefsFontCurrentSize", kCurrentSize},
    ControlTooltip{"lblCurrentFontsTab", kCurrentSize},
};

constexpr const char* kAboutText =
    "The About tab tells you all about this program: who made it, its version and how it came "
    "to be.";
constexpr const char* kConfigText =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
constexpr const char* kDevelopmentText =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
constexpr const char* kFontsText =
    "This tab allows you to set a specific font for the preferences only as there are no "
    "textual elements in the main program. We suggest Centurion Light SF at 8pt, which you "
    "will find bundled in the gblPl program folder. Choose a small 8pt font for each.";
constexpr const char* kGeneralText =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
constexpr const char* kPositionText =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Windows on a tablet.";
constexpr const char* kSoundsText =
    "The sound panel allows you to configure the sounds that occur within gblPl. Some of the "
    "animations have associated sounds, you can control these here..";
constexpr const char* kWindowTitle = "Help on the Window Tab's Quirk Modes";
constexpr const char* kWindowText =
    "The opacity slider sets how much of the desktop shows through the planet, and the window "
    "level keeps the widget below all other windows, among them or on top of them. Hiding "
    "takes the widget off the screen for the time you choose.";

constexpr bool kTooltipSetting = false;
constexpr bool kBalloonSetting = true;

constexpr std::array kBalloons = {
    ControlBalloon{"fraAbout", kTooltipSetting, "Help on the About Tab", kAboutText},
    ControlBalloon{"fraConfig", kTooltipSetting, "Help on Configuration", kConfigText},
    ControlBalloon{"fraConfigInner", kTooltipSetting, "Help on Configuration", kConfigText},
    ControlBalloon{"fraDevelopment", kBalloonSetting, "Help on the Development Tab",
                   kDevelopmentText},
    ControlBalloon{"fraDevelopmentInner", kBalloonSetting, "Help on the Development Tab",
                   kDevelopmentText},
    ControlBalloon{"fraFonts", kBalloonSetting, "Help on Setting the Fonts", kFontsText},
    ControlBalloon{"fraFontsInner", kBalloonSetting, "Help on Setting the Fonts", kFontsText},
    ControlBalloon{"fraGeneral", kBalloonSetting, "Help on Essential Configuration", kGeneralText},
    ControlBalloon{"fraGeneralInner", kBalloonSetting, "Help on Essential Configuration",
                   kGeneralText},
    ControlBalloon{"fraPosition", kTooltipSetting, "Help on Tablet Positioning", kPositionText},
    ControlBalloon{"fraPositionInner", kBalloonSetting, "Help on Tablet Positioning",
                   kPositionText},
    ControlBalloon{"fraSounds", kTooltipSetting, "Help on Configuring Sounds", kSoundsText},
    ControlBalloon{"fraSoundsInner", kTooltipSetting, "Help on Configuring Sounds", kSoundsText},
    ControlBalloon{"fraWindow", kTooltipSetting, kWindowTitle, kWindowText},
    ControlBalloon{"fraWindowInner", kTooltipSetting, kWindowTitle, kWindowText},
    ControlBalloon{"chkEnableResizing", kTooltipSetting, "Help on Resizing",
                   "This allows you to resize the whole prefs window by dragging the bottom right "
                   "corner of the window. It provides an alternative method of supporting high "
                   "DPI screens."},
    ControlBalloon{"txtPrefsFontCurrentSize", kBalloonSetting,
                   "Help on Setting the Font size Dynamically",
                   "This is a read-only text box. It displays the current font as set when "
                   "dynamic form resizing is enabled. Drag the right hand corner of the window "
                   "downward and the form will auto-resize. This text box will display the "
                   "resized font currently in operation for informational purposes only."},
};

}  // namespace

std::span<const ControlTooltip> prefsTooltipTexts() {
    return kTooltips;
}

const ControlBalloon* controlBalloon(std::string_view control) {
    const auto found =
        std::find_if(kBalloons.begin(), kBalloons.end(),
                     [&](const ControlBalloon& balloon) { return balloon.control == control; });
    return found == kBalloons.end() ? nullptr : &*found;
}

}  // namespace orvo
