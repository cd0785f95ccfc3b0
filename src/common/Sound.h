#pragma once

#include <string>

namespace orvo {

// Plays sound files without waiting for them.
class SoundService {
  public:
    virtual ~SoundService() = default;
    virtual void playFile(const std::string& path) = 0;
};

// The service in use (the system's sound output unless a test installs a recorder).
SoundService& soundService();
void setSoundService(SoundService* service);

}  // namespace orvo
