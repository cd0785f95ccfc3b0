#pragma once

#include "common/SystemTheme.h"

namespace orvo {

// The desktop's scheme as Qt sees it: the palette's button colour, and a visual style
// unless the style in use is the classic Windows look.
class QtSystemTheme : public SystemThemeService {
  public:
    std::uint32_t buttonFaceColour() override;
    bool isThemeActive() override;
};

}  // namespace orvo
