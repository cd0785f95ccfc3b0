#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// How a key is treated when the settings file is read at start.
enum class AtStart {
    Read,        // read from the file
    SetDefault,  // never read: set to its default ("widgetHidden")
    Skip,        // never read: read elsewhere when needed
};

// Every key of the settings file, in the order the file is read, with its default
// ("" for none), and its place in the order Save writes the keys in (0: Save does
// not write it). One global text per key: gbl + the key with its first letter in
// upper case. This list alone drives reading, defaults, resetting and Save's keys.
#define ORVO_SETTINGS(X)                                              \
    X(Startup, "startup", "1", Read, 22)                              \
    X(GaugeFunctions, "gaugeFunctions", "1", Read, 6)                 \
    X(PlanetSelection, "planetSelection", "0", Read, 7)               \
    X(EnableTooltips, "enableTooltips", "1", Read, 1)                 \
    X(EnableBalloonTooltips, "enableBalloonTooltips", "1", Read, 2)   \
    X(ShowTaskbar, "showTaskbar", "0", Read, 3)                       \
    X(GaugeSize, "gaugeSize", "25", Read, 4)                          \
    X(ScrollWheelDirection, "scrollWheelDirection", "1", Read, 5)     \
    X(AspectHidden, "aspectHidden", "0", Read, 8)                     \
    X(WidgetPosition, "widgetPosition", "0", Read, 9)                 \
    X(WidgetLandscape, "widgetLandscape", "0", Read, 10)              \
    X(WidgetPortrait, "widgetPortrait", "0", Read, 11)                \
    X(LandscapeHoffset, "landscapeHoffset", "", Read, 31)             \
    X(LandscapeYoffset, "landscapeYoffset", "", Read, 32)             \
    X(PortraitHoffset, "portraitHoffset", "", Read, 33)               \
    X(PortraitYoffset, "portraitYoffset", "", Read, 34)               \
    X(VLocationPercPrefValue, "vLocationPercPrefValue", "", Read, 0)  \
    X(HLocationPercPrefValue, "hLocationPercPrefValue", "", Read, 0)  \
    X(PrefsFont, "prefsFont", "times new roman", Read, 12)            \
    X(PrefsFontSize, "prefsFontSize", "8", Read, 13)                  \
    X(PrefsFontItalics, "prefsFontItalics", "false", Read, 14)        \
    X(PrefsFontColour, "prefsFontColour", "0", Read, 15)              \
    X(EnableSounds, "enableSounds", "1", Read, 23)                    \
    X(Debug, "debug", "0", Read, 25)                                  \
    X(DblClickCommand, "dblClickCommand", "", Read, 26)               \
    X(OpenFile, "openFile", "", Read, 27)                             \
    X(DefaultEditor, "defaultEditor", "", Read, 28)                   \
    X(MaximiseFormX, "maximiseFormX", "", Read, 29)                   \
    X(MaximiseFormY, "maximiseFormY", "", Read, 30)                   \
    X(LastSelectedTab, "lastSelectedTab", "general", Read, 24)        \
    X(SkinTheme, "skinTheme", "dark", Read, 0)                        \
    X(WindowLevel, "windowLevel", "1", Read, 16)                      \
    X(PreventDragging, "preventDragging", "0", Read, 17)              \
    X(Opacity, "opacity", "100", Read, 18)                            \
    X(WidgetHidden, "widgetHidden", "0", SetDefault, 19)              \
    X(HidingTime, "hidingTime", "0", Read, 20)                        \
    X(IgnoreMouse, "ignoreMouse", "0", Read, 21)                      \
    X(FirstTimeRun, "firstTimeRun", "true", Read, 0)                  \
    X(FormXPos, "formXPos", "", Skip, 0)                              \
    X(FormYPos, "formYPos", "", Skip, 0)                              \
    X(Unhide, "unhide", "", Skip, 0)

#define ORVO_DECLARE_SETTING(Name, key, defaultValue, atStart, saveOrder) inline std::string gbl##Name;
ORVO_SETTINGS(ORVO_DECLARE_SETTING)
#undef ORVO_DECLARE_SETTING

struct SettingEntry {
    const char* key;
    const char* defaultValue;  // "" when the key has no default
    AtStart atStart;
    int saveOrder;       // 0 when Save does not write it
    std::string* value;  // the global that holds it
};

// The table above, in the order the file is read.
std::span<const SettingEntry> settingsTable();
// The settings Save writes, in the order it writes them.
std::vector<const SettingEntry*> savedSettings();

// Where the settings live.
inline std::string gblProductSuffix;    // "\Orvo"
inline std::string gblSettingsSection;  // "Software\Orvo"
inline std::string gblSettingsDir;
inline std::string gblSettingsFile;

}  // namespace orvo
