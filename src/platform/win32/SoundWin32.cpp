// Event sounds through the system's own player, asynchronously from the file.
#include <windows.h>
// after windows.h
#include <mmsystem.h>

#include "platform/Platform.h"

namespace orvo::platform {

void playSoundFile(const std::string& path) {
    ::PlaySoundA(path.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
}

}  // namespace orvo::platform
