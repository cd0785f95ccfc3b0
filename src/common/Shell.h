#pragma once

#include <string>

namespace orvo {

// A request to the desktop shell: perform a verb ("open", "runas") on a file, folder,
// address or command, without waiting for it.
struct ShellRequest {
    std::string operation;
    std::string file;
    std::string parameters;
    std::string directory;
    int showCommand = 1;
};

// Results above 32 mean the request was handed over.
class ShellService {
  public:
    virtual ~ShellService() = default;
    virtual int execute(const ShellRequest& request) = 0;
};

// The service in use (the system's shell unless a test installs a recorder).
ShellService& shellService();
void setShellService(ShellService* service);

int ShellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand);

}  // namespace orvo
