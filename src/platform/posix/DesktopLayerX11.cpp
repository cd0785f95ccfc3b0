// Keeping a window of the desktop type above the desktop windows of other programs.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Platform.h"

namespace orvo::platform {

namespace {

// XCB replies are allocated with malloc and belong to the caller; this owner passes them to
// std::free when it goes out of scope, including on early returns.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* value) {
    return Reply<T>(value, &std::free);
}

struct Atoms {
    xcb_atom_t stacking = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t desktopType = XCB_ATOM_NONE;
    xcb_atom_t restack = XCB_ATOM_NONE;
};

// With only_if_exists set to 0, the server creates the atom if no client has made it yet. A failed
// round trip gives XCB_ATOM_NONE.
xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The cache is tied to the last connection passed in. The four atoms are interned on first use and
// again whenever a different connection arrives, and every caller gets the same static Atoms by
// reference.
const Atoms& atoms(xcb_connection_t* c) {
    static xcb_connection_t* for_ = nullptr;
    static Atoms atoms;
    if (for_ != c) {
        for_ = c;
        atoms.stacking = intern(c, "_NET_CLIENT_LIST_STACKING");
        atoms.windowType = intern(c, "_NET_WM_WINDOW_TYPE");
        atoms.desktopType = intern(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        atoms.restack = intern(c, "_NET_RESTACK_WINDOW");
    }
    return atoms;
}

// Asks for up to 4096 items of 32 bits from offset 0. A missing property, a failed reply or any
// format other than 32 gives an empty list.
std::vector<xcb_window_t> windowList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
    if (!r || r->format != 32) return {};
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
    // The value length is in bytes, so dividing by 4 gives the count: for example, 12 bytes become
    // 3 windows.
    return {values, values + xcb_get_property_value_length(r.get()) / 4};
}

// The window counts as a desktop window when the desktop type appears anywhere in its
// _NET_WM_WINDOW_TYPE list, not just first.
bool isDesktopWindow(xcb_connection_t* c, xcb_window_t window, const Atoms& a) {
    const std::vector<xcb_atom_t> types = windowList(c, window, a.windowType, XCB_ATOM_ATOM);
    return std::find(types.begin(), types.end(), a.desktopType) != types.end();
}

// Uses the root of the first screen in the connection setup, both for the stacking property and as
// the target of client messages.
xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

}  // namespace

bool isWindowStackChange(void* connection, const void* event) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    // The top bit of response_type marks events delivered through SendEvent; masking it off lets
    // those count as well.
    if (!c || !generic || (generic->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
    // Only a change to the stacking list on the root counts, so callers can recheck
    // desktopWindowAbove just when the window manager reorders windows.
    return change->window == rootOf(c) && change->atom == atoms(c).stacking;
}

bool desktopWindowAbove(void* connection, std::uint64_t nativeWindow) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c) return false;
    const Atoms& a = atoms(c);
    // The list runs from the bottom of the stack up; the desktop's layer comes first.
    const std::vector<xcb_window_t> stack = windowList(c, rootOf(c), a.stacking, XCB_ATOM_WINDOW);
    auto at = std::find(stack.begin(), stack.end(), static_cast<xcb_window_t>(nativeWindow));
    // True only when the window is in the list and the entry directly above it is a desktop
    // window. For example, stack [D1, W, D2, A] with D2 of desktop type gives true; W at the top,
    // or W absent, gives false.
    return at != stack.end() && ++at != stack.end() && isDesktopWindow(c, *at, a);
}

void raiseWithinLayer(void* connection, std::uint64_t nativeWindow) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c) return;
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    // Asked as a pager would ask, which window managers heed from any program; one that
    // knows no such request takes the plain restack of the window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atoms(c).restack;
    message.data.data32[0] = 2;  // from a pager
    // With no sibling and Above as the detail, the window is asked to go on top of the stack the
    // window manager keeps for it.
    message.data.data32[1] = XCB_WINDOW_NONE;
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    // Sent to the root with the substructure masks so that the window manager, which holds the
    // redirect on the root, receives it.
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, above);
    // Both requests wait in XCB's output buffer until this flush; no reply is awaited.
    xcb_flush(c);
}

}  // namespace orvo::platform
