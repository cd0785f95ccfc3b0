#include "common/FileDialog.h"

namespace orvo {

namespace {

class NoFileDialog : public FileDialogService {
  public:
    std::optional<OpenFileResult> getOpenFileName(const OpenFileRecord& /*record*/) override {
        return std::nullopt;
    }
};

NoFileDialog fallbackService;
FileDialogService* currentService = nullptr;

}  // namespace

FileDialogService& fileDialogService() {
    return currentService ? *currentService : fallbackService;
}

void setFileDialogService(FileDialogService* service) {
    currentService = service;
}

}  // namespace orvo
