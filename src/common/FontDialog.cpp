#include "common/FontDialog.h"

namespace orvo {

namespace {

class NoFontDialog : public FontDialogService {
  public:
    bool chooseFont(ChooseFontRecord& /*record*/) override { return false; }
};

NoFontDialog fallbackService;
FontDialogService* currentService = nullptr;

}  // namespace

FontDialogService& fontDialogService() {
    return currentService ? *currentService : fallbackService;
}

void setFontDialogService(FontDialogService* service) {
    currentService = service;
}

}  // namespace orvo
