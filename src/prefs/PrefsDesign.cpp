#include "prefs/PrefsDesign.h"

#include <algorithm>
#include <array>
#include <vector>

#include "settings/SettingsRecord.h"

namespace orvo {

namespace {

using enum ControlKind;

// Every page is laid out on one grid: captions right-aligned in a column on the left,
// fields from kFieldLeft, notes under their field in the field's column.
constexpr int kInnerLeft = 120;
constexpr int kInnerTop = 240;
constexpr int kInnerWidth = 8190;
constexpr int kLabelWidth = 2250;
constexpr int kFieldLeft = 2400;
constexpr int kFieldWidth = 5640;
constexpr int kRowHeight = 330;
constexpr int kLineHeight = 225;

// The systems this build runs on, for the About page.
#ifdef _WIN32
constexpr const char* kTargetSystems = "Windows 10 && 11";
#else
constexpr const char* kTargetSystems = "Linux (X11, Wayland through XWayland)";
#endif
constexpr const char* kTargetMachine = "64-bit (x86-64)";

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
constexpr SettingBinding actsAtOnce(std::string& setting, int loadLine) {
    return {&setting, loadLine, OnChange::Own};
}
constexpr SettingBinding shows(std::string& setting, int loadLine) {
    return {&setting, loadLine, OnChange::Nothing};
}
constexpr TwipsRect tabPicture(int buttonWidth) {
    return {(buttonWidth - 600) / 2, 105, 600, 600};
}
constexpr TwipsRect tabCaption(int buttonWidth) {
    return {0, 765, buttonWidth, 270};
}

constexpr int kGeneralHeight = 3422;
constexpr int kConfigHeight = 4852;
constexpr int kFontsHeight = 3615;
constexpr int kSoundsHeight = 1965;
constexpr int kPositionHeight = 7440;
constexpr int kDevelopmentHeight = 6663;
constexpr int kWindowHeight = 6300;
constexpr int kAboutHeight = 8580;
constexpr int kPageWidth = 8430;
// Where the designed window has its button row: below the tallest page.
constexpr int kButtonRowTop = kPageTop + kAboutHeight + 150;

// The tables keep one control to a line.
// clang-format off
constexpr std::array kTabs = {
    TabDesign{"general", "General", "fraGeneralButton", "lblGeneral(0)", "imgGeneral",
              "imgGeneralClicked", "fraGeneral", "General", "fraGeneralInner", "general", 240, 930,
              kGeneralHeight},
    TabDesign{"config", "Config.", "fraConfigButton", "lblConfig", "imgConfig", "imgConfigClicked",
              "fraConfig", "Configuration", "fraConfigInner", "config", 1215, 930, kConfigHeight},
    TabDesign{"fonts", "Fonts", "fraFontsButton", "lblFonts", "imgFonts", "imgFontsClicked",
              "fraFonts", "Fonts", "fraFontsInner", "font", 2280, 930, kFontsHeight},
    TabDesign{"sounds", "Sounds", "fraSoundsButton", "lblSounds", "imgSounds", "imgSoundsClicked",
              "fraSounds", "Sounds", "fraSoundsInner", "sounds", 3315, 930, kSoundsHeight},
    TabDesign{"position", "Position", "fraPositionButton", "lblPosition(0)", "imgPosition",
              "imgPositionClicked", "fraPosition", "Position", "fraPositionInner", "position", 4410,
              930, kPositionHeight},
    TabDesign{"development", "Development", "fraDevelopmentButton", "lblDevelopment",
              "imgDevelopment", "imgDevelopmentClicked", "fraDevelopment", "Development",
              "fraDevelopmentInner", "development", 5490, 1065, kDevelopmentHeight},
    TabDesign{"window", "Window", "fraWindowButton", "lblWindow", "imgWindow", "imgWindowClicked",
              "fraWindow", "Window", "fraWindowInner", "windows", 6615, 975, kWindowHeight},
    TabDesign{"about", "About", "fraAboutButton", "lblAbout", "imgAbout", "imgAboutClicked",
              "fraAbout", "About", "", "about", 7695, 975, kAboutHeight},
};

// The controls of the pages and the button row; the tab strip comes from kTabs.
constexpr std::array kPageControls = {
    // General.
    ControlDesign{"fraGeneral", Frame, "", "General", {kPageLeft, kPageTop, kPageWidth, kGeneralHeight}},
    ControlDesign{"fraGeneralInner", Frame, "fraGeneral", "", inner(kGeneralHeight)},
    ControlDesign{"lblGeneral(1)", Label, "fraGeneralInner", "Auto Start :", caption(180), kAlignRight},
    ControlDesign{"chkGenStartup", CheckBox, "fraGeneralInner", "Run this widget at Windows Startup *", field(180), kPlain, {}, saveOnly(gblStartup, 1)},
    ControlDesign{"lblGeneral(2)", Label, "fraGeneralInner",
                  "When checked, the widget starts by itself each time you log in.",
                  note(540, 2), kWordWrap},
    ControlDesign{"lblGeneral(3)", Label, "fraGeneralInner", "Functions :", caption(1260), kAlignRight},
    ControlDesign{"chkGaugeFunctions", CheckBox, "fraGeneralInner", "Double Click Enabled *", field(1260), kPlain, {}, saveOnly(gblGaugeFunctions, 1)},
    ControlDesign{"lblGeneral(4)", Label, "fraGeneralInner",
                  "When checked, a double-click on the planet runs the command set on the "
                  "Development tab, and Shift then double-click opens its file.",
                  note(1620, 2), kWordWrap},

    // Configuration.
    ControlDesign{"fraConfig", Frame, "", "Configuration", {kPageLeft, kPageTop, kPageWidth, kConfigHeight}},
    ControlDesign{"fraConfigInner", Frame, "fraConfig", "", inner(kConfigHeight)},
    ControlDesign{"lblConfigurationTab(0)", Label, "fraConfigInner", "Gauge Size :", caption(150), kAlignRight},
    ControlDesign{"sliGaugeSize", Slider, "fraConfigInner", "", {kFieldLeft, 120, kFieldWidth, 390}, kPlain, "lblConfigurationTab(0)", actsAtOnce(gblGaugeSize, 2)},
    ControlDesign{"lblGaugeSize(0)", Label, "fraConfigInner", "5", {kFieldLeft - 210, 510, 600, kLineHeight}, kAlignCentre},
    ControlDesign{"lblGaugeSize(1)", Label, "fraConfigInner", "50", {kFieldLeft + 930, 510, 600, kLineHeight}, kAlignCentre},
    ControlDesign{"lblGaugeSize(2)", Label, "fraConfigInner", "90", {kFieldLeft + 1950, 510, 600, kLineHeight}, kAlignCentre},
    ControlDesign{"lblGaugeSize(3)", Label, "fraConfigInner", "130", {kFieldLeft + 2970, 510, 600, kLineHeight}, kAlignCentre},
    ControlDesign{"lblGaugeSize(4)", Label, "fraConfigInner", "180", {kFieldLeft + 4245, 510, 600, kLineHeight}, kAlignCentre},
    ControlDesign{"lblGaugeSize(5)", Label, "fraConfigInner", "220 (%)", {kFieldLeft + 4890, 510, 900, kLineHeight}, kAlignRight},
    ControlDesign{"lblConfigurationTab(1)", Label, "fraConfigInner",
                  "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel. "
                  "Immediate. *",
                  note(780, 2), kWordWrap},
    ControlDesign{"lblConfigurationTab(2)", Label, "fraConfigInner", "Mouse Wheel Resize :", caption(1440), kAlignRight},
    ControlDesign{"cmbScrollWheelDirection", ComboBox, "fraConfigInner", "", field(1440, 2400), kPlain, "lblConfigurationTab(2)", actsAtOnce(gblScrollWheelDirection, 3)},
    ControlDesign{"lblConfigurationTab(3)", Label, "fraConfigInner",
                  "The scroll-wheel resizing direction can be determined here. The direction "
                  "chosen causes the image to grow. *",
                  note(1830, 2), kWordWrap},
    ControlDesign{"lblConfigurationTab(4)", Label, "fraConfigInner", "Tooltips :", caption(2520), kAlignRight},
    ControlDesign{"chkEnableTooltips", CheckBox, "fraConfigInner", "Enable Tooltips on all Controls", field(2520), kPlain, {}, saveOnly(gblEnableTooltips, 4)},
    ControlDesign{"chkEnableBalloonTooltips", CheckBox, "fraConfigInner", "Enable Balloon Tooltips on all Controls *", field(2880), kPlain, {}, actsAtOnce(gblEnableBalloonTooltips, 4)},
    ControlDesign{"lblConfigurationTab(5)", Label, "fraConfigInner", "Taskbar :", caption(3420), kAlignRight},
    ControlDesign{"chkShowTaskbar", CheckBox, "fraConfigInner", "Show Widget in Taskbar", field(3420), kPlain, {}, actsAtOnce(gblShowTaskbar, 4)},
    ControlDesign{"lblConfigurationTab(6)", Label, "fraConfigInner",
                  "Gives the widget a button in the taskbar, where the desktop has one. Takes "
                  "effect on Save.",
                  note(3780, 2), kWordWrap},

    // Fonts.
    ControlDesign{"fraFonts", Frame, "", "Fonts", {kPageLeft, kPageTop, kPageWidth, kFontsHeight}},
    ControlDesign{"fraFontsInner", Frame, "fraFonts", "", inner(kFontsHeight)},
    ControlDesign{"lblFontsTab(0)", Label, "fraFontsInner", "Config Window Font:", caption(180), kAlignRight},
    ControlDesign{"txtPrefsFont", TextBox, "fraFontsInner", "", field(180, 3900), kReadOnly, "lblFontsTab(0)", saveOnly(gblPrefsFont, 8)},
    ControlDesign{"btnPrefsFont", CommandButton, "fraFontsInner", "Font", field(180, 1080, kFieldLeft + 4020)},
    ControlDesign{"lblFontsTab(1)", Label, "fraFontsInner", "Font Size :", caption(660), kAlignRight},
    ControlDesign{"txtPrefsFontSize", TextBox, "fraFontsInner", "", field(660, 900), kReadOnly, "lblFontsTab(1)", shows(gblPrefsFontSize, 8)},
    ControlDesign{"lblCurrentFontsTab", Label, "fraFontsInner", "Resized Font :", field(660, 1800, kFieldLeft + 1200), kAlignRight | kHidden},
    ControlDesign{"txtPrefsFontCurrentSize", TextBox, "fraFontsInner", "", field(660, 900, kFieldLeft + 3120), kReadOnly | kHidden, "lblCurrentFontsTab"},
    ControlDesign{"lblFontsTab(2)", Label, "fraFontsInner",
                  "Choose the font of this preferences window with the Font button. The widget "
                  "itself shows no text, so the font is used here only.",
                  note(1140, 2), kWordWrap},
    ControlDesign{"lblFontsTab(6)", Label, "fraFontsInner",
                  "We suggest a small, clear font of 8 or 9 points.", note(1800, 1), kWordWrap},
    ControlDesign{"lblFontsTab(7)", Label, "fraFontsInner",
                  "Pick a size at which every caption fits its box: the window keeps its layout "
                  "whatever the font.",
                  note(2160, 2), kWordWrap},

    // Sounds.
    ControlDesign{"fraSounds", Frame, "", "Sounds", {kPageLeft, kPageTop, kPageWidth, kSoundsHeight}},
    ControlDesign{"fraSoundsInner", Frame, "fraSounds", "", inner(kSoundsHeight)},
    ControlDesign{"lblSoundsTab(0)", Label, "fraSoundsInner", "Audio :", caption(180), kAlignRight},
    ControlDesign{"chkEnableSounds", CheckBox, "fraSoundsInner", "Enable Sounds for the Animations ", field(180), kPlain, {}, saveOnly(gblEnableSounds, 4)},
    ControlDesign{"lblSoundsTab(1)", Label, "fraSoundsInner",
                  "The widget plays a short sound when it is locked, when its functions are "
                  "switched on and when the one-page help opens.",
                  note(540, 2), kWordWrap},

    // Position.
    ControlDesign{"fraPosition", Frame, "", "Position", {kPageLeft, kPageTop, kPageWidth, kPositionHeight}},
    ControlDesign{"fraPositionInner", Frame, "fraPosition", "", inner(kPositionHeight)},
    ControlDesign{"lblPosition(1)", Label, "fraPositionInner", "Aspect Ratio Hidden Mode :", caption(180), kAlignRight},
    ControlDesign{"cmbAspectHidden", ComboBox, "fraPositionInner", "", field(180, 2400), kPlain, "lblPosition(1)", actsAtOnce(gblAspectHidden, 9)},
    ControlDesign{"lblPosition(6)", Label, "fraPositionInner",
                  "Tablets only. Hides the widget while the screen is in portrait, or while it is "
                  "in landscape. Choose none to see it in both.",
                  note(570, 2), kWordWrap},
    ControlDesign{"lblPosition(2)", Label, "fraPositionInner", "Widget Position by Percent:", caption(1230), kAlignRight},
    ControlDesign{"cmbWidgetPosition", ComboBox, "fraPositionInner", "", field(1230, 2400), kPlain, "lblPosition(2)", actsAtOnce(gblWidgetPosition, 9)},
    ControlDesign{"lblPosition(7)", Label, "fraPositionInner",
                  "Tablets only. Keeps the widget at the same place in proportion to the screen "
                  "when the screen turns; the two locks below are then disabled.",
                  note(1620, 2), kWordWrap},
    ControlDesign{"lblPosition(3)", Label, "fraPositionInner", "Widget Locked in Landscape:", caption(2280), kAlignRight},
    ControlDesign{"cmbWidgetLandscape", ComboBox, "fraPositionInner", "", field(2280, 2400), kPlain, "lblPosition(3)", saveOnly(gblWidgetLandscape, 11)},
    ControlDesign{"lblPosition(4)", Label, "fraPositionInner", "Landscape Left X pos :", caption(2730), kAlignRight},
    ControlDesign{"txtLandscapeHoffset", TextBox, "fraPositionInner", "", field(2730, 1200), kPlain, "lblPosition(4)", saveOnly(gblLandscapeHoffset, 12)},
    ControlDesign{"lblPosition(5)", Label, "fraPositionInner", "Landscape Top Y pos :", caption(3180), kAlignRight},
    ControlDesign{"txtLandscapeVoffset", TextBox, "fraPositionInner", "", field(3180, 1200), kPlain, "lblPosition(5)", saveOnly(gblLandscapeYoffset, 12)},
    ControlDesign{"lblPosition(8)", Label, "fraPositionInner", "Widget Locked in Portrait:", caption(3840), kAlignRight},
    ControlDesign{"cmbWidgetPortrait", ComboBox, "fraPositionInner", "", field(3840, 2400), kPlain, "lblPosition(8)", saveOnly(gblWidgetPortrait, 11)},
    ControlDesign{"lblPosition(9)", Label, "fraPositionInner", "Portrait Left X pos :", caption(4290), kAlignRight},
    ControlDesign{"txtPortraitHoffset", TextBox, "fraPositionInner", "", field(4290, 1200), kPlain, "lblPosition(9)", saveOnly(gblPortraitHoffset, 12)},
    ControlDesign{"lblPosition(10)", Label, "fraPositionInner", "Portrait Top Y pos :", caption(4740), kAlignRight},
    ControlDesign{"txtPortraitYoffset", TextBox, "fraPositionInner", "", field(4740, 1200), kPlain, "lblPosition(10)", saveOnly(gblPortraitYoffset, 12)},
    ControlDesign{"lblPosition(11)", Label, "fraPositionInner",
                  "A locked widget goes to these pixel positions while the screen is in that "
                  "orientation.",
                  note(5130, 2), kWordWrap},
    ControlDesign{"lblPosition(12)", Label, "fraPositionInner", "Locking :", caption(5790), kAlignRight},
    ControlDesign{"chkPreventDragging", CheckBox, "fraPositionInner", "Widget Position Locked. *", field(5790), kPlain, {}, actsAtOnce(gblPreventDragging, 14)},
    ControlDesign{"lblPosition(13)", Label, "fraPositionInner",
                  "Stops the widget from being dragged, and fills in its current position for "
                  "the screen's orientation.",
                  note(6150, 2), kWordWrap},

    // Development.
    ControlDesign{"fraDevelopment", Frame, "", "Development", {kPageLeft, kPageTop, kPageWidth, kDevelopmentHeight}},
    ControlDesign{"fraDevelopmentInner", Frame, "fraDevelopment", "", inner(kDevelopmentHeight)},
    ControlDesign{"lblDevelopmentTab(0)", Label, "fraDevelopmentInner", "Debug :", caption(180), kAlignRight},
    ControlDesign{"cmbDebug", ComboBox, "fraDevelopmentInner", "", field(180, 2400), kPlain, "lblDevelopmentTab(0)", actsAtOnce(gblDebug, 5)},
    ControlDesign{"lblDevelopmentTab(1)", Label, "fraDevelopmentInner",
                  "Turning on the debugging will provide extra information in the debug window.  *",
                  note(570, 2), kWordWrap},
    ControlDesign{"lblDevelopmentTab(2)", Label, "fraDevelopmentInner", "DblClick Command :", caption(1230), kAlignRight},
    ControlDesign{"txtDblClickCommand", TextBox, "fraDevelopmentInner", "", field(1230), kPlain, "lblDevelopmentTab(2)", saveOnly(gblDblClickCommand, 6)},
    ControlDesign{"lblDevelopmentTab(3)", Label, "fraDevelopmentInner",
                  "Default command to run when the stamp receives a double-click eg "
                  "%SystemRoot%/system32/ncpa.cpl",
                  note(1620, 2), kWordWrap},
    ControlDesign{"lblDevelopmentTab(4)", Label, "fraDevelopmentInner", "Open File :", caption(2280), kAlignRight},
    ControlDesign{"txtOpenFile", TextBox, "fraDevelopmentInner", "", field(2280, kFieldWidth - 570), kPlain, "lblDevelopmentTab(4)", saveOnly(gblOpenFile, 6)},
    ControlDesign{"btnOpenFile", CommandButton, "fraDevelopmentInner", "...", field(2280, 480, kFieldLeft + kFieldWidth - 480)},
    ControlDesign{"lblDevelopmentTab(5)", Label, "fraDevelopmentInner",
                  "Shift+double-clicking on the widget image will open this file. ", note(2670, 1),
                  kWordWrap},
    ControlDesign{"fraDefaultEditor", Frame, "fraDevelopmentInner", "", {0, 3210, kInnerWidth - 60, 1230}},
    ControlDesign{"lblDefaultEditor", Label, "fraDefaultEditor", "Default Editor :", caption(0), kAlignRight},
    ControlDesign{"txtDefaultEditor", TextBox, "fraDefaultEditor", "", field(0, kFieldWidth - 570), kPlain, "lblDefaultEditor", saveOnly(gblDefaultEditor, 6, kCopiedWhileEnabled)},
    ControlDesign{"btnDefaultEditor", CommandButton, "fraDefaultEditor", "...", field(0, 480, kFieldLeft + kFieldWidth - 480)},
    ControlDesign{"lblDevelopmentNote", Label, "fraDefaultEditor",
                  "For development only: the project file that the menu's edit entry opens. It "
                  "works only when the program's source is unpacked on this computer and debug "
                  "is on.",
                  note(390, 3), kWordWrap},
    ControlDesign{"lblGitHub", Label, "fraDevelopmentInner",
                  "The source code of this program is on GitHub: double-click here to visit it.",
                  note(4620, 2), kWordWrap},

    // Window.
    ControlDesign{"fraWindow", Frame, "", "Window", {kPageLeft, kPageTop, kPageWidth, kWindowHeight}},
    ControlDesign{"fraWindowInner", Frame, "fraWindow", "", inner(kWindowHeight)},
    ControlDesign{"lblWindowTab(0)", Label, "fraWindowInner", "Window Level :", caption(180), kAlignRight},
    ControlDesign{"cmbWindowLevel", ComboBox, "fraWindowInner", "", field(180, 3300), kPlain, "lblWindowTab(0)", saveOnly(gblWindowLevel, 13)},
    ControlDesign{"lblWindowTab(1)", Label, "fraWindowInner",
                  "Keeps the widget below all other windows, among them, or on top of them. "
                  "Takes effect on Save.",
                  note(570, 2), kWordWrap},
    ControlDesign{"lblWindowTab(2)", Label, "fraWindowInner", "Mouse :", caption(1230), kAlignRight},
    ControlDesign{"chkIgnoreMouse", CheckBox, "fraWindowInner", "Ignore Mouse *", field(1230), kPlain, {}, actsAtOnce(gblIgnoreMouse, 14)},
    ControlDesign{"lblWindowTab(3)", Label, "fraWindowInner",
                  "Checking this box causes the program to ignore all mouse events except right "
                  "click menu interactions.",
                  note(1590, 2), kWordWrap},
    ControlDesign{"lblWindowTab(4)", Label, "fraWindowInner", "Opacity:", caption(2250), kAlignRight},
    ControlDesign{"sliOpacity", Slider, "fraWindowInner", "", {kFieldLeft, 2220, kFieldWidth, 390}, kPlain, "lblWindowTab(4)", actsAtOnce(gblOpacity, 15)},
    ControlDesign{"lblWindowTab(5)", Label, "fraWindowInner", "20%", {kFieldLeft - 120, 2610, 600, kLineHeight}},
    ControlDesign{"lblWindowTab(6)", Label, "fraWindowInner", "100%", {kFieldLeft + kFieldWidth - 480, 2610, 600, kLineHeight}, kAlignRight},
    ControlDesign{"lblWindowTab(7)", Label, "fraWindowInner", "Set the program transparency level. *",
                  note(2880, 1), kWordWrap},
    ControlDesign{"fraHiding", Frame, "fraWindowInner", "", {0, 3510, kInnerWidth - 60, 1260}},
    ControlDesign{"lblWindowTab(8)", Label, "fraHiding", "Hiding :", caption(120), kAlignRight},
    ControlDesign{"chkWidgetHidden", CheckBox, "fraHiding", "Hiding Widget *", field(120, 2400), kPlain, {}, actsAtOnce(gblWidgetHidden, 16)},
    ControlDesign{"cmbHidingTime", ComboBox, "fraHiding", "", field(120, 2100, kFieldLeft + 2520), kPlain, "lblWindowTab(9)", saveOnly(gblHidingTime, 17)},
    ControlDesign{"lblWindowTab(9)", Label, "fraHiding",
                  "Hides the widget at once for the time chosen beside it; it comes back by "
                  "itself.",
                  note(510, 2), kWordWrap},

    // About.
    ControlDesign{"fraAbout", Frame, "", "About", {kPageLeft, kPageTop, kPageWidth, kAboutHeight}},
    ControlDesign{"lblAboutTab(0)", Label, "fraAbout", "Version", {240, 360, 1800, kLineHeight}},
    ControlDesign{"lblMajorVersion", Label, "fraAbout", "0", {2040, 360, 240, kLineHeight}, kAlignRight},
    ControlDesign{"lblDotDot", Label, "fraAbout", ".        .", {2310, 360, 600, kLineHeight}},
    ControlDesign{"lblMinorVersion", Label, "fraAbout", "0", {2390, 360, 240, kLineHeight}, kAlignCentre},
    ControlDesign{"lblRevisionNum", Label, "fraAbout", "0", {2805, 360, 300, kLineHeight}},
    ControlDesign{"lblAboutTab(1)", Label, "fraAbout", "Target", {240, 720, 1800, kLineHeight}},
    ControlDesign{"lblAboutTab(2)", Label, "fraAbout", kTargetSystems, {2040, 720, 5400, kLineHeight}},
    ControlDesign{"lblAboutTab(3)", Label, "fraAbout", kTargetMachine, {2040, 960, 5400, kLineHeight}},
    ControlDesign{"lblAboutTab(4)", Label, "fraAbout", "Originator", {240, 1320, 1800, kLineHeight}},
    ControlDesign{"lblAboutTab(5)", Label, "fraAbout", "Ada Lindqvist 2025", {2040, 1320, 5400, kLineHeight}},
    ControlDesign{"lblAboutTab(6)", Label, "fraAbout", "Current Developer", {240, 1620, 1800, kLineHeight}},
    ControlDesign{"lblAboutTab(7)", Label, "fraAbout", "The Orvo team 2026", {2040, 1620, 5400, kLineHeight}},
    ControlDesign{"txtAboutText", MultiLineText, "fraAbout", "", {240, 2040, 8100, 5400}, kReadOnly, "lblAbout"},
    ControlDesign{"fraScrollbarCover", Frame, "fraAbout", "", {7980, 2040, kScrollbarCoverWidth, 5400}},
    ControlDesign{"btnAboutDebugInfo", CommandButton, "fraAbout", "Debug &Info.", {240, 7740, 1620, 390}},
    ControlDesign{"btnFacebook", CommandButton, "fraAbout", "&Facebook", {1980, 7740, 1620, 390}},
    ControlDesign{"btnUpdate", CommandButton, "fraAbout", "&Update", {3720, 7740, 1620, 390}},
    ControlDesign{"btnDonate", CommandButton, "fraAbout", "&Donate", {5460, 7740, 1620, 390}},

    // The button row.
    ControlDesign{"btnHelp", CommandButton, "", "Help", {240, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}},
    ControlDesign{"lblAsterix", Label, "", "All controls marked with a * take effect immediately.",
                  {1680, kButtonRowTop, 4200, kCommandButtonHeight}, kAlignCentre},
    ControlDesign{"chkEnableResizing", CheckBox, "", "Enable Corner Resize",
                  {1800, kButtonRowTop, 3900, kCommandButtonHeight}, kHidden},
    ControlDesign{"btnSave", CommandButton, "", "&Save", {5980, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}},
    ControlDesign{"btnCancel", CommandButton, "", "&Close", {7350, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}},
};

constexpr ListItem kUpDown[] = {{"up", 0}, {"down", 1}};
constexpr ListItem kAspects[] = {{"none", 0}, {"portrait", 1}, {"landscape", 2}};
constexpr ListItem kDisabledEnabled[] = {{"disabled", 0}, {"enabled", 1}};
constexpr ListItem kDebug[] = {{"Debug OFF", 0}, {"Debug ON", 1}};
// Inserted at the top one after the other, so the list reads the other way round.
constexpr ListItem kWindowLevels[] = {{"Keep on top of other windows", std::nullopt},
                                      {"Normal", std::nullopt},
                                      {"Keep below all other windows", std::nullopt}};
constexpr ListItem kHidingTimes[] = {{"1 minute", 1},   {"5 minutes", 5},  {"10 minutes", 10},
                                     {"20 minutes", 20}, {"30 minutes", 30}, {"I hour", 60}};

constexpr std::array kLists = {
    ListDesign{"cmbScrollWheelDirection", kUpDown},
    ListDesign{"cmbAspectHidden", kAspects},
    ListDesign{"cmbWidgetPosition", kDisabledEnabled},
    ListDesign{"cmbWidgetLandscape", kDisabledEnabled},
    ListDesign{"cmbWidgetPortrait", kDisabledEnabled},
    ListDesign{"cmbDebug", kDebug},
    ListDesign{"cmbWindowLevel", kWindowLevels, true},
    ListDesign{"cmbHidingTime", kHidingTimes},
};

constexpr std::array kSliders = {
    SliderDesign{"sliGaugeSize", 5, 220, 100, 6},
    SliderDesign{"sliOpacity", 20, 100, 100, 6},
};
// clang-format on

}  // namespace

std::span<const TabDesign> prefsTabs() {
    return kTabs;
}

std::span<const ControlDesign> prefsControls() {
    static const std::vector<ControlDesign> controls = [] {
        std::vector<ControlDesign> all;
        // Each tab's button: a frame with its picture, its pressed picture and its caption.
        for (const TabDesign& tab : kTabs) {
            all.push_back({tab.buttonFrame,
                           Frame,
                           "",
                           "",
                           {tab.left, kTabButtonTop, tab.width, kTabButtonHeight}});
            all.push_back(
                {tab.normalPicture, Image, tab.buttonFrame, tab.caption, tabPicture(tab.width)});
            all.push_back({tab.clickedPicture, Image, tab.buttonFrame, tab.caption,
                           tabPicture(tab.width), kHidden});
            all.push_back({tab.captionLabel, Label, tab.buttonFrame, tab.caption,
                           tabCaption(tab.width), kAlignCentre});
        }
        all.insert(all.end(), kPageControls.begin(), kPageControls.end());
        return all;
    }();
    return controls;
}

std::span<const ListDesign> prefsLists() {
    return kLists;
}

std::span<const SliderDesign> prefsSliders() {
    return kSliders;
}

std::vector<const ControlDesign*> boundControls() {
    std::vector<const ControlDesign*> bound;
    for (const ControlDesign& control : prefsControls())
        if (control.binding.setting) bound.push_back(&control);
    return bound;
}

const TabDesign* tabByKey(std::string_view key) {
    const auto it = std::find_if(kTabs.begin(), kTabs.end(),
                                 [&](const TabDesign& tab) { return tab.key == key; });
    return it == kTabs.end() ? nullptr : &*it;
}

const ControlDesign* controlDesign(std::string_view name) {
    const std::span<const ControlDesign> controls = prefsControls();
    const auto it =
        std::find_if(controls.begin(), controls.end(),
                     [&](const ControlDesign& control) { return control.name == name; });
    return it == controls.end() ? nullptr : &*it;
}

}  // namespace orvo
