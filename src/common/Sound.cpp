#include "common/Sound.h"

#include "platform/Platform.h"

namespace orvo {

namespace {

class SystemSound : public SoundService {
  public:
    void playFile(const std::string& path) override { platform::playSoundFile(path); }
};

SystemSound systemSound;
SoundService* currentSound = nullptr;

}  // namespace

SoundService& soundService() {
    return currentSound ? *currentSound : systemSound;
}

void setSoundService(SoundService* service) {
    currentSound = service;
}

}  // namespace orvo
