/*
 * Gives each control's place in the whole window by adding the left and top of every enclosing
 * frame to its own rect, then writes one JSON member per control in table order.
 */
#include "prefs/PrefsLayout.h"

#include "prefs/PrefsDesign.h"

namespace orvo {

std::string prefsLayoutJson() {
    std::string json = "{\n";
    bool first = true;
    for (const ControlDesign& control : prefsControls()) {
        TwipsRect place = control.rect;
        // chkGenStartup gains the offsets of both fraGeneralInner and fraGeneral. Width and height
        // stay as designed.
        for (const ControlDesign* frame = controlDesign(control.container); frame;
             frame = controlDesign(frame->container)) {
            place.left += frame->rect.left;
            place.top += frame->rect.top;
        }
        // A comma goes before every member except the first.
        json += (first ? "  \"" : ",\n  \"") + std::string(control.name) + "\": [" +
                std::to_string(place.left) + ", " + std::to_string(place.top) + ", " +
                std::to_string(place.width) + ", " + std::to_string(place.height) + "]";
        first = false;
    }
    return json + "\n}\n";
}

}  // namespace orvo
