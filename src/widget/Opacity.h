#pragma once

#include <string>

namespace orvo {

// The opacity (0.2 to 1) a stored percentage gives the planet. The percentage is
// kept within what the preferences offer (20 to 100), so a hand-edited value never
// makes the planet vanish for good; text that is no number gives the default, 100.
double opacityFromSetting(const std::string& percent);

}  // namespace orvo
