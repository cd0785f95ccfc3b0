// A small X client for the end-to-end tests.
//
//   orvo_x_probe clicks [--desktop | --cover] WIDTHxHEIGHT+X+Y
//     Shows a plain window (of the desktop type with --desktop, so that it lies below a
//     widget kept below all other windows) and prints "ready" once it is on screen,
//     then one line for every button press and release it receives:
//     "press BUTTON X Y" / "release BUTTON X Y", in screen coordinates (the wheel is
//     buttons 4 and 5).
//     With --cover it is an ordinary window of another colour, of a fixed size and
//     transient for the desktop, so that tiling window managers let it float where it
//     asks to be: a window to lay over the widget.
//
//   orvo_x_probe windows
//     Prints "ready", then what happens to the top-level windows of every client, those
//     a window manager manages and those it does not (override-redirect):
//     "create WINDOW", "map WINDOW NAME", "unmap WINDOW", "destroy WINDOW". Windows made
//     before the probe started count from their next map (a menu or a list that opens
//     again, say).
//
// Every line is flushed at once; the probe runs until it is killed.
#include <xcb/xcb.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> reply(T* value) {
    return Reply<T>(value, &std::free);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

int clicks(xcb_connection_t* c, xcb_screen_t* screen, bool desktop, bool cover,
           const char* geometry) {
    unsigned width = 0, height = 0;
    int x = 0, y = 0;
    if (std::sscanf(geometry, "%ux%u+%d+%d", &width, &height, &x, &y) != 4) return 2;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {cover ? 0xff00ffu : 0x204060u, XCB_EVENT_MASK_BUTTON_PRESS |
                                             XCB_EVENT_MASK_BUTTON_RELEASE |
                                             XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char* title = cover ? "orvo-cover" : "orvo-click-recorder";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(title)), title);
    // Where it was asked to be, not where a window manager would place it.
    uint32_t hints[18] = {1 | 2 | 4 | 8, 0, 0, 0, 0};  // USPosition, USSize, PPosition, PSize
    if (cover) {
        hints[0] |= 16 | 32;  // PMinSize, PMaxSize
        hints[5] = hints[7] = width;
        hints[6] = hints[8] = height;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &screen->root);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    if (desktop) {
        const xcb_atom_t type = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &type);
    }
    xcb_map_window(c, window);
    xcb_flush(c);
    bool ready = false;
    while (xcb_generic_event_t* raw = xcb_wait_for_event(c)) {
        auto event = reply(raw);
        switch (event->response_type & 0x7f) {
            case XCB_EXPOSE:
                if (!ready) {
                    ready = true;
                    // A window manager may have moved it while it mapped it.
                    const uint32_t place[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
                    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                                         place);
                    xcb_flush(c);
                    say("ready\n");
                }
                break;
            case XCB_BUTTON_PRESS: {
                auto* press = reinterpret_cast<xcb_button_press_event_t*>(event.get());
                say("press %d %d %d\n", press->detail, press->root_x, press->root_y);
                break;
            }
            case XCB_BUTTON_RELEASE: {
                auto* release = reinterpret_cast<xcb_button_release_event_t*>(event.get());
                say("release %d %d %d\n", release->detail, release->root_x, release->root_y);
                break;
            }
            default:
                break;
        }
    }
    return 1;
}

std::string windowName(xcb_connection_t* c, xcb_window_t window) {
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr));
    if (!r) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

int windows(xcb_connection_t* c, xcb_screen_t* screen) {
    const uint32_t rootMask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, rootMask);
    xcb_flush(c);
    say("ready\n");
    std::map<xcb_window_t, bool> mapped;  // the clients' windows seen created
    auto reportMap = [&](xcb_window_t window) {
        if (mapped[window]) return;
        mapped[window] = true;
        say("map %u %s\n", window, windowName(c, window).c_str());
    };
    while (xcb_generic_event_t* raw = xcb_wait_for_event(c)) {
        auto event = reply(raw);
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (create->parent != screen->root) break;
                const xcb_window_t window = create->window;
                // Its own map and destroy, wherever a window manager puts it.
                const uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
                xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, mask);
                mapped[window] = false;
                say("create %u\n", window);
                // Mapped before the selection took effect.
                auto attributes = reply(xcb_get_window_attributes_reply(
                    c, xcb_get_window_attributes(c, window), nullptr));
                if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
                    reportMap(window);
                break;
            }
            case XCB_MAP_NOTIFY: {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (map->event == screen->root && !mapped.count(map->window)) {
                    const uint32_t mask[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY};
                    xcb_change_window_attributes(c, map->window, XCB_CW_EVENT_MASK, mask);
                    mapped[map->window] = false;
                }
                if (mapped.count(map->window)) reportMap(map->window);
                break;
            }
            case XCB_UNMAP_NOTIFY: {
                auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event.get());
                if (!mapped.count(unmap->window) || !mapped[unmap->window]) break;
                mapped[unmap->window] = false;
                say("unmap %u\n", unmap->window);
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                auto* destroy = reinterpret_cast<xcb_destroy_notify_event_t*>(event.get());
                if (!mapped.count(destroy->window)) break;
                mapped.erase(destroy->window);
                say("destroy %u\n", destroy->window);
                break;
            }
            default:
                break;
        }
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "orvo_x_probe: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "clicks") {
        const bool desktop = argc > 2 && std::strcmp(argv[2], "--desktop") == 0;
        const bool cover = argc > 2 && std::strcmp(argv[2], "--cover") == 0;
        const int at = desktop || cover ? 3 : 2;
        if (argc > at) return clicks(c, it.data, desktop, cover, argv[at]);
    } else if (mode == "windows") {
        return windows(c, it.data);
    }
    std::fprintf(stderr, "usage: orvo_x_probe clicks [--desktop | --cover] WxH+X+Y | windows\n");
    return 2;
}
