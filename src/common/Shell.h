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
    // Whether the desktop has an application that opens this file.
    virtual bool canOpen(const std::string& file) = 0;
};

// The service in use (the system's shell unless a test installs a recorder).
ShellService& shellService();
void setShellService(ShellService* service);

// The help to open for the compiled help file `chm`: that file where the desktop can
// open it, otherwise the same pages as web pages beside it ("html/index.html") when
// they are there.
std::string helpDocument(const std::string& chm);

int ShellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand);

}  // namespace orvo
