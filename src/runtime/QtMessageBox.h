#pragma once

#include "common/MessageBox.h"

namespace orvo {

// Message boxes shown as modal Qt dialogs.
class QtMessageBox : public MessageBoxService {
  public:
    MsgResult show(const MessageRequest& request) override;
};

}  // namespace orvo
