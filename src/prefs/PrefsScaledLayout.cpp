/*
 * Records every control's rectangle and font size together with the window's inside size, then
 * places each control for a new inside by scaling from that record. Horizontal values follow the
 * width ratio, and vertical values and font sizes follow the height ratio. Because every scale
 * starts from the record, repeated resizes do not pile up rounding errors. `recorded()` guards
 * `scaleTo`, so nothing moves before `record` is called.
 */
#include "prefs/PrefsScaledLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "prefs/PrefsControls.h"

namespace orvo {

void PrefsScaledLayout::record(double insideWidth, double insideHeight) {
    places_.clear();
    for (QWidget* widget : controls_.all())
        places_.push_back({controls_.rect(*widget), widget->font().pointSizeF()});
    insideWidth_ = insideWidth;
    insideHeight_ = insideHeight;
}

bool PrefsScaledLayout::recorded() const {
    // The record is stale if the number of controls has changed since it was taken, and a zero
    // inside size would divide by zero below.
    return places_.size() == controls_.all().size() && insideWidth_ > 0 && insideHeight_ > 0;
}

void PrefsScaledLayout::scaleTo(double insideWidth, double insideHeight) {
    if (!recorded()) return;
    // For example, an inside recorded 6000 twips wide and now 9000 gives x = 1.5, so a left of 400
    // becomes 600.
    const double x = insideWidth / insideWidth_;
    const double y = insideHeight / insideHeight_;
    const auto scaled = [](int twips, double scale) {
        return static_cast<int>(std::lround(twips * scale));
    };
    for (std::size_t i = 0; i < places_.size(); ++i) {
        QWidget& widget = *controls_.all()[i];
        const ControlPlace& place = places_[i];
        TwipsRect rect{scaled(place.rect.left, x), scaled(place.rect.top, y),
                       scaled(place.rect.width, x), scaled(place.rect.height, y)};
        const ControlKind kind = controls_.kind(widget);
        // A list keeps its height, but never overlaps what lies below it in a window
        // made smaller than recorded.
        if (kind == ControlKind::ComboBox)
            rect.height = std::min(place.rect.height, scaled(place.rect.height, y));
        // The picture's height follows its scaled width, so it stays square whatever the height
        // ratio.
        if (kind == ControlKind::Image) rect.height = rect.width;
        controls_.setRect(widget, rect);
        if (place.fontSize > 0 && kind != ControlKind::Image) {
            QFont font = widget.font();
            // The font is floored at one point.
            font.setPointSizeF(std::max(1.0, place.fontSize * y));
            widget.setFont(font);
        }
        widget.update();
    }
}

}  // namespace orvo
