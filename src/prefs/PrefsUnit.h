#pragma once

#include "common/Procedure.h"

namespace orvo {

// The preferences window, as error reports name it.
inline constexpr Unit kPrefsUnit{UnitKind::Form, "planetPrefs"};

}  // namespace orvo
