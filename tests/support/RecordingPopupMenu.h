#pragma once

#include <deque>
#include <string>
#include <vector>

#include "runtime/PopupMenu.h"

namespace orvo::test {

// Records menus instead of showing them; answers with a queued entry name or "".
class RecordingPopupMenu : public PopupMenuService {
  public:
    RecordingPopupMenu() { setPopupMenuService(this); }
    ~RecordingPopupMenu() override { setPopupMenuService(nullptr); }
    std::string popUp(const MenuEntry& root) override {
        shown.push_back(root.name);
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> shown;
    std::deque<std::string> answers;
};

}  // namespace orvo::test
