#include "common/Shell.h"

#include "platform/Platform.h"

namespace orvo {

namespace {

class SystemShell : public ShellService {
  public:
    int execute(const ShellRequest& request) override {
        return platform::shellExecute(request.operation, request.file, request.parameters,
                                      request.directory, request.showCommand);
    }
};

SystemShell systemShell;
ShellService* currentShell = nullptr;

}  // namespace

ShellService& shellService() {
    return currentShell ? *currentShell : systemShell;
}

void setShellService(ShellService* service) {
    currentShell = service;
}

int ShellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand) {
    return shellService().execute(
        ShellRequest{operation, file, parameters, directory, showCommand});
}

}  // namespace orvo
