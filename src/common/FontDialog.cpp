/*
 * Keeps the font-dialog service in use behind a ServiceSlot, starting with one that treats every
 * request as cancelled.
 */
#include "common/FontDialog.h"

#include "common/ServiceSlot.h"

namespace orvo {

namespace {

class NoFontDialog : public FontDialogService {
  public:
    // Returns false and leaves the record's font untouched.
    bool chooseFont(ChooseFontRecord& /*record*/) override { return false; }
};

NoFontDialog fallbackService;
ServiceSlot<FontDialogService> slot{fallbackService};

}  // namespace

FontDialogService& fontDialogService() {
    return slot.get();
}

void setFontDialogService(FontDialogService* service) {
    slot.install(service);
}

}  // namespace orvo
