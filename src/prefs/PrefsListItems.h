#pragma once

// The items of the preferences window's drop-down lists (for the design tables only).
#include "prefs/PrefsDesign.h"

namespace orvo::design {

inline constexpr ListItem kUpDown[] = {{"up", 0}, {"down", 1}};
inline constexpr ListItem kAspects[] = {{"none", 0}, {"portrait", 1}, {"landscape", 2}};
inline constexpr ListItem kDisabledEnabled[] = {{"disabled", 0}, {"enabled", 1}};
inline constexpr ListItem kDebug[] = {{"Debug OFF", 0}, {"Debug ON", 1}};
// Inserted at the top one after the other, so the list reads the other way round.
inline constexpr ListItem kWindowLevels[] = {{"Keep on top of other windows", std::nullopt},
                                             {"Normal", std::nullopt},
                                             {"Keep below all other windows", std::nullopt}};
inline constexpr ListItem kHidingTimes[] = {{"1 minute", 1},    {"5 minutes", 5},
                                            {"10 minutes", 10}, {"20 minutes", 20},
                                            {"30 minutes", 30}, {"I hour", 60}};

}  // namespace orvo::design
