#pragma once

#include <deque>
#include <vector>

#include "common/MessageBox.h"

namespace orvo::test {

// Records every message box instead of showing it and answers with queued replies
// (Ok, or No for Yes/No questions, when none is queued). Installed for its lifetime.
class RecordingMessageBox : public MessageBoxService {
  public:
    RecordingMessageBox();
    ~RecordingMessageBox() override;

    MsgResult show(const MessageRequest& request) override;
    void queueAnswer(MsgResult answer) { answers_.push_back(answer); }

    const std::vector<MessageRequest>& messages() const { return messages_; }
    std::vector<std::string> texts() const;
    void clear() { messages_.clear(); }

  private:
    std::vector<MessageRequest> messages_;
    std::deque<MsgResult> answers_;
};

}  // namespace orvo::test
