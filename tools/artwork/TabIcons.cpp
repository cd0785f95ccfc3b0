/*
 * Draws one tab picture into an opaque square: a palette chosen by shade and pressed state, a
 * rounded gradient tile, and a symbol chosen by stem. All drawing happens in a 100 by 100 box that
 * the painter scales to the requested pixels. The symbol's box is then shrunk to 80 percent inside
 * a 10-unit margin. A pressed tile gets an inner shadow and shifts its symbol down and right.
 */
#include "TabIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo::artwork {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The colours of one shade: the window's background, the tile, its edge, the symbol
// and a second colour for the symbol's details.
struct Palette {
    // tileTop and tileBottom are the two ends of the tile's vertical gradient; accent colours the
    // symbol's details.
    QColor background, tileTop, tileBottom, edge, ink, accent;
};

Palette paletteFor(bool dark, bool clicked) {
    // The dark shade is the classic grey with black symbols, for the most contrast;
    // the light shade has softer blue symbols.
    Palette p = dark ? Palette{QColor(212, 208, 199), QColor(236, 233, 226), QColor(200, 196, 186),
                               QColor(64, 62, 58),    QColor(12, 14, 20),    QColor(150, 40, 20)}
                     : Palette{QColor(240, 240, 240), QColor(255, 255, 255), QColor(226, 232, 240),
                               QColor(150, 162, 180), QColor(36, 84, 150),   QColor(220, 120, 40)};
    if (clicked) {
        // tileTop is taken from tileBottom before that changes. darker(112) divides brightness by
        // 1.12, so a pressed tile is darkest at the top, the reverse of the raised one.
        p.tileTop = p.tileBottom.darker(112);
        p.tileBottom = p.tileBottom.darker(104);
    }
    return p;
}

QPen inkPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Each symbol is drawn in a 100 × 100 box.
void drawGear(QPainter& p, const Palette& c) {
    QPainterPath gear;
    const int teeth = 8;
    // Walks 32 points round the centre, 11.25 degrees apart. In each group of four, the first two
    // sit on radius 36 and the next two on 27, giving eight flat-topped teeth.
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = i * 2 * kPi / (teeth * 4);
        const double radius = (i % 4 == 0 || i % 4 == 1) ? 36 : 27;
        const QPointF point(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(50, 50), 11, 11);
    // With odd-even filling the inner circle becomes a hole whatever its direction.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(inkPen(c.ink, 3));
    p.setBrush(c.ink);
    p.drawPath(gear);
}

void drawSliders(QPainter& p, const Palette& c) {
    // Knob x positions for the three tracks at y 28, 50 and 72. The knobs are filled so the track
    // does not show through, the middle one in the accent colour.
    const double knobs[] = {34, 64, 46};
    for (int i = 0; i < 3; ++i) {
        const double y = 28 + i * 22;
        p.setPen(inkPen(c.ink, 6));
        p.drawLine(QPointF(18, y), QPointF(82, y));
        p.setPen(inkPen(c.ink, 4));
        p.setBrush(i == 1 ? c.accent : c.tileTop);
        p.drawEllipse(QPointF(knobs[i], y), 8, 8);
    }
}

void drawCrosshair(QPainter& p, const Palette& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(c.ink, 6));
    p.drawEllipse(QPointF(50, 50), 25, 25);
    // Each tick runs from the box edge across the radius-25 ring to 7 units inside it.
    for (const QLineF& line : {QLineF(50, 12, 50, 32), QLineF(50, 68, 50, 88),
                               QLineF(12, 50, 32, 50), QLineF(68, 50, 88, 50)}) {
        p.drawLine(line);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(50, 50), 7, 7);
}

void drawLetters(QPainter& p, const Palette& c) {
    // The letters become paths so they fill like the other symbols; if this family is missing, Qt
    // substitutes another and the shapes change.
    QFont serif("DejaVu Serif");
    serif.setPixelSize(60);
    serif.setBold(true);
    QPainterPath big;
    big.addText(QPointF(10, 76), serif, "A");
    serif.setPixelSize(44);
    serif.setBold(false);
    serif.setItalic(true);
    QPainterPath small;
    small.addText(QPointF(54, 76), serif, "a");
    p.setPen(Qt::NoPen);
    p.setBrush(c.ink);
    p.drawPath(big);
    p.setBrush(c.accent);
    p.drawPath(small);
    p.setPen(inkPen(c.ink, 3));
    p.drawLine(QPointF(12, 84), QPointF(88, 84));
}

void drawBrackets(QPainter& p, const Palette& c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(c.ink, 7));
    p.drawPolyline(QPolygonF({QPointF(34, 28), QPointF(14, 50), QPointF(34, 72)}));
    p.drawPolyline(QPolygonF({QPointF(66, 28), QPointF(86, 50), QPointF(66, 72)}));
    p.setPen(inkPen(c.accent, 7));
    p.drawLine(QPointF(57, 22), QPointF(43, 78));
}

void drawSpeaker(QPainter& p, const Palette& c) {
    p.setPen(inkPen(c.ink, 4));
    p.setBrush(c.ink);
    p.drawPolygon(QPolygonF({QPointF(14, 40), QPointF(28, 40), QPointF(46, 24), QPointF(46, 76),
                             QPointF(28, 60), QPointF(14, 60)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(c.accent, 6));
    // Angles are in sixteenths of a degree: a 100-degree arc from -50 to 50, opening to the right
    // of the speaker.
    p.drawArc(QRectF(40, 34, 24, 32), -50 * 16, 100 * 16);
    p.setPen(inkPen(c.ink, 6));
    p.drawArc(QRectF(38, 20, 44, 60), -50 * 16, 100 * 16);
}

void drawWindows(QPainter& p, const Palette& c) {
    auto window = [&](const QRectF& frame, const QColor& bar) {
        p.setPen(inkPen(c.ink, 4));
        p.setBrush(c.tileTop);
        p.drawRoundedRect(frame, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(frame.left() + 2, frame.top() + 2, frame.width() - 4, 10), 2, 2);
    };
    // The second window is drawn later, so it lies over the first.
    window(QRectF(14, 18, 52, 42), c.ink);
    window(QRectF(34, 40, 52, 42), c.accent);
}

void drawInfo(QPainter& p, const Palette& c) {
    p.setPen(inkPen(c.ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 50), 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    p.drawEllipse(QPointF(50, 31), 6, 6);
    p.setBrush(c.ink);
    p.drawRoundedRect(QRectF(44.5, 42, 11, 30), 3, 3);
}

void drawSymbol(QPainter& p, const QString& stem, const Palette& c) {
    // Any stem not named here, "about" among them, gets the info symbol.
    if (stem == "config")
        drawGear(p, c);
    else if (stem == "general")
        drawSliders(p, c);
    else if (stem == "position")
        drawCrosshair(p, c);
    else if (stem == "font")
        drawLetters(p, c);
    else if (stem == "development")
        drawBrackets(p, c);
    else if (stem == "sounds")
        drawSpeaker(p, c);
    else if (stem == "windows")
        drawWindows(p, c);
    else
        drawInfo(p, c);
}

}  // namespace

QImage renderTabIcon(const QString& stem, bool dark, bool clicked, int pixels) {
    const Palette colours = paletteFor(dark, clicked);
    // RGB32 has no alpha, so the background fill is what shows in the corners around the rounded
    // tile.
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(colours.background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, coordinates are box units; at 80 pixels one unit is 0.8 pixels.
    p.scale(pixels / 100.0, pixels / 100.0);

    // The tile: raised, or pressed in with its shadow at the top left.
    const QRectF tile(4, 4, 92, 92);
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, colours.tileTop);
    face.setColorAt(1, colours.tileBottom);
    p.setPen(QPen(colours.edge, 2));
    p.setBrush(face);
    p.drawRoundedRect(tile, 14, 14);
    if (clicked) {
        p.setPen(QPen(QColor(0, 0, 0, 70), 4));
        p.setBrush(Qt::NoBrush);
        // The ring is inset 2.5 units at the top left but only 1 at the bottom right, so the
        // shadow shows mostly along the top and left.
        p.drawRoundedRect(tile.adjusted(2.5, 2.5, -1, -1), 12, 12);
        p.translate(2.5, 2.5);  // the symbol sinks in with the tile
    }
    // Fits the symbol's box into 10..90 of the tile. At 80 pixels the symbol centre 50 lands at
    // (10 + 40) × 0.8 = 40 pixels, or 42 when pressed.
    p.translate(10, 10);
    p.scale(0.8, 0.8);
    drawSymbol(p, stem, colours);
    // Ends painting before the image is returned, so no painter is still active on it when the
    // copy is made.
    p.end();
    return image;
}

}  // namespace orvo::artwork
