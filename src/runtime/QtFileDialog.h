#pragma once

#include "common/FileDialog.h"

namespace orvo {

// The file-open dialog on Qt.
class QtFileDialog : public FileDialogService {
  public:
    std::optional<OpenFileResult> getOpenFileName(const OpenFileRecord& record) override;
};

}  // namespace orvo
