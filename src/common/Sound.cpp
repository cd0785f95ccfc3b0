/*
 * Hands sound playback to a replaceable service: soundService returns the one set with
 * setSoundService, or the platform's player when none is set or after nullptr.
 */
#include "common/Sound.h"

#include "common/ServiceSlot.h"
#include "platform/Platform.h"

namespace orvo {

namespace {

class SystemSound : public SoundService {
  public:
    void playFile(const std::string& path) override { platform::playSoundFile(path); }
};

SystemSound systemSound;
ServiceSlot<SoundService> slot{systemSound};

}  // namespace

SoundService& soundService() {
    return slot.get();
}

void setSoundService(SoundService* service) {
    slot.install(service);
}

}  // namespace orvo
