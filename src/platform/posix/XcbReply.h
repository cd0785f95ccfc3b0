#pragma once

// Small helpers of the X11 files: replies that free themselves, and the root window.
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace orvo::platform {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* value) {
    return Reply<T>(value, &std::free);
}

inline xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

inline bool usable(xcb_connection_t* c) {
    return c && !xcb_connection_has_error(c);
}

}  // namespace orvo::platform
