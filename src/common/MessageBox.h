#pragma once

#include <string>

namespace orvo {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Exclamation, Information, Critical, Question };
enum class MsgResult { Ok, Yes, No };

struct MessageRequest {
    std::string text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string title;  // empty: the program's title
};

// Every message box of the program goes through this service, so that tests can
// replace it with a recorder and never wait on a dialog.
class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult show(const MessageRequest& request) = 0;
};

// The service in use; until one is installed, messages go to standard error.
MessageBoxService& messageBoxService();
// Installs a service (not owned); nullptr restores the standard-error fallback.
void setMessageBoxService(MessageBoxService* service);

MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const std::string& title = {});

// The title message boxes carry when they have none of their own.
extern const char* const kProgramTitle;

}  // namespace orvo
