/*
 * Installs itself as the message box service for its lifetime and keeps each request it is shown,
 * in order.
 */
#include "support/RecordingMessageBox.h"

namespace orvo::test {

RecordingMessageBox::RecordingMessageBox() {
    setMessageBoxService(this);
}

RecordingMessageBox::~RecordingMessageBox() {
    setMessageBoxService(nullptr);
}

MsgResult RecordingMessageBox::show(const MessageRequest& request) {
    messages_.push_back(request);
    if (!answers_.empty()) {
        const MsgResult answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    // With nothing queued, a Yes/No question is declined and every other box is acknowledged.
    return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
}

std::vector<std::string> RecordingMessageBox::texts() const {
    std::vector<std::string> result;
    for (const auto& message : messages_) result.push_back(message.text);
    return result;
}

}  // namespace orvo::test
