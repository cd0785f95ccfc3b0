#pragma once

#include <span>
#include <string>

namespace orvo {

// How a key is treated when the settings file is read at start.
enum class AtStart {
    Read,        // read from the file
    SetDefault,  // never read: set to its default ("widgetHidden")
    Skip,        // never read: read elsewhere when needed
};

// Every key of the settings file, in the order the file is read, with its default
// ("" for none). One global text per key: gbl + the key with its first letter in
// upper case. This list alone drives reading, defaults and resetting.
#define ORVO_SETTINGS(X)                                          \
    X(Startup, "startup", "1", Read)                              \
    X(GaugeFunctions, "gaugeFunctions", "1", Read)                \
    X(PlanetSelection, "planetSelection", "0", Read)              \
    X(EnableTooltips, "enableTooltips", "1", Read)                \
    X(EnableBalloonTooltips, "enableBalloonTooltips", "1", Read)  \
    X(ShowTaskbar, "showTaskbar", "0", Read)                      \
    X(GaugeSize, "gaugeSize", "25", Read)                         \
    X(ScrollWheelDirection, "scrollWheelDirection", "1", Read)    \
    X(AspectHidden, "aspectHidden", "0", Read)                    \
    X(WidgetPosition, "widgetPosition", "0", Read)                \
    X(WidgetLandscape, "widgetLandscape", "0", Read)              \
    X(WidgetPortrait, "widgetPortrait", "0", Read)                \
    X(LandscapeHoffset, "landscapeHoffset", "", Read)             \
    X(LandscapeYoffset, "landscapeYoffset", "", Read)             \
    X(PortraitHoffset, "portraitHoffset", "", Read)               \
    X(PortraitYoffset, "portraitYoffset", "", Read)               \
    X(VLocationPercPrefValue, "vLocationPercPrefValue", "", Read) \
    X(HLocationPercPrefValue, "hLocationPercPrefValue", "", Read) \
    X(PrefsFont, "prefsFont", "times new roman", Read)            \
    X(PrefsFontSize, "prefsFontSize", "8", Read)                  \
    X(PrefsFontItalics, "prefsFontItalics", "false", Read)        \
    X(PrefsFontColour, "prefsFontColour", "0", Read)              \
    X(EnableSounds, "enableSounds", "1", Read)                    \
    X(Debug, "debug", "0", Read)                                  \
    X(DblClickCommand, "dblClickCommand", "", Read)               \
    X(OpenFile, "openFile", "", Read)                             \
    X(DefaultEditor, "defaultEditor", "", Read)                   \
    X(MaximiseFormX, "maximiseFormX", "", Read)                   \
    X(MaximiseFormY, "maximiseFormY", "", Read)                   \
    X(LastSelectedTab, "lastSelectedTab", "general", Read)        \
    X(SkinTheme, "skinTheme", "dark", Read)                       \
    X(WindowLevel, "windowLevel", "1", Read)                      \
    X(PreventDragging, "preventDragging", "0", Read)              \
    X(Opacity, "opacity", "100", Read)                            \
    X(WidgetHidden, "widgetHidden", "0", SetDefault)              \
    X(HidingTime, "hidingTime", "0", Read)                        \
    X(IgnoreMouse, "ignoreMouse", "0", Read)                      \
    X(FirstTimeRun, "firstTimeRun", "true", Read)                 \
    X(FormXPos, "formXPos", "", Skip)                             \
    X(FormYPos, "formYPos", "", Skip)                             \
    X(Unhide, "unhide", "", Skip)

#define ORVO_DECLARE_SETTING(Name, key, defaultValue, atStart) inline std::string gbl##Name;
ORVO_SETTINGS(ORVO_DECLARE_SETTING)
#undef ORVO_DECLARE_SETTING

struct SettingEntry {
    const char* key;
    const char* defaultValue;  // "" when the key has no default
    AtStart atStart;
    std::string* value;  // the global that holds it
};

// The table above, in the order the file is read.
std::span<const SettingEntry> settingsTable();

// Where the settings live.
inline std::string gblProductSuffix;    // "\Orvo"
inline std::string gblSettingsSection;  // "Software\Orvo"
inline std::string gblSettingsDir;
inline std::string gblSettingsFile;

}  // namespace orvo
