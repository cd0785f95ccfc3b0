#pragma once

namespace orvo {

// Whether the preferences window is showing.
bool prefsIsVisible();

}  // namespace orvo
