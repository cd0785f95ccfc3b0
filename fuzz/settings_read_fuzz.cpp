// The start-up's settings read on any file: every key read, defaults filled in and
// the widget placed, without a crash or undefined behaviour.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "common/MessageBox.h"
#include "common/NumberText.h"
#include "common/RuntimeError.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRecord.h"
#include "widget/Placement.h"

namespace {

class SilentMessageBox : public orvo::MessageBoxService {
  public:
    orvo::MsgResult show(const orvo::MessageRequest&) override { return orvo::MsgResult::Ok; }
};

std::string settingsFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static SilentMessageBox silent;
    orvo::setMessageBoxService(&silent);
    // In memory where the system offers it: the file is written once per input.
    const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    settingsFile = folder + "/orvo-fuzz-settings-" + std::to_string(::getpid()) + ".ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvo;
    if (FILE* file = std::fopen(settingsFile.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    for (const SettingEntry& entry : settingsTable()) entry.value->clear();
    readSettingsFile("Software\\Orvo", settingsFile);
    validateInputs();
    const PlacementRules rules{gblWidgetLandscape, gblLandscapeHoffset, gblLandscapeYoffset,
                               gblWidgetPortrait,  gblPortraitHoffset,  gblPortraitYoffset,
                               gblAspectHidden,    gblWidgetPosition};
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1080, 1920}}) {
        try {
            const Placement placement =
                placeOnScreen(val(gblMaximiseFormX), val(gblMaximiseFormY), width, height, rules);
            (void)toPixelCoordinate(placement.left);
            (void)toPixelCoordinate(placement.top);
        } catch (const RuntimeError&) {
            // error 6 for screen arithmetic that overflows is a report, not a fault
        }
    }
    return 0;
}
