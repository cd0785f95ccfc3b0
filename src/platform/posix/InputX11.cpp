// The keyboard focus and mouse presses anywhere on X11, for a window no window manager
// manages.
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/posix/XcbReply.h"

namespace orvo::platform {

// Gives 0 both when nothing has the focus and when the focus follows the pointer (PointerRoot), so
// callers only ever see a real window id.
std::uint64_t focusedWindow(void* connection) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!usable(c)) return 0;
    auto focus = reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return 0;
    return focus->focus;
}

void giveFocus(void* connection, std::uint64_t window) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!usable(c)) return;
    // A window of 0 means PointerRoot focus. The revert_to value of PointerRoot lets the focus
    // follow the pointer if the chosen window later becomes unviewable.
    const auto to = window ? static_cast<xcb_window_t>(window)
                           : static_cast<xcb_window_t>(XCB_INPUT_FOCUS_POINTER_ROOT);
    // A window that is gone meanwhile is answered with an error, and the focus stays.
    std::free(xcb_request_check(
        c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_POINTER_ROOT, to, XCB_CURRENT_TIME)));
}

// Adds or removes XI2 raw button presses on the root for all master devices; raw events on the
// root report presses anywhere. Nothing happens when the XInput extension is absent.
void watchButtonPresses(void* connection, bool watch) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!usable(c)) return;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present) return;
    const xcb_window_t root = rootOf(c);
    // The toolkit's own selections on the root window stay: ours is added to them.
    auto selected = reply(xcb_input_xi_get_selected_events_reply(
        c, xcb_input_xi_get_selected_events(c, root), nullptr));
    // One device's selection as the request lays it out: the device id, then its mask as 32-bit
    // words.
    struct Mask {
        xcb_input_device_id_t device;
        std::vector<uint32_t> bits;
    };
    std::vector<Mask> masks;
    // A failed query leaves masks empty, so only our entry is sent.
    if (selected) {
        for (auto it = xcb_input_xi_get_selected_events_masks_iterator(selected.get()); it.rem;
             xcb_input_event_mask_next(&it)) {
            const uint32_t* bits = xcb_input_event_mask_mask(it.data);
            masks.push_back({it.data->deviceid, {bits, bits + it.data->mask_len}});
        }
    }
    Mask* ours = nullptr;
    // If the device appears more than once, the last entry is the one changed.
    for (Mask& mask : masks) {
        if (mask.device == XCB_INPUT_DEVICE_ALL_MASTER) ours = &mask;
    }
    // When this client had no all-master selection, a one-word zero mask is added. The pointer is
    // taken after push_back, and nothing is added later, so no reallocation can move it.
    if (!ours) {
        masks.push_back({XCB_INPUT_DEVICE_ALL_MASTER, {0}});
        ours = &masks.back();
    }
    // RAW_BUTTON_PRESS lies within the first 32 event bits, so word 0 carries it; an empty mask is
    // given that word first.
    if (ours->bits.empty()) ours->bits.push_back(0);
    if (watch)
        ours->bits[0] |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    else
        ours->bits[0] &= ~static_cast<uint32_t>(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS);
    // The request takes the masks one after the other, each after its header.
    std::vector<uint32_t> packed;
    for (const Mask& mask : masks) {
        // mask_len counts 32-bit words. For example, a one-word mask is written as the header
        // {device, 1} followed by that word.
        xcb_input_event_mask_t header{mask.device, static_cast<uint16_t>(mask.bits.size())};
        uint32_t word = 0;
        // The header is two 16-bit fields, exactly one word, copied in host byte order as XCB
        // writes it.
        std::memcpy(&word, &header, sizeof header);
        packed.push_back(word);
        packed.insert(packed.end(), mask.bits.begin(), mask.bits.end());
    }
    // The count is the number of masks, not of words. Every mask of this client is sent again,
    // because a new selection for a device replaces the old one.
    xcb_input_xi_select_events(c, root, static_cast<uint16_t>(masks.size()),
                               reinterpret_cast<const xcb_input_event_mask_t*>(packed.data()));
    xcb_flush(c);
}

int pressedButton(void* connection, const void* event) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(event);
    // XI2 events arrive as GenericEvents; the sent-event bit is masked off here as it is for core
    // events.
    if (!c || !generic || (generic->response_type & 0x7f) != XCB_GE_GENERIC) return 0;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    // A GenericEvent from another extension, or any other XI2 event type, gives 0.
    if (!extension || generic->extension != extension->major_opcode ||
        generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
        return 0;
    // detail holds the button number of the press; 0 is never returned for a real press here.
    return static_cast<int>(static_cast<const xcb_input_raw_button_press_event_t*>(event)->detail);
}

std::uint64_t topLevelUnderPointer(void* connection) {
    auto* c = static_cast<xcb_connection_t*>(connection);
    if (!usable(c)) return 0;
    // child is the root's child that holds the pointer. It is 0 when the pointer is over bare root
    // or when the query fails.
    auto pointer = reply(xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr));
    return pointer ? pointer->child : 0;
}

}  // namespace orvo::platform
