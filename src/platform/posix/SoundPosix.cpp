// Event sounds through libcanberra, which plays a file asynchronously on whatever sound
// system the desktop runs (PulseAudio, PipeWire, ALSA).
#include <canberra.h>

#include "platform/Platform.h"

namespace orvo::platform {

namespace {

ca_context* soundContext() {
    static ca_context* context = [] {
        ca_context* created = nullptr;
        if (ca_context_create(&created) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
        ca_context_change_props(created, CA_PROP_APPLICATION_NAME, "Orvo", nullptr);
        return created;
    }();
    return context;
}

}  // namespace

void playSoundFile(const std::string& path) {
    if (ca_context* context = soundContext()) {
        ca_context_play(context, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_EVENT_DESCRIPTION,
                        "Orvo", nullptr);
    }
}

}  // namespace orvo::platform
