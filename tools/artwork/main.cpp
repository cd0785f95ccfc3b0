// Makes the program's pictures: the planet and the about picture.
#include <QGuiApplication>
#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

#include "PlanetRenderer.h"

namespace {

// The about picture: a light card with the planet, the product name and a clear band
// at the top left where the version line is drawn.
QImage renderAbout(const QImage& planet) {
    const int width = 350, height = 670;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath card;
    card.addRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), 22, 22);
    QLinearGradient paper(0, 0, 0, height);
    paper.setColorAt(0, QColor(250, 248, 243));
    paper.setColorAt(0.55, QColor(232, 238, 246));
    paper.setColorAt(1, QColor(24, 34, 66));
    p.fillPath(card, paper);
    p.setPen(QPen(QColor(40, 60, 110, 160), 2));
    p.drawPath(card);

    // A starry night at the foot of the card, with the planet rising.
    p.save();
    p.setClipPath(card);
    QLinearGradient night(0, 390, 0, height);
    night.setColorAt(0, QColor(24, 34, 66, 0));
    night.setColorAt(0.35, QColor(14, 20, 44));
    night.setColorAt(1, QColor(6, 8, 22));
    p.fillRect(QRectF(0, 390, width, height - 390), night);
    std::uint32_t seed = 12345;
    auto next = [&seed] { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / double(1 << 24); };
    for (int i = 0; i < 90; ++i) {
        const double x = next() * width, y = 400 + next() * (height - 400), s = 0.6 + next() * 1.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(90 + next() * 165)));
        p.drawEllipse(QPointF(x, y), s / 2, s / 2);
    }
    QRadialGradient glow(QPointF(175, 520), 170);
    glow.setColorAt(0, QColor(120, 180, 255, 90));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.fillRect(QRectF(0, 330, width, height - 330), glow);
    p.drawImage(QRectF(55, 400, 240, 240), planet);
    p.restore();

    p.setPen(QColor(22, 40, 86));
    QFont title("DejaVu Serif");
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(0, 300, width, 80), Qt::AlignHCenter | Qt::AlignVCenter, "Orvo");
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(15);
    p.setFont(subtitle);
    p.setPen(QColor(50, 66, 110));
    p.drawText(QRectF(0, 372, width, 24), Qt::AlignHCenter, "a planet for your desktop");

    // Header: the mark and a short line, with the version line's band kept clear below.
    p.setPen(QColor(70, 86, 126));
    QFont small("DejaVu Sans");
    small.setPixelSize(13);
    p.setFont(small);
    p.drawText(QRectF(24, 28, width - 48, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               "Drag it, Ctrl+wheel to resize,\nright-click for the menu.");
    p.setPen(QPen(QColor(40, 60, 110, 90), 1));
    p.drawLine(QPointF(24, 80), QPointF(width - 24, 80));
    p.drawLine(QPointF(24, 290), QPointF(width - 24, 290));
    p.end();
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvo_artwork OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Twice the size the planet is drawn at, so it stays sharp at the largest zoom.
    const QImage planet = orvo::artwork::renderPlanet(1140);
    const QImage about = renderAbout(planet);
    return save(planet, folder + "/Orvo.png") && save(about, folder + "/about.png") ? 0 : 1;
}
