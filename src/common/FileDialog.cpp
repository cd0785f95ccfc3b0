/*
 * Keeps the file-open service in use behind a ServiceSlot, which starts out holding a dialog that
 * always answers as cancelled.
 */
#include "common/FileDialog.h"

#include "common/ServiceSlot.h"

namespace orvo {

namespace {

class NoFileDialog : public FileDialogService {
  public:
    std::optional<OpenFileResult> getOpenFileName(const OpenFileRecord& /*record*/) override {
        // Gives no file, as if the user cancelled, so callers keep their current value.
        return std::nullopt;
    }
};

NoFileDialog fallbackService;
ServiceSlot<FileDialogService> slot{fallbackService};

}  // namespace

FileDialogService& fileDialogService() {
    return slot.get();
}

void setFileDialogService(FileDialogService* service) {
    slot.install(service);
}

}  // namespace orvo
