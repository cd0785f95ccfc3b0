#pragma once

#include <cstdint>

namespace orvo {

// What the desktop's colour scheme says: the colour of a button's face (0x00BBGGRR)
// and whether a visual style is in force rather than the classic look. Tests replace
// it to stand for any desktop.
class SystemThemeService {
  public:
    virtual ~SystemThemeService() = default;
    virtual std::uint32_t buttonFaceColour() = 0;
    virtual bool isThemeActive() = 0;
};

// The service in use; until one is installed, a styled desktop with light buttons.
SystemThemeService& systemThemeService();
void setSystemThemeService(SystemThemeService* service);

}  // namespace orvo
