#pragma once

namespace orvo {

// The connection to the X server the windows live on, or null where Qt runs on another
// window system (a Qt built without X11 has no such interface at all).
void* x11Connection();

// Whether a window no window manager manages is painted where it lies on the window
// stack, so that it can keep its own level: on X11, where the window manager does not
// composite by itself (a window manager that does puts such windows above all others).
bool unmanagedWindowsKeepTheirPlace();

}  // namespace orvo
