/*
 * Routes every message box through the installed service and falls back to printing the message on
 * standard error when none is installed.
 */
#include "common/MessageBox.h"

#include "common/ServiceSlot.h"

#include <iostream>

namespace orvo {

const char* const kProgramTitle = "Orvo";

namespace {

class StandardErrorMessages : public MessageBoxService {
  public:
    MsgResult show(const MessageRequest& request) override {
        // Printed as "title: text", with the program's title when the request has none.
        std::cerr << (request.title.empty() ? kProgramTitle : request.title) << ": " << request.text
                  << '\n';
        // No user can answer here, so a Yes/No question counts as No and anything else as OK.
        return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
};

StandardErrorMessages fallbackService;
ServiceSlot<MessageBoxService> slot{fallbackService};

}  // namespace

MessageBoxService& messageBoxService() {
    return slot.get();
}

void setMessageBoxService(MessageBoxService* service) {
    slot.install(service);
}

MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) {
    // Fills an empty title with the program's title before any service sees it.
    return messageBoxService().show(
        MessageRequest{text, buttons, icon, title.empty() ? kProgramTitle : title});
}

}  // namespace orvo
