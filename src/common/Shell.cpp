/*
 * Routes shell requests through a replaceable service. ShellExecute packs its arguments into a
 * ShellRequest for whichever service the slot holds, which is the platform's shell unless
 * setShellService installed another.
 */
#include "common/Shell.h"

#include "common/ServiceSlot.h"
#include "platform/Platform.h"

namespace orvo {

namespace {

class SystemShell : public ShellService {
  public:
    int execute(const ShellRequest& request) override {
        return platform::shellExecute(request.operation, request.file, request.parameters,
                                      request.directory, request.showCommand);
    }
    bool canOpen(const std::string& file) override { return platform::hasDefaultApplication(file); }
};

// Defined before slot in this file, so it is already constructed when slot binds its reference to
// it.
SystemShell systemShell;
ServiceSlot<ShellService> slot{systemShell};

}  // namespace

ShellService& shellService() {
    return slot.get();
}

void setShellService(ShellService* service) {
    slot.install(service);
}

std::string helpDocument(const std::string& chm) {
    if (shellService().canOpen(chm)) return chm;
    // Both separators count. "C:\App\help\Help.chm" gives the folder "C:\App\help" and looks for
    // "C:\App\help\html\index.html"; a name with no separator looks for "\html\index.html".
    const auto slash = chm.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string{} : chm.substr(0, slash);
    const std::string pages = platform::resolvePath(folder + "\\html\\index.html");
    return platform::isRegularFile(pages) ? pages : chm;
}

int ShellExecute(const std::string& operation, const std::string& file,
                 const std::string& parameters, const std::string& directory, int showCommand) {
    return shellService().execute(
        ShellRequest{operation, file, parameters, directory, showCommand});
}

}  // namespace orvo
