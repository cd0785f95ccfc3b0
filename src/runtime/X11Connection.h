#pragma once

namespace orvo {

// The connection to the X server the windows live on, or null where Qt runs on another
// window system (a Qt built without X11 has no such interface at all).
void* x11Connection();

}  // namespace orvo
