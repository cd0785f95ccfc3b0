/*
 * Plays one of the program's sound files through the sound service. It does so only when
 * gblEnableSounds is exactly "1" and the file is found; otherwise it silently does nothing.
 */
#include "menu/Sounds.h"

#include "common/FileChecks.h"
#include "common/Sound.h"
#include "platform/Platform.h"
#include "settings/SettingsRecord.h"

namespace orvo {

void playSound(const std::string& fileName) {
    if (gblEnableSounds != "1") return;
    const std::string path =
        platform::resolvePath(platform::programFolder() + "\\resources\\sounds\\" + fileName);
    if (fFExists(path)) soundService().playFile(path);
}

}  // namespace orvo
