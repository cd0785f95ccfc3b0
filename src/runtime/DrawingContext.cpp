/*
 * Maps drawing calls onto the QPainter it is given. Transforms and save/restore pass straight
 * through. Images come from the registry already scaled to device pixels, and text uses the font
 * and colour set by setFont. Each drawing call saves and restores the painter around its own
 * opacity and hints, so these do not carry over to later calls.
 */
#include "runtime/DrawingContext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "runtime/ImageList.h"

namespace orvo {

void DrawingContext::TranslateDrawings(double x, double y) {
    painter_.translate(x, y);
}

void DrawingContext::ScaleDrawings(double sx, double sy) {
    painter_.scale(sx, sy);
}

void DrawingContext::Save() {
    painter_.save();
}

void DrawingContext::Restore() {
    painter_.restore();
}

void DrawingContext::RenderSurfaceContent(const std::string& key, double x, double y, double width,
                                          double height, int /*filter*/, double alpha,
                                          int /*reserved*/) {
    // Zero or negative alpha draws nothing; alpha above 1 is clamped to 1 further down.
    if (alpha <= 0) return;
    const QSize natural = images_.size(key);
    // A picture with an empty natural size draws nothing.
    if (natural.isEmpty()) return;
    const QRectF target(x, y, width > 0 ? width : natural.width(),
                        height > 0 ? height : natural.height());
    // Scale the picture once to the pixels it covers on the device, then draw it 1:1.
    const QRectF device = painter_.transform().mapRect(target);
    const qreal ratio = painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;
    // A 100x50 target under a scale of 1.5 maps to 150x75; at a pixel ratio of 2 that is 300x150
    // pixels. The max keeps a tiny target at least one pixel.
    const QSize pixels(std::max(1, static_cast<int>(std::lround(device.width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(device.height() * ratio))));
    const QPixmap* pixmap = images_.scaled(key, pixels);
    if (!pixmap) return;
    painter_.save();
    painter_.setOpacity(std::min(1.0, alpha));
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    // The snapped rectangle is already in device coordinates from mapRect, so keeping the
    // transform would apply it a second time.
    painter_.resetTransform();
    // On whole device pixels, the scaled picture is copied as it is instead of being
    // resampled half a pixel off.
    const QRectF snapped(std::round(device.x() * ratio) / ratio,
                         std::round(device.y() * ratio) / ratio, pixmap->width() / ratio,
                         pixmap->height() / ratio);
    painter_.drawPixmap(snapped, *pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap->size())));
    painter_.restore();
}

void DrawingContext::setFont(const QFont& font, const QColor& colour) {
    painter_.setFont(font);
    textColour_ = colour;
}

void DrawingContext::DrawText(double x, double y, double width, double height,
                              const std::string& text, bool singleLine, int hAlign, int vAlign,
                              bool trimBlanks, double alpha) {
    if (alpha <= 0) return;
    QString shown = QString::fromStdString(text);
    if (trimBlanks) shown = shown.trimmed();
    // The inset is the font's line height, taken from both sides: for a height of 16 and a width
    // of 100, text starts at x + 16 and spans 68. The width never drops below 0.
    const qreal inset = QFontMetricsF(painter_.font()).height();
    int flags = singleLine ? Qt::TextSingleLine : Qt::TextWordWrap;
    // Any hAlign other than 1 or 2 means left, and any vAlign other than 1 or 2 means top.
    flags |= hAlign == 1 ? Qt::AlignHCenter : hAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    flags |= vAlign == 1 ? Qt::AlignVCenter : vAlign == 2 ? Qt::AlignBottom : Qt::AlignTop;
    painter_.save();
    painter_.setOpacity(std::min(1.0, alpha));
    painter_.setPen(textColour_);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.drawText(QRectF(x + inset, y, std::max(0.0, width - 2 * inset), height), flags, shown);
    painter_.restore();
}

}  // namespace orvo
