// Input shapes on X11 through the shape extension.
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "platform/Platform.h"

namespace orvo::platform {

// No connection, a broken one, or a server without the shape extension reports Unsupported; only a
// zero window reports Failed, because shaping is possible there but has nothing to shape.
InputShapeResult setWindowInputShape(void* connection, std::uint64_t nativeWindow,
                                     const std::vector<ShapeRect>& rects,
                                     const std::vector<ShapeRect>* outline) {
    auto* x11 = static_cast<xcb_connection_t*>(connection);
    if (!x11 || xcb_connection_has_error(x11)) return InputShapeResult::Unsupported;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x11, &xcb_shape_id);
    if (!extension || !extension->present) return InputShapeResult::Unsupported;
    if (nativeWindow == 0) return InputShapeResult::Failed;
    // Turns the caller's rectangles into X rectangles, narrowing the position to signed and the
    // size to unsigned 16 bits as the protocol carries them.
    const auto toX = [](const std::vector<ShapeRect>& from) {
        std::vector<xcb_rectangle_t> to;
        to.reserve(from.size());
        for (const ShapeRect& r : from) {
            to.push_back({static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                          static_cast<uint16_t>(r.width), static_cast<uint16_t>(r.height)});
        }
        return to;
    };
    // On the window's own connection, so the request comes after the window's creation.
    const auto window = static_cast<xcb_window_t>(nativeWindow);
    // With an outline, the bounding shape (where the window is drawn at all) is set first and left
    // unchecked; the input shape from rects follows in either case.
    if (outline) {
        const std::vector<xcb_rectangle_t> bounding = toX(*outline);
        xcb_shape_rectangles(x11, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                             static_cast<uint32_t>(bounding.size()), bounding.data());
    }
    const std::vector<xcb_rectangle_t> shape = toX(rects);
    const xcb_void_cookie_t cookie = xcb_shape_rectangles_checked(
        x11, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
        static_cast<uint32_t>(shape.size()), shape.data());
    // Only the input-shape request is checked: the call waits for the server's answer, and any
    // error it returns is freed by the unique_ptr.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x11, cookie),
                                                                     &std::free);
    // A window that is gone (its widget made a new one) is shaped when the new one shows.
    return error ? InputShapeResult::Failed : InputShapeResult::Applied;
}

}  // namespace orvo::platform
