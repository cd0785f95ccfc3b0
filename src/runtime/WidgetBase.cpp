/*
 * Passes a widget's repaint and shape changes on to its form while attached, and turns its font
 * settings into a QFont and colour for drawing.
 */
#include "runtime/WidgetBase.h"

#include <QColor>

#include "runtime/DrawingContext.h"
#include "runtime/WidgetForm.h"

namespace orvo {

void WidgetBase::Refresh() {
    if (form_) form_->repaintWidget(*this);
}

void WidgetBase::setContentRegion(const QRegion& region) {
    // An unchanged region returns early, so the form is not asked to reshape for nothing.
    if (region == content_) return;
    content_ = region;
    if (form_) form_->widgetShapeChanged();
}

void WidgetBase::setTakesMouse(bool takes) {
    if (takes == takesMouse_) return;
    takesMouse_ = takes;
    if (form_) form_->widgetShapeChanged();
}

QRegion WidgetBase::contentRegion() const {
    // An empty region stands for the whole widget: a 100 by 40 widget gives the rectangle from 0,0
    // to 99,39.
    return content_.isEmpty() ? QRegion(QRect(QPoint(0, 0), geometry_.size())) : content_;
}

void WidgetBase::attach(WidgetForm* form, const QRect& geometry) {
    form_ = form;
    geometry_ = geometry;
}

void WidgetBase::SelectFontSettingsInto(DrawingContext& CC) const {
    QFont font(QString::fromStdString(FontName));
    font.setPointSizeF(FontSize > 0 ? FontSize : 9);
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    // Colours are stored the Windows way: 0x00BBGGRR.
    const QColor colour(ForeColor & 0xFF, (ForeColor >> 8) & 0xFF, (ForeColor >> 16) & 0xFF);
    CC.setFont(font, colour);
}

ToolTipWidget& sharedToolTipWidget() {
    // A function-local static, created on the first call and shared by every caller afterwards.
    static ToolTipWidget widget;
    return widget;
}

}  // namespace orvo
