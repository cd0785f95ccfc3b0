#pragma once

#include <vector>

#include "common/Shell.h"

namespace orvo::test {

// Records shell requests instead of running anything; installed for its lifetime.
class RecordingShell : public ShellService {
  public:
    RecordingShell() { setShellService(this); }
    ~RecordingShell() override { setShellService(nullptr); }
    int execute(const ShellRequest& request) override {
        requests.push_back(request);
        return result;
    }
    bool canOpen(const std::string&) override { return opensEverything; }
    std::vector<ShellRequest> requests;
    int result = 42;
    bool opensEverything = true;
};

}  // namespace orvo::test
