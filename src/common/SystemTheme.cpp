#include "common/SystemTheme.h"

namespace orvo {

namespace {

class FixedTheme : public SystemThemeService {
  public:
    std::uint32_t buttonFaceColour() override { return 0xF0F0F0; }
    bool isThemeActive() override { return true; }
};

FixedTheme fallbackService;
SystemThemeService* currentService = nullptr;

}  // namespace

SystemThemeService& systemThemeService() {
    return currentService ? *currentService : fallbackService;
}

void setSystemThemeService(SystemThemeService* service) {
    currentService = service;
}

}  // namespace orvo
