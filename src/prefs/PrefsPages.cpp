// The controls of the preferences window's pages and of its button row: each row
// with its design, the setting it edits, its hover text, its balloon and what the
// mouse does over it.
#include <array>

#include "prefs/PrefsBalloons.h"
#include "prefs/PrefsGrid.h"
#include "prefs/PrefsListItems.h"
#include "settings/SettingsRecord.h"

namespace orvo::design {

namespace {

using enum ControlKind;

// The systems this build runs on, for the About page.
#ifdef _WIN32
constexpr const char* kTargetSystems = "Windows 10 && 11";
#else
// On Windows the string holds "&&" so that the label shows a single "&". lblAboutTab(2) is a plain
// label at left 240, so it is neither a row caption nor a note, and the help page covers the
// systems only in its fixed About sentence.
constexpr const char* kTargetSystems = "Linux (X11, Wayland through XWayland)";
#endif
// This sits outside the #ifdef, so every build shows the same text. It appears in lblAboutTab(3),
// in the column of lblAboutTab(2) but on the next line (top 960 against 720).
constexpr const char* kTargetMachine = "64-bit (x86-64)";

// The Position page's places are typed only while the widget is not placed by percent;
// the default editor is chosen only while debugging (the box shows an example path
// otherwise).
constexpr Dependence kOffWhileByPercent{"cmbWidgetPosition", 0};
// This differs from kOffWhileByPercent only in its trailing true. It is used by the two lock
// combos, cmbWidgetLandscape and cmbWidgetPortrait, while the four offset text boxes use the plain
// form. Item 0 of cmbWidgetPosition is "disabled" in kDisabledEnabled, the list that combo is
// given.
constexpr Dependence kOffWhileByPercentFirstItem{"cmbWidgetPosition", 0, {}, true};
// Item 1 of kDebug is "Debug ON". lblDefaultEditor, btnDefaultEditor and lblDevelopmentNote follow
// this one.
constexpr Dependence kOnWhileDebugging{"cmbDebug", 1};
// Only txtDefaultEditor uses this form with the example path. That box is also the only one saved
// with kCopiedWhileEnabled, while its label, button and note in fraDefaultEditor use
// kOnWhileDebugging.
constexpr Dependence kOnWhileDebuggingExample{"cmbDebug", 1, "e.g. ~/src/orvo/CMakeLists.txt"};

// The table keeps one control to a row.
// clang-format off
constexpr std::array kPageControls = {
    // General.
    ControlDesign{"fraGeneral", Frame, "", "General", {kPageLeft, kPageTop, kPageWidth, kGeneralHeight}}
        .withBalloon(kGeneralBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraGeneralInner", Frame, "fraGeneral", "", inner(kGeneralHeight)}
        .withBalloon(kGeneralBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblGeneral(1)", Label, "fraGeneralInner", "Auto Start :", caption(180), kAlignRight},
    ControlDesign{"chkGenStartup", CheckBox, "fraGeneralInner", "Run this widget at Windows Startup *", field(180), kPlain, {}, saveOnly(gblStartup, 1)}
        .tip("Check this box to enable the automatic start of the program when Windows "
          "is started."),
    ControlDesign{"lblGeneral(2)", Label, "fraGeneralInner",
                  "When checked, the widget starts by itself each time you log in.",
                  note(540, 2), kWordWrap},
    ControlDesign{"lblGeneral(3)", Label, "fraGeneralInner", "Functions :", caption(1260), kAlignRight},
    ControlDesign{"chkGaugeFunctions", CheckBox, "fraGeneralInner", "Double Click Enabled *", field(1260), kPlain, {}, saveOnly(gblGaugeFunctions, 1)}
        .tip("When checked this box enables any functionality. Any adjustment takes place "
          "instantly. "),
    ControlDesign{"lblGeneral(4)", Label, "fraGeneralInner",
                  "When checked, a double-click on the planet runs the command set on the "
                  "Development tab, and Shift then double-click opens its file.",
                  note(1620, 2), kWordWrap},

    // Configuration.
    ControlDesign{"fraConfig", Frame, "", "Configuration", {kPageLeft, kPageTop, kPageWidth, kConfigHeight}}
        .withBalloon(kConfigBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraConfigInner", Frame, "fraConfig", "", inner(kConfigHeight)}
        .withBalloon(kConfigBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblConfigurationTab(0)", Label, "fraConfigInner", "Gauge Size :", caption(150), kAlignRight},
    ControlDesign{"sliGaugeSize", Slider, "fraConfigInner", "", {kFieldLeft, 120, kFieldWidth, 390}, kPlain, "lblConfigurationTab(0)", actsAtOnce(gblGaugeSize, 2)}.ranging(5, 220, 100, 6)
        .tip("Adjust to a percentage of the original size. Any adjustment in size takes "
          "place instantly (you can also use Ctrl+Mousewheel hovering over the planet "
          "itself)."),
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
    ControlDesign{"cmbScrollWheelDirection", ComboBox, "fraConfigInner", "", field(1440, 2400), kPlain, "lblConfigurationTab(2)", actsAtOnce(gblScrollWheelDirection, 3)}.listOf(kUpDown)
        .tip("To change the direction of the mouse scroll wheel when resiziing the planet "
          "gauge."),
    ControlDesign{"lblConfigurationTab(3)", Label, "fraConfigInner",
                  "The scroll-wheel resizing direction can be determined here. The direction "
                  "chosen causes the image to grow. *",
                  note(1830, 2), kWordWrap},
    ControlDesign{"lblConfigurationTab(4)", Label, "fraConfigInner", "Tooltips :", caption(2520), kAlignRight},
    ControlDesign{"chkEnableTooltips", CheckBox, "fraConfigInner", "Enable Tooltips on all Controls", field(2520), kPlain, {}, saveOnly(gblEnableTooltips, 4)}
        .tip("Check the box to enable tooltips for all controls on the main program"),
    ControlDesign{"chkEnableBalloonTooltips", CheckBox, "fraConfigInner", "Enable Balloon Tooltips on all Controls *", field(2880), kPlain, {}, actsAtOnce(gblEnableBalloonTooltips, 4)}
        .tip("Check the box to enable larger balloon tooltips for all controls on the main "
          "program"),
    ControlDesign{"lblConfigurationTab(5)", Label, "fraConfigInner", "Taskbar :", caption(3420), kAlignRight},
    ControlDesign{"chkShowTaskbar", CheckBox, "fraConfigInner", "Show Widget in Taskbar", field(3420), kPlain, {}, actsAtOnce(gblShowTaskbar, 4)}
        .tip("Check the box to show the widget in the taskbar"),
    ControlDesign{"lblConfigurationTab(6)", Label, "fraConfigInner",
                  "Gives the widget a button in the taskbar, where the desktop has one. Takes "
                  "effect on Save.",
                  note(3780, 2), kWordWrap},

    // Fonts.
    ControlDesign{"fraFonts", Frame, "", "Fonts", {kPageLeft, kPageTop, kPageWidth, kFontsHeight}}
        .withBalloon(kFontsBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraFontsInner", Frame, "fraFonts", "", inner(kFontsHeight)}
        .withBalloon(kFontsBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblFontsTab(0)", Label, "fraFontsInner", "Config Window Font:", caption(180), kAlignRight}
        .tip(kFontAdvice),
    ControlDesign{"txtPrefsFont", TextBox, "fraFontsInner", "", field(180, 3900), kReadOnly, "lblFontsTab(0)", saveOnly(gblPrefsFont, 8)}
        .tip("Disabled for manual input. Choose a font via the font selector to be used "
          "only for this preferences window"),
    ControlDesign{"btnPrefsFont", CommandButton, "fraFontsInner", "Font", field(180, 1080, kFieldLeft + 4020)}
        .tip("The Font Selector."),
    ControlDesign{"lblFontsTab(1)", Label, "fraFontsInner", "Font Size :", caption(660), kAlignRight}
        .tip(kFontAdvice),
    ControlDesign{"txtPrefsFontSize", TextBox, "fraFontsInner", "", field(660, 900), kReadOnly, "lblFontsTab(1)", shows(gblPrefsFontSize, 8)}
        .tip(kFontSizeAdvice),
    ControlDesign{"lblCurrentFontsTab", Label, "fraFontsInner", "Resized Font :", field(660, 1800, kFieldLeft + 1200), kAlignRight | kHidden}
        .tip(kCurrentSize),
    ControlDesign{"txtPrefsFontCurrentSize", TextBox, "fraFontsInner", "", field(660, 900, kFieldLeft + 3120), kReadOnly | kHidden, "lblCurrentFontsTab"}
        .tip(kCurrentSize)
        .withBalloon(kCurrentFontSizeBalloon)
        .onMouse(false, MoveAction::Balloon, false),
    ControlDesign{"lblFontsTab(2)", Label, "fraFontsInner",
                  "Choose the font of this preferences window with the Font button. The widget "
                  "itself shows no text, so the font is used here only.",
                  note(1140, 2), kWordWrap}
        .tip(kFontAdvice),
    ControlDesign{"lblFontsTab(6)", Label, "fraFontsInner",
                  "We suggest a small, clear font of 8 or 9 points.", note(1800, 1), kWordWrap}
        .tip(kFontAdvice),
    ControlDesign{"lblFontsTab(7)", Label, "fraFontsInner",
                  "Pick a size at which every caption fits its box: the window keeps its layout "
                  "whatever the font.",
                  note(2160, 2), kWordWrap}
        .tip(kFontSizeAdvice),

    // Sounds.
    ControlDesign{"fraSounds", Frame, "", "Sounds", {kPageLeft, kPageTop, kPageWidth, kSoundsHeight}}
        .withBalloon(kSoundsBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraSoundsInner", Frame, "fraSounds", "", inner(kSoundsHeight)}
        .withBalloon(kSoundsBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblSoundsTab(0)", Label, "fraSoundsInner", "Audio :", caption(180), kAlignRight},
    ControlDesign{"chkEnableSounds", CheckBox, "fraSoundsInner", "Enable Sounds for the Animations ", field(180), kPlain, {}, saveOnly(gblEnableSounds, 4)}
        .tip("Check this box to enable or disable all of the sounds used during any "
          "animation on the main screen."),
    ControlDesign{"lblSoundsTab(1)", Label, "fraSoundsInner",
                  "The widget plays a short sound when it is locked, when its functions are "
                  "switched on and when the one-page help opens.",
                  note(540, 2), kWordWrap},

    // Position.
    ControlDesign{"fraPosition", Frame, "", "Position", {kPageLeft, kPageTop, kPageWidth, kPositionHeight}}
        .withBalloon(kPositionBalloon)
        .onMouse(false, MoveAction::Balloon),
    ControlDesign{"fraPositionInner", Frame, "fraPosition", "", inner(kPositionHeight)}
        .withBalloon(kPositionInnerBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblPosition(1)", Label, "fraPositionInner", "Aspect Ratio Hidden Mode :", caption(180), kAlignRight},
    ControlDesign{"cmbAspectHidden", ComboBox, "fraPositionInner", "", field(180, 2400), kPlain, "lblPosition(1)", actsAtOnce(gblAspectHidden, 9)}.listOf(kAspects)
        .tip(" Here you can choose whether the widget is hidden by default in either "
          "landscape or portrait mode or not at all. This allows you to have certain "
          "widgets that do not obscure the screen in one mode or another. If you "
          "accidentally set it so you can't find it on screen then change the setting "
          "here to none."),
    ControlDesign{"lblPosition(6)", Label, "fraPositionInner",
                  "Tablets only. Hides the widget while the screen is in portrait, or while it is "
                  "in landscape. Choose none to see it in both.",
                  note(570, 2), kWordWrap}
        .tip("Tablets only. Don't fiddle with this unless you really know what you are "
          "doing. Here you can choose whether this planet widget is hidden by default "
          "in either landscape or portrait mode or not at all. This option allows you "
          "to have certain widgets that do not obscure the screen in either landscape "
          "or portrait. If you accidentally set it so you can't find your widget on "
          "screen then change the setting here to NONE."),
    ControlDesign{"lblPosition(2)", Label, "fraPositionInner", "Widget Position by Percent:", caption(1230), kAlignRight},
    ControlDesign{"cmbWidgetPosition", ComboBox, "fraPositionInner", "", field(1230, 2400), kPlain, "lblPosition(2)", actsAtOnce(gblWidgetPosition, 9)}.listOf(kDisabledEnabled)
        .tip("Tablets only. The widget can be positioned proportionally when switching "
          "between portrait/landscape. If you want to enable this, disable the options "
          "below."),
    ControlDesign{"lblPosition(7)", Label, "fraPositionInner",
                  "Tablets only. Keeps the widget at the same place in proportion to the screen "
                  "when the screen turns; the two locks below are then disabled.",
                  note(1620, 2), kWordWrap},
    ControlDesign{"lblPosition(3)", Label, "fraPositionInner", "Widget Locked in Landscape:", caption(2280), kAlignRight},
    ControlDesign{"cmbWidgetLandscape", ComboBox, "fraPositionInner", "", field(2280, 2400), kPlain, "lblPosition(3)", saveOnly(gblWidgetLandscape, 11)}.listOf(kDisabledEnabled).follows(kOffWhileByPercentFirstItem)
        .tip("The widget can be locked into landscape mode, it ensures that the widget "
          "always appears where you want it to. Using the fields below, you can assign "
          "a default x/y position for Landscape mode. "),
    ControlDesign{"lblPosition(4)", Label, "fraPositionInner", "Landscape Left X pos :", caption(2730), kAlignRight},
    ControlDesign{"txtLandscapeHoffset", TextBox, "fraPositionInner", "", field(2730, 1200), kPlain, "lblPosition(4)", saveOnly(gblLandscapeHoffset, 12)}.follows(kOffWhileByPercent)
        .tip("Field to hold the horizontal offset for the widget position in landscape "
          "mode."),
    ControlDesign{"lblPosition(5)", Label, "fraPositionInner", "Landscape Top Y pos :", caption(3180), kAlignRight},
    ControlDesign{"txtLandscapeVoffset", TextBox, "fraPositionInner", "", field(3180, 1200), kPlain, "lblPosition(5)", saveOnly(gblLandscapeYoffset, 12)}.follows(kOffWhileByPercent)
        .tip("Field to hold the vertical offset for the widget position in landscape "
          "mode."),
    ControlDesign{"lblPosition(8)", Label, "fraPositionInner", "Widget Locked in Portrait:", caption(3840), kAlignRight},
    ControlDesign{"cmbWidgetPortrait", ComboBox, "fraPositionInner", "", field(3840, 2400), kPlain, "lblPosition(8)", saveOnly(gblWidgetPortrait, 11)}.listOf(kDisabledEnabled).follows(kOffWhileByPercentFirstItem)
        .tip("The widget can be locked into portrait mode, it ensures that the widget "
          "always appears where you want it to. Using the fields below, you can assign "
          "a default x/y position for portrait mode. "),
    ControlDesign{"lblPosition(9)", Label, "fraPositionInner", "Portrait Left X pos :", caption(4290), kAlignRight},
    ControlDesign{"txtPortraitHoffset", TextBox, "fraPositionInner", "", field(4290, 1200), kPlain, "lblPosition(9)", saveOnly(gblPortraitHoffset, 12)}.follows(kOffWhileByPercent)
        .tip("Field to hold the horizontal offset for the widget position in portrait "
          "mode."),
    ControlDesign{"lblPosition(10)", Label, "fraPositionInner", "Portrait Top Y pos :", caption(4740), kAlignRight},
    ControlDesign{"txtPortraitYoffset", TextBox, "fraPositionInner", "", field(4740, 1200), kPlain, "lblPosition(10)", saveOnly(gblPortraitYoffset, 12)}.follows(kOffWhileByPercent)
        .tip("Field to hold the vertical offset for the widget position in portrait mode."),
    ControlDesign{"lblPosition(11)", Label, "fraPositionInner",
                  "A locked widget goes to these pixel positions while the screen is in that "
                  "orientation.",
                  note(5130, 2), kWordWrap},
    ControlDesign{"lblPosition(12)", Label, "fraPositionInner", "Locking :", caption(5790), kAlignRight},
    ControlDesign{"chkPreventDragging", CheckBox, "fraPositionInner", "Widget Position Locked. *", field(5790), kPlain, {}, actsAtOnce(gblPreventDragging, 14)}
        .tip("Checking this box turns off the ability to drag the program with the mouse. "
          "The locking in position effect takes place instantly."),
    ControlDesign{"lblPosition(13)", Label, "fraPositionInner",
                  "Stops the widget from being dragged, and fills in its current position for "
                  "the screen's orientation.",
                  note(6150, 2), kWordWrap},

    // Development.
    ControlDesign{"fraDevelopment", Frame, "", "Development", {kPageLeft, kPageTop, kPageWidth, kDevelopmentHeight}}
        .withBalloon(kDevelopmentBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraDevelopmentInner", Frame, "fraDevelopment", "", inner(kDevelopmentHeight)}
        .withBalloon(kDevelopmentBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblDevelopmentTab(0)", Label, "fraDevelopmentInner", "Debug :", caption(180), kAlignRight},
    ControlDesign{"cmbDebug", ComboBox, "fraDevelopmentInner", "", field(180, 2400), kPlain, "lblDevelopmentTab(0)", actsAtOnce(gblDebug, 5)}.listOf(kDebug)
        .tip("Choose to set debug mode."),
    ControlDesign{"lblDevelopmentTab(1)", Label, "fraDevelopmentInner",
                  "Turning on the debugging will provide extra information in the debug window.  *",
                  note(570, 2), kWordWrap},
    ControlDesign{"lblDevelopmentTab(2)", Label, "fraDevelopmentInner", "DblClick Command :", caption(1230), kAlignRight},
    ControlDesign{"txtDblClickCommand", TextBox, "fraDevelopmentInner", "", field(1230), kPlain, "lblDevelopmentTab(2)", saveOnly(gblDblClickCommand, 6)}
        .tip("Enter a Windows command for the gauge to operate when double-clicked."),
    ControlDesign{"lblDevelopmentTab(3)", Label, "fraDevelopmentInner",
                  "Default command to run when the stamp receives a double-click eg "
                  "%SystemRoot%/system32/ncpa.cpl",
                  note(1620, 2), kWordWrap},
    ControlDesign{"lblDevelopmentTab(4)", Label, "fraDevelopmentInner", "Open File :", caption(2280), kAlignRight},
    ControlDesign{"txtOpenFile", TextBox, "fraDevelopmentInner", "", field(2280, kFieldWidth - 570), kPlain, "lblDevelopmentTab(4)", saveOnly(gblOpenFile, 6)}
        .tip("Enter a particular file for the gauge to run or open when double-clicked."),
    ControlDesign{"btnOpenFile", CommandButton, "fraDevelopmentInner", "...", field(2280, 480, kFieldLeft + kFieldWidth - 480)}
        .tip("Click to select a particular file for the gauge to run or open when "
          "double-clicked."),
    ControlDesign{"lblDevelopmentTab(5)", Label, "fraDevelopmentInner",
                  "Shift+double-clicking on the widget image will open this file. ", note(2670, 1),
                  kWordWrap},
    ControlDesign{"fraDefaultEditor", Frame, "fraDevelopmentInner", "", {0, 3210, kInnerWidth - 60, 1230}}
        .onMouse(false, MoveAction::ButtonTextColour),
    ControlDesign{"lblDefaultEditor", Label, "fraDefaultEditor", "Default Editor :", caption(0), kAlignRight}.follows(kOnWhileDebugging),
    ControlDesign{"txtDefaultEditor", TextBox, "fraDefaultEditor", "", field(0, kFieldWidth - 570), kPlain, "lblDefaultEditor", saveOnly(gblDefaultEditor, 6, kCopiedWhileEnabled)}.follows(kOnWhileDebuggingExample),
    ControlDesign{"btnDefaultEditor", CommandButton, "fraDefaultEditor", "...", field(0, 480, kFieldLeft + kFieldWidth - 480)}.follows(kOnWhileDebugging)
        .tip("Click to select the program's source project file, so that you can edit the "
          "program. You will need access to its source code."),
    ControlDesign{"lblDevelopmentNote", Label, "fraDefaultEditor",
                  "For development only: the project file that the menu's edit entry opens. It "
                  "works only when the program's source is unpacked on this computer and debug "
                  "is on.",
                  note(390, 3), kWordWrap}.follows(kOnWhileDebugging),
    ControlDesign{"lblGitHub", Label, "fraDevelopmentInner",
                  "The source code of this program is on GitHub: double-click here to visit it.",
                  note(4620, 2), kWordWrap}
        .onMouse(false, MoveAction::HighlightColour),

    // Window.
    ControlDesign{"fraWindow", Frame, "", "Window", {kPageLeft, kPageTop, kPageWidth, kWindowHeight}}
        .withBalloon(kWindowBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"fraWindowInner", Frame, "fraWindow", "", inner(kWindowHeight)}
        .withBalloon(kWindowBalloon)
        .onMouse(true, MoveAction::Balloon),
    ControlDesign{"lblWindowTab(0)", Label, "fraWindowInner", "Window Level :", caption(180), kAlignRight},
    ControlDesign{"cmbWindowLevel", ComboBox, "fraWindowInner", "", field(180, 3300), kPlain, "lblWindowTab(0)", saveOnly(gblWindowLevel, 13)}.listOf(kWindowLevels, true)
        .tip("You can determine the window position here. Set to bottom to keep the "
          "widget below other windows."),
    ControlDesign{"lblWindowTab(1)", Label, "fraWindowInner",
                  "Keeps the widget below all other windows, among them, or on top of them. "
                  "Takes effect on Save.",
                  note(570, 2), kWordWrap},
    ControlDesign{"lblWindowTab(2)", Label, "fraWindowInner", "Mouse :", caption(1230), kAlignRight},
    ControlDesign{"chkIgnoreMouse", CheckBox, "fraWindowInner", "Ignore Mouse *", field(1230), kPlain, {}, actsAtOnce(gblIgnoreMouse, 14)}
        .tip("Checking this box causes the program to ignore all mouse events."),
    ControlDesign{"lblWindowTab(3)", Label, "fraWindowInner",
                  "Checking this box causes the program to ignore all mouse events except right "
                  "click menu interactions.",
                  note(1590, 2), kWordWrap},
    ControlDesign{"lblWindowTab(4)", Label, "fraWindowInner", "Opacity:", caption(2250), kAlignRight},
    ControlDesign{"sliOpacity", Slider, "fraWindowInner", "", {kFieldLeft, 2220, kFieldWidth, 390}, kPlain, "lblWindowTab(4)", actsAtOnce(gblOpacity, 15, kReleaseIsAClick)}.ranging(20, 100, 100, 6)
        .tip("Set the transparency of the program. Any change in opacity takes place "
          "instantly."),
    ControlDesign{"lblWindowTab(5)", Label, "fraWindowInner", "20%", {kFieldLeft - 120, 2610, 600, kLineHeight}},
    ControlDesign{"lblWindowTab(6)", Label, "fraWindowInner", "100%", {kFieldLeft + kFieldWidth - 480, 2610, 600, kLineHeight}, kAlignRight},
    ControlDesign{"lblWindowTab(7)", Label, "fraWindowInner", "Set the program transparency level. *",
                  note(2880, 1), kWordWrap},
    ControlDesign{"fraHiding", Frame, "fraWindowInner", "", {0, 3510, kInnerWidth - 60, 1260}},
    ControlDesign{"lblWindowTab(8)", Label, "fraHiding", "Hiding :", caption(120), kAlignRight},
    ControlDesign{"chkWidgetHidden", CheckBox, "fraHiding", "Hiding Widget *", field(120, 2400), kPlain, {}, actsAtOnce(gblWidgetHidden, 16)},
    ControlDesign{"cmbHidingTime", ComboBox, "fraHiding", "", field(120, 2100, kFieldLeft + 2520), kPlain, "lblWindowTab(9)", saveOnly(gblHidingTime, 17)}.listOf(kHidingTimes)
        .tip("."),
    ControlDesign{"lblWindowTab(9)", Label, "fraHiding",
                  "Hides the widget at once for the time chosen beside it; it comes back by "
                  "itself.",
                  note(510, 2), kWordWrap},

    // About.
    ControlDesign{"fraAbout", Frame, "", "About", {kPageLeft, kPageTop, kPageWidth, kAboutHeight}}.covering("fraScrollbarCover")
        .withBalloon(kAboutBalloon)
        .onMouse(true, MoveAction::BalloonAndShowCover),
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
    ControlDesign{"txtAboutText", MultiLineText, "fraAbout", "", {240, 2040, 8100, 5400}, kReadOnly, "lblAbout"}.covering("fraScrollbarCover")
        .onMouse(true, MoveAction::HideCover),
    ControlDesign{"fraScrollbarCover", Frame, "fraAbout", "", {7980, 2040, kScrollbarCoverWidth, 5400}}.covering("fraScrollbarCover")
        .onMouse(false, MoveAction::HideCover),
    ControlDesign{"btnAboutDebugInfo", CommandButton, "fraAbout", "Debug &Info.", {240, 7740, 1620, 390}}
        .tip("This gives access to the debugging tool"),
    ControlDesign{"btnFacebook", CommandButton, "fraAbout", "&Facebook", {1980, 7740, 1620, 390}}
        .tip("This button opens the page where the users of this widget meet and chat."),
    ControlDesign{"btnUpdate", CommandButton, "fraAbout", "&Update", {3720, 7740, 1620, 390}}
        .tip("Here you can visit the update location where you can download new versions "
          "of the programs."),
    ControlDesign{"btnDonate", CommandButton, "fraAbout", "&Donate", {5460, 7740, 1620, 390}}
        .tip("Buy me a Kofi! This button opens a browser window and connects to Kofi "
          "donation page"),

    // The button row.
    ControlDesign{"btnHelp", CommandButton, "", "Help", {240, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}}.inButtonRow(RowShown::Always, RowSide::Left)
        .tip("Open the help utility"),
    ControlDesign{"lblAsterix", Label, "", "All controls marked with a * take effect immediately.",
                  {1680, kButtonRowTop, 4200, kCommandButtonHeight}, kAlignCentre}.inButtonRow(RowShown::OffAbout),
    ControlDesign{"chkEnableResizing", CheckBox, "", "Enable Corner Resize",
                  {1800, kButtonRowTop, 3900, kCommandButtonHeight}, kHidden}.inButtonRow(RowShown::OnAbout)
        .tip("Provides an alternative method of supporting high DPI screens.")
        .withBalloon(kResizingBalloon)
        .onMouse(false, MoveAction::Balloon, false),
    ControlDesign{"btnSave", CommandButton, "", "&Save", {5980, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}}.inButtonRow(RowShown::Always, RowSide::Right)
        .tip("Save the changes you have made to the preferences"),
    ControlDesign{"btnCancel", CommandButton, "", "&Close", {7350, kButtonRowTop, kCommandButtonWidth, kCommandButtonHeight}}.inButtonRow(RowShown::Always, RowSide::Right)
        .tip("Close the utility"),
};
// clang-format on

}  // namespace

// The span views the static constexpr array, so it stays valid for the whole run and keeps the
// table's order. That order matters: each frame comes before its inner frame, and each
// right-aligned caption comes before the fields and word-wrapped notes of its row. The About
// buttons and the button-row entries come last.
std::span<const ControlDesign> pageControls() {
    return kPageControls;
}

}  // namespace orvo::design
