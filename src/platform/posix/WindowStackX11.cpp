// The stack of top-level windows on X11, for a window that keeps its own level because
// no window manager manages it, and the window manager's Show Desktop mode.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/Platform.h"
#include "platform/posix/XcbReply.h"

namespace orvo::platform {

namespace {

// The atoms the stack functions use, filled by atoms() for one connection; a name the server could
// not intern stays XCB_ATOM_NONE.
struct Atoms {
    xcb_atom_t clientList = XCB_ATOM_NONE;
    xcb_atom_t stacking = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t desktopType = XCB_ATOM_NONE;
    xcb_atom_t showingDesktop = XCB_ATOM_NONE;
    xcb_atom_t restack = XCB_ATOM_NONE;
    xcb_atom_t active = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t above = XCB_ATOM_NONE;
    xcb_atom_t below = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
};

// With only_if_exists 0 the server creates the atom if it is new; a failed request gives
// XCB_ATOM_NONE, which matches no real property.
xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Caches the atoms for the last connection seen: a call with another connection interns all twelve
// again and replaces the previous set, so callers on one connection pay the round trips once.
const Atoms& atoms(xcb_connection_t* c) {
    static xcb_connection_t* for_ = nullptr;
    static Atoms atoms;
    if (for_ != c) {
        for_ = c;
        atoms.clientList = intern(c, "_NET_CLIENT_LIST");
        atoms.stacking = intern(c, "_NET_CLIENT_LIST_STACKING");
        atoms.windowType = intern(c, "_NET_WM_WINDOW_TYPE");
        atoms.desktopType = intern(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        atoms.showingDesktop = intern(c, "_NET_SHOWING_DESKTOP");
        atoms.restack = intern(c, "_NET_RESTACK_WINDOW");
        atoms.active = intern(c, "_NET_ACTIVE_WINDOW");
        atoms.state = intern(c, "_NET_WM_STATE");
        atoms.above = intern(c, "_NET_WM_STATE_ABOVE");
        atoms.below = intern(c, "_NET_WM_STATE_BELOW");
        atoms.skipTaskbar = intern(c, "_NET_WM_STATE_SKIP_TASKBAR");
        atoms.skipPager = intern(c, "_NET_WM_STATE_SKIP_PAGER");
    }
    return atoms;
}

// Sends the property request without waiting for it, so several can be in flight before listOf
// reads them; the length is counted in 32-bit units, so at most 4096 values come back.
xcb_get_property_cookie_t askList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    return xcb_get_property(c, 0, window, property, type, 0, 4096);
}

// A missing property, a failed request or a value not in 32-bit format all give an empty list; the
// value length is in bytes, so 12 bytes become 3 values.
std::vector<uint32_t> listOf(xcb_connection_t* c, xcb_get_property_cookie_t cookie) {
    auto r = reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!r || r->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {values, values + xcb_get_property_value_length(r.get()) / 4};
}

// Whether each window is of the desktop type, asked of all of them at once.
std::vector<bool> desktopTyped(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    // Every request goes out before any reply is read, so the server is waited on once; the result
    // lines up with windows by index.
    const Atoms& a = atoms(c);
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t window : windows)
        cookies.push_back(askList(c, window, a.windowType, XCB_ATOM_ATOM));
    std::vector<bool> desktop;
    desktop.reserve(windows.size());
    for (xcb_get_property_cookie_t cookie : cookies) {
        const std::vector<uint32_t> types = listOf(c, cookie);
        desktop.push_back(std::find(types.begin(), types.end(), a.desktopType) != types.end());
    }
    return desktop;
}

// The child of the root that holds `window` (the window manager's frame of a client).
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
    // Walks up at most 16 parents and returns the window whose parent is the root; a failed query
    // or a deeper nesting gives XCB_WINDOW_NONE, and the root itself (parent NONE) returns the
    // root.
    for (int depth = 0; depth < 16; ++depth) {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree) return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

// The children of the root that hold these windows, asked of all of them at once, a
// level of the tree at a time.
std::vector<xcb_window_t> topLevelsOf(xcb_connection_t* c, xcb_window_t root,
                                      std::vector<xcb_window_t> windows) {
    // done marks windows whose walk ended; each pass sends one tree query per unfinished window,
    // then reads them all, so a whole level costs one wait. The result keeps the input's order.
    std::vector<bool> done(windows.size(), false);
    for (int depth = 0; depth < 16; ++depth) {
        std::vector<std::pair<std::size_t, xcb_query_tree_cookie_t>> asked;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (!done[i]) asked.emplace_back(i, xcb_query_tree(c, windows[i]));
        }
        // Every walk ended before the depth limit: no need for further passes.
        if (asked.empty()) break;
        for (const auto& [i, cookie] : asked) {
            auto tree = reply(xcb_query_tree_reply(c, cookie, nullptr));
            // A failed query ends that walk with XCB_WINDOW_NONE, which no viewable child of the
            // root has.
            if (!tree) {
                windows[i] = XCB_WINDOW_NONE;
                done[i] = true;
            } else if (tree->parent == root || tree->parent == XCB_WINDOW_NONE) {
                done[i] = true;
            } else {
                windows[i] = tree->parent;
            }
        }
    }
    return windows;
}

// A change of a window of the stack, as the root window reports it.
template <class Event>
DesktopChange onRoot(const void* event, xcb_window_t root) {
    // The event field is the window the notification was delivered to; it equals the root only for
    // changes reported through the root's substructure selection.
    return static_cast<const Event*>(event)->event == root ? DesktopChange::Stack
                                                           : DesktopChange::None;
}

}  // namespace

// Returns the root's viewable input-output children in the order the tree query gives them, which
// X gives bottom to top, marking the caller's own top-level, desktop windows and windows that hold
// no client.
std::vector<StackedWindow> windowStack(void* connection, std::uint64_t nativeWindow) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return {};
    const xcb_window_t root = rootOf(c);
    const Atoms& a = atoms(c);
    // The client-list request goes out before the tree query so both are in flight; its reply is
    // read before the tree check so an early return leaves no reply pending.
    const xcb_get_property_cookie_t clientsCookie = askList(c, root, a.clientList, XCB_ATOM_WINDOW);
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    const std::vector<uint32_t> clients = listOf(c, clientsCookie);
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // A window a window manager manages lies in its frame.
    const xcb_window_t ours = topLevelOf(c, root, static_cast<xcb_window_t>(nativeWindow));

    // All attribute requests are sent first and their replies read in the same order, one wait for
    // the whole stack.
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) cookies.push_back(xcb_get_window_attributes(c, children[i]));
    std::vector<StackedWindow> stack;
    std::vector<xcb_window_t> shown;
    for (int i = 0; i < count; ++i) {
        auto attributes = reply(xcb_get_window_attributes_reply(c, cookies[i], nullptr));
        // Windows that draw nothing (input-only ones) and hidden ones are no matter.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        StackedWindow entry;
        entry.id = children[i];
        // ours is XCB_WINDOW_NONE when the walk failed, and then no entry is marked.
        entry.ours = children[i] == ours;
        stack.push_back(entry);
        shown.push_back(children[i]);
    }

    // A desktop window is of the desktop type itself (a window no window manager framed)
    // or holds a client of that type. Windows that hold no client are the window
    // manager's own, or no window manager's.
    const std::vector<bool> typed = desktopTyped(c, shown);
    // stack and shown were filled together, so index i names the same window in both.
    for (std::size_t i = 0; i < stack.size(); ++i) stack[i].desktop = typed[i];
    // _NET_CLIENT_LIST holds the clients the window manager manages; with no window manager it is
    // empty, and every entry ends up unmanaged.
    const std::vector<xcb_window_t> clientWindows(clients.begin(), clients.end());
    const std::vector<bool> desktopClients = desktopTyped(c, clientWindows);
    // frames[i] is the top-level holding clientWindows[i], with the same index as desktopClients.
    const std::vector<xcb_window_t> frames = topLevelsOf(c, root, clientWindows);
    std::set<xcb_window_t> clientFrames, desktopFrames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        clientFrames.insert(frames[i]);
        if (desktopClients[i]) desktopFrames.insert(frames[i]);
    }
    // An entry is a desktop if it is typed so itself or frames a desktop-typed client; it is
    // unmanaged if it frames no listed client.
    for (StackedWindow& entry : stack) {
        const auto id = static_cast<xcb_window_t>(entry.id);
        if (desktopFrames.count(id)) entry.desktop = true;
        if (!clientFrames.count(id)) entry.unmanaged = true;
    }
    return stack;
}

// Bottom lowers the window below all its siblings; the other places put it directly above or below
// the given sibling, which must share its parent.
void restackWindow(void* connection, std::uint64_t nativeWindow, StackPlace place,
                   std::uint64_t sibling) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return;
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    // Both branches use the checked request so the error, if any, comes back here rather than to
    // the event loop.
    xcb_void_cookie_t cookie;
    if (place == StackPlace::Bottom) {
        const uint32_t values[] = {XCB_STACK_MODE_BELOW};
        cookie = xcb_configure_window_checked(c, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
    } else {
        const uint32_t values[] = {static_cast<uint32_t>(sibling),
                                   place == StackPlace::AboveSibling
                                       ? static_cast<uint32_t>(XCB_STACK_MODE_ABOVE)
                                       : static_cast<uint32_t>(XCB_STACK_MODE_BELOW)};
        cookie = xcb_configure_window_checked(
            c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    // A sibling that went in the meantime is answered with an error: the next change of
    // the stack brings another try.
    std::free(xcb_request_check(c, cookie));
}

void watchWindowStack(void* connection, bool watch) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return;
    const xcb_window_t root = rootOf(c);
    // The toolkit's own events of the root window stay selected.
    auto attributes =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    if (!attributes) return;
    // your_event_mask is this client's own selection on the root, so only the substructure-notify
    // bit is added or removed and the rest kept.
    uint32_t mask = attributes->your_event_mask;
    mask = watch ? (mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)
                 : (mask & ~static_cast<uint32_t>(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY));
    // Nothing changes: no request is sent.
    if (mask == attributes->your_event_mask) return;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Flushed so the selection takes effect before the next events are read.
    xcb_flush(c);
}

// Maps a raw X event to the kind of desktop change it signals: property changes on the root to the
// three properties named, structure changes on the root to Stack, anything else None.
DesktopChange desktopChange(void* connection, const void* event) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    if (!c || !generic) return DesktopChange::None;
    const xcb_window_t root = rootOf(c);
    // The top bit marks events sent with SendEvent; masking it lets those count as their plain
    // type.
    switch (generic->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(event);
            if (change->window != root) return DesktopChange::None;
            if (change->atom == atoms(c).showingDesktop) return DesktopChange::ShowingDesktop;
            if (change->atom == atoms(c).stacking) return DesktopChange::Stack;
            if (change->atom == atoms(c).active) return DesktopChange::ActiveWindow;
            return DesktopChange::None;
        }
        // Reported on the root only while the stack is watched.
        case XCB_CONFIGURE_NOTIFY:
            return onRoot<xcb_configure_notify_event_t>(event, root);
        case XCB_MAP_NOTIFY:
            return onRoot<xcb_map_notify_event_t>(event, root);
        case XCB_CIRCULATE_NOTIFY:
            return onRoot<xcb_circulate_notify_event_t>(event, root);
        case XCB_REPARENT_NOTIFY:
            return onRoot<xcb_reparent_notify_event_t>(event, root);
        default:
            return DesktopChange::None;
    }
}

// Replaces _NET_WM_STATE as a whole: skip-taskbar and skip-pager always, plus below for level 0 or
// above for level 2; any other level gets neither.
void describeWindowStates(void* connection, std::uint64_t nativeWindow, int level) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return;
    const Atoms& a = atoms(c);
    std::vector<xcb_atom_t> states{a.skipTaskbar, a.skipPager};
    if (level == 0) states.push_back(a.below);
    if (level == 2) states.push_back(a.above);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(nativeWindow), a.state,
                        XCB_ATOM_ATOM, 32, static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(c);
}

// True when the owner of the compositing-manager selection of screen 0 belongs to the same client
// as the window named by _NET_SUPPORTING_WM_CHECK.
bool windowManagerComposites(void* connection) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return false;
    const xcb_window_t root = rootOf(c);
    const xcb_atom_t manager = intern(c, "_NET_WM_CM_S0");
    auto owner =
        reply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr));
    const std::vector<uint32_t> check =
        listOf(c, askList(c, root, intern(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW));
    // No compositor owner or no window-manager check window means there is nothing to compare.
    if (!owner || owner->owner == XCB_WINDOW_NONE || check.empty()) return false;
    // Windows of one program share the top bits of their numbers.
    const uint32_t program = ~xcb_get_setup(c)->resource_id_mask;
    return (owner->owner & program) == (check.front() & program);
}

std::uint64_t focusedTopLevel(void* connection) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return 0;
    auto focus = reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // No focus, or focus following the pointer, names no window: 0.
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return 0;
    const xcb_window_t root = rootOf(c);
    // Focus on the root itself is no top-level; otherwise the walk may still give XCB_WINDOW_NONE,
    // which is 0.
    return focus->focus == root ? 0 : topLevelOf(c, root, focus->focus);
}

bool showingDesktop(void* connection) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return false;
    const std::vector<uint32_t> value =
        listOf(c, askList(c, rootOf(c), atoms(c).showingDesktop, XCB_ATOM_CARDINAL));
    // The property is a cardinal; a missing or empty one counts as not showing the desktop.
    return !value.empty() && value.front() != 0;
}

void setWindowMapped(void* connection, std::uint64_t nativeWindow, bool mapped) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!c || xcb_connection_has_error(c)) return;
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    if (mapped)
        xcb_map_window(c, window);
    else
        xcb_unmap_window(c, window);
    // Flushed so the map or unmap reaches the server without waiting for other output.
    xcb_flush(c);
}

// Checks only for a null connection, not a broken one; the message is sent to the root with both
// substructure masks, which is how a window manager receives it.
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
    message.data.data32[1] = XCB_WINDOW_NONE;
    message.data.data32[2] = XCB_STACK_MODE_ABOVE;
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    // Sent in every case after the message, on the window itself.
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, above);
    xcb_flush(c);
}

}  // namespace orvo::platform
