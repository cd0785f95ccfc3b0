// Reaching the X display before Qt is asked to (Qt ends the process when it cannot).
#include <xcb/xcb.h>

#include "platform/Platform.h"

namespace orvo::platform {

std::string preferredGuiPlatform() {
    return "xcb";
}

std::string displayProblem(const std::string& guiPlatform) {
    if (guiPlatform != "xcb") return {};
    const std::string display = environmentVariable("DISPLAY");
    if (display.empty())
        return "no X display to show the widget on (DISPLAY is not set); on a Wayland "
               "desktop XWayland provides one";
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? "cannot open the X display \"" + display + "\"" : std::string();
}

// Qt's screens, palette and window flags answer these on X11.
std::optional<ScreenDevice> screenDevice() {
    return std::nullopt;
}

std::optional<SystemColours> systemColours() {
    return std::nullopt;
}

bool setWindowStackLevel(std::uint64_t /*nativeWindow*/, int /*level*/) {
    return false;
}

void keepAtStackLevel(void* /*message*/, int /*level*/) {}

}  // namespace orvo::platform
