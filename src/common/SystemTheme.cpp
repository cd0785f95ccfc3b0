/*
 * Supplies the desktop's theme through a replaceable service. Until one is installed, answers come
 * from FixedTheme.
 */
#include "common/SystemTheme.h"

#include "common/ServiceSlot.h"

namespace orvo {

namespace {

class FixedTheme : public SystemThemeService {
  public:
    // Light grey: 0xF0 in each of the three colour channels.
    std::uint32_t buttonFaceColour() override { return 0xF0F0F0; }
    bool isThemeActive() override { return true; }
};

FixedTheme fallbackService;
ServiceSlot<SystemThemeService> slot{fallbackService};

}  // namespace

SystemThemeService& systemThemeService() {
    return slot.get();
}

void setSystemThemeService(SystemThemeService* service) {
    slot.install(service);
}

}  // namespace orvo
