/*
 * Builds the settings table from the ORVO_SETTINGS list and derives from it the keys Save writes.
 */
#include "settings/SettingsRecord.h"

#include <algorithm>
#include <array>

namespace orvo {

std::span<const SettingEntry> settingsTable() {
// Each list entry becomes one SettingEntry pointing at its global, e.g. Startup gives &gblStartup.
#define ORVO_SETTING_ENTRY(Name, key, defaultValue, atStart, saveOrder) \
    SettingEntry{key, defaultValue, AtStart::atStart, saveOrder, &gbl##Name},
    static const std::array table{ORVO_SETTINGS(ORVO_SETTING_ENTRY)};
#undef ORVO_SETTING_ENTRY
    return table;
}

std::vector<const SettingEntry*> savedSettings() {
    std::vector<const SettingEntry*> saved;
    for (const SettingEntry& entry : settingsTable())
        if (entry.saveOrder > 0) saved.push_back(&entry);
    // Entries with saveOrder 0 were dropped, so enableTooltips (1) comes first and startup (22)
    // later.
    std::sort(saved.begin(), saved.end(),
              [](const SettingEntry* a, const SettingEntry* b) { return a->saveOrder < b->saveOrder; });
    return saved;
}

}  // namespace orvo
