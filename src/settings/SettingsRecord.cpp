#include "settings/SettingsRecord.h"

#include <array>

namespace orvo {

std::span<const SettingEntry> settingsTable() {
#define ORVO_SETTING_ENTRY(Name, key, defaultValue, atStart) \
    SettingEntry{key, defaultValue, AtStart::atStart, &gbl##Name},
    static const std::array table{ORVO_SETTINGS(ORVO_SETTING_ENTRY)};
#undef ORVO_SETTING_ENTRY
    return table;
}

}  // namespace orvo
