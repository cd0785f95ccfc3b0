#pragma once

#include <string>
#include <vector>

#include "common/Sound.h"

namespace orvo::test {

// Records the sound files played instead of playing them; installed for its lifetime.
class RecordingSound : public SoundService {
  public:
    RecordingSound() { setSoundService(this); }
    ~RecordingSound() override { setSoundService(nullptr); }
    void playFile(const std::string& path) override {
        played.push_back(path.substr(path.find_last_of('/') + 1));
    }
    std::vector<std::string> played;
};

}  // namespace orvo::test
