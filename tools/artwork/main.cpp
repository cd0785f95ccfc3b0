// Makes the program's pictures: the planet and the about picture.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "PlanetRenderer.h"
#include "TabIcons.h"

namespace {

// A painter on a new transparent picture with smooth drawing switched on.
struct Canvas {
    Canvas(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }
    QImage image;
    QPainter painter;
};

// The about picture: a light card with the planet, the product name and a clear band
// at the top left where the version line is drawn.
QImage renderAbout(const QImage& planet) {
    const int width = 350, height = 670;
    Canvas canvas(width, height);
    QPainter& p = canvas.painter;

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
    QLinearGradient night(0, 300, 0, height);
    night.setColorAt(0, QColor(24, 34, 66, 0));
    night.setColorAt(0.35, QColor(14, 20, 44));
    night.setColorAt(1, QColor(6, 8, 22));
    p.fillRect(QRectF(0, 300, width, height - 300), night);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 90; ++i) {
        const double x = next() * width, y = 340 + next() * (height - 340), s = 0.6 + next() * 1.6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(90 + next() * 165)));
        p.drawEllipse(QPointF(x, y), s / 2, s / 2);
    }
    QRadialGradient glow(QPointF(175, 480), 190);
    glow.setColorAt(0, QColor(120, 180, 255, 90));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.fillRect(QRectF(0, 300, width, height - 300), glow);
    p.drawImage(QRectF(45, 350, 260, 260), planet);
    p.restore();

    // The name, a few words, and a clear band above the lower rule for the version line.
    p.setPen(QColor(22, 40, 86));
    QFont title("DejaVu Serif");
    title.setPixelSize(72);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(0, 34, width, 96), Qt::AlignHCenter | Qt::AlignVCenter, "Orvo");
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(16);
    p.setFont(subtitle);
    p.setPen(QColor(50, 66, 110));
    p.drawText(QRectF(0, 126, width, 26), Qt::AlignHCenter, "a planet for your desktop");
    p.setPen(QPen(QColor(40, 60, 110, 90), 1));
    p.drawLine(QPointF(16, 168), QPointF(width - 16, 168));
    QFont small("DejaVu Sans");
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(70, 86, 126));
    p.drawText(QRectF(16, 180, width - 32, 70), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               "Drag the planet to move it, hold Ctrl and turn the wheel to resize it, "
               "right-click it for the menu.\nClick this card to close it.");
    p.setPen(QPen(QColor(40, 60, 110, 90), 1));
    p.drawLine(QPointF(16, 290), QPointF(width - 16, 290));
    p.end();
    return canvas.image;
}

// The side picture of the installer's welcome and finish pages (164 x 314, the size
// the installer's pages are laid out for): a night sky with the planet and the name.
QImage renderInstallerSide(const QImage& planet) {
    const int width = 164, height = 314;
    Canvas canvas(width, height);
    QPainter& p = canvas.painter;
    QLinearGradient night(0, 0, 0, height);
    night.setColorAt(0, QColor(8, 12, 32));
    night.setColorAt(0.6, QColor(20, 30, 62));
    night.setColorAt(1, QColor(36, 52, 96));
    p.fillRect(QRectF(0, 0, width, height), night);
    std::uint32_t seed = 2718;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const double x = next() * width, y = next() * height, size = 0.6 + next() * 1.4;
        p.setBrush(QColor(255, 255, 255, static_cast<int>(80 + next() * 150)));
        p.drawEllipse(QPointF(x, y), size / 2, size / 2);
    }
    QRadialGradient glow(QPointF(width / 2.0, 118), 95);
    glow.setColorAt(0, QColor(120, 180, 255, 110));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.fillRect(QRectF(0, 0, width, height), glow);
    p.drawImage(QRectF(17, 48, 130, 130), planet);
    p.setPen(QColor(236, 242, 255));
    QFont title("DejaVu Serif");
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(0, 200, width, 44), Qt::AlignHCenter | Qt::AlignVCenter, "Orvo");
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(12);
    p.setFont(subtitle);
    p.setPen(QColor(180, 198, 232));
    p.drawText(QRectF(0, 244, width, 36), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               "a planet for\nyour desktop");
    p.end();
    // The installer reads a picture without an alpha channel.
    return canvas.image.convertToFormat(QImage::Format_RGB888);
}

// Draws a key cap ("Ctrl", "F5") with its top-left corner at `at`; returns its width.
qreal keyCap(QPainter& p, QPointF at, const QString& label) {
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    font.setBold(true);
    const qreal width = QFontMetricsF(font).horizontalAdvance(label) + 16;
    const QRectF cap(at, QSizeF(width, 24));
    p.setPen(QPen(QColor(90, 100, 125), 1.2));
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(220, 224, 232));
    p.setBrush(face);
    p.drawRoundedRect(cap, 5, 5);
    p.setFont(font);
    p.setPen(QColor(40, 48, 70));
    p.drawText(cap, Qt::AlignCenter, label);
    return width;
}

// The one-page help: the planet with what each mouse action and key does.
QImage renderHelp(const QImage& planet) {
    const int width = 681, height = 520;
    Canvas canvas(width, height);
    QPainter& p = canvas.painter;

    QPainterPath card;
    card.addRoundedRect(QRectF(1, 1, width - 2, height - 2), 18, 18);
    QLinearGradient paper(0, 0, width, height);
    paper.setColorAt(0, QColor(252, 251, 247));
    paper.setColorAt(1, QColor(228, 235, 245));
    p.fillPath(card, paper);
    p.setPen(QPen(QColor(40, 60, 110, 170), 2));
    p.drawPath(card);

    QFont title("DejaVu Serif");
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(22, 40, 86));
    p.drawText(QRectF(28, 18, width - 56, 44), Qt::AlignLeft | Qt::AlignVCenter, "Orvo");
    QFont subtitle("DejaVu Sans");
    subtitle.setPixelSize(15);
    p.setFont(subtitle);
    p.setPen(QColor(70, 86, 126));
    p.drawText(QRectF(118, 18, width - 146, 44), Qt::AlignLeft | Qt::AlignVCenter,
               "one-page help: everything the planet does");
    p.setPen(QPen(QColor(40, 60, 110, 80), 1));
    p.drawLine(QPointF(28, 68), QPointF(width - 28, 68));

    const QPointF centre(150, 290);
    const qreal radius = 112;
    QRadialGradient glow(centre, radius + 40);
    glow.setColorAt(0.7, QColor(90, 150, 230, 70));
    glow.setColorAt(1, QColor(90, 150, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius + 40, radius + 40);
    p.drawImage(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), planet);

    struct Row {
        QStringList keys;
        QString action;
        QString result;
    };
    const Row rows[] = {
        {{}, "Drag", "move the planet anywhere on the desktop"},
        {{"Ctrl"}, "+ mouse wheel", "make it larger or smaller"},
        {{}, "Double-click", "run your own command"},
        {{"Shift"}, "then double-click", "open your own file"},
        {{"F5"}, "on the planet", "reload the widget and its settings"},
        {{}, "Right-click", "the menu: preferences, lock, hide, help, close"},
    };
    QFont actionFont("DejaVu Sans");
    actionFont.setPixelSize(15);
    actionFont.setBold(true);
    QFont resultFont("DejaVu Sans");
    resultFont.setPixelSize(14);
    const qreal left = 310, top = 96, step = 62;
    for (int i = 0; i < 6; ++i) {
        const Row& row = rows[i];
        const qreal y = top + i * step;
        // A leader from the planet's edge to the row.
        const qreal angle = (-50 + i * 20) * 3.14159265 / 180;
        const QPointF edge(centre.x() + radius * std::cos(angle),
                           centre.y() + radius * std::sin(angle));
        p.setPen(QPen(QColor(60, 90, 150, 120), 1.2, Qt::DashLine));
        p.drawLine(edge, QPointF(left - 14, y + 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 150));
        p.drawEllipse(QPointF(left - 14, y + 12), 3, 3);

        qreal x = left;
        for (const QString& key : row.keys) x += keyCap(p, QPointF(x, y), key) + 8;
        p.setFont(actionFont);
        p.setPen(QColor(22, 40, 86));
        if (!row.action.isEmpty()) {
            p.drawText(QRectF(x, y, width - x - 24, 24), Qt::AlignLeft | Qt::AlignVCenter,
                       row.action);
        }
        p.setFont(resultFont);
        p.setPen(QColor(60, 70, 95));
        p.drawText(QRectF(left, y + 26, width - left - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   row.result);
    }

    p.setPen(QPen(QColor(40, 60, 110, 80), 1));
    p.drawLine(QPointF(28, height - 52), QPointF(width - 28, height - 52));
    QFont footer("DejaVu Sans");
    footer.setPixelSize(13);
    footer.setItalic(true);
    p.setFont(footer);
    p.setPen(QColor(90, 100, 125));
    p.drawText(QRectF(28, height - 48, width - 56, 40), Qt::AlignCenter,
               "Click this picture to close it.");
    p.end();
    return canvas.image;
}

bool save(const QImage& image, const QString& path, const char* format = "PNG") {
    if (!image.save(path, format, format == QByteArrayLiteral("JPG") ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The program's icon as a scalable drawing: the planet simplified to an ocean, three
// continents, an ice cap, clouds, the night side and a rim of atmosphere.
const char* kIconSvg = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <radialGradient id="ocean" cx="0.38" cy="0.34" r="0.75">
      <stop offset="0" stop-color="#4f9be8"/>
      <stop offset="0.5" stop-color="#1c56a3"/>
      <stop offset="1" stop-color="#0a2350"/>
    </radialGradient>
    <radialGradient id="night" cx="0.32" cy="0.28" r="0.9">
      <stop offset="0.35" stop-color="#00000c" stop-opacity="0"/>
      <stop offset="0.75" stop-color="#00000c" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#00000c" stop-opacity="0.95"/>
    </radialGradient>
    <radialGradient id="air" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.88" stop-color="#a8d4ff" stop-opacity="0"/>
      <stop offset="1" stop-color="#a8d4ff" stop-opacity="0.75"/>
    </radialGradient>
    <linearGradient id="land" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5aa552"/>
      <stop offset="1" stop-color="#b89a5c"/>
    </linearGradient>
    <clipPath id="disk"><circle cx="128" cy="128" r="118"/></clipPath>
  </defs>
  <circle cx="128" cy="128" r="118" fill="url(#ocean)"/>
  <g clip-path="url(#disk)">
    <g fill="url(#land)" stroke="#e0cf98" stroke-width="1.5" stroke-linejoin="round">
      <path d="M40 84 C50 66 70 58 86 64 C98 68 96 80 88 88 C80 96 92 104 90 118 C88 134 74 140 76 156 C78 170 70 186 60 196 C50 182 52 166 44 154 C36 142 40 128 34 116 C30 104 32 94 40 84 Z"/>
      <path d="M146 82 C160 72 182 76 194 88 C204 98 200 110 190 116 C180 122 186 134 178 146 C170 158 156 158 150 170 C146 178 136 176 136 164 C136 150 146 144 142 130 C138 116 130 102 134 92 C136 88 140 84 146 82 Z"/>
      <path d="M104 182 C114 172 132 174 138 186 C144 198 134 214 120 218 C108 220 98 206 100 194 C100 190 102 186 104 182 Z"/>
      <path d="M206 150 C214 146 222 152 220 162 C218 172 208 176 204 168 C200 162 200 154 206 150 Z"/>
    </g>
    <path d="M10 40 C40 60 70 48 96 56 C120 64 140 50 164 56 C190 62 214 52 246 40 L246 0 L10 0 Z"
          fill="#f3f7ff"/>
    <g fill="#ffffff" opacity="0.65">
      <path d="M60 110 C70 100 96 100 104 108 C110 116 92 120 76 118 C66 118 56 116 60 110 Z"/>
      <path d="M150 132 C160 124 182 126 186 134 C188 140 170 142 160 140 C152 140 146 138 150 132 Z"/>
      <path d="M108 80 C118 72 146 72 152 80 C156 86 136 88 124 88 C112 88 104 86 108 80 Z"/>
    </g>
    <circle cx="128" cy="128" r="118" fill="url(#night)"/>
  </g>
  <circle cx="128" cy="128" r="118" fill="url(#air)"/>
  <ellipse cx="92" cy="76" rx="30" ry="18" fill="#ffffff" opacity="0.16"/>
</svg>
)svg";

bool saveText(const QString& path, const char* text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != qint64(std::strlen(text))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Saves the planet's half and quarter reductions beside it ("Orvo-570.png" and
// "Orvo-285.png"), stamped with the picture's file size and pixel size, so the program
// decodes only what a small zoom needs and never takes a reduction of another picture.
bool saveReductions(const QImage& planet, const QString& path) {
    const QFileInfo info(path);
    const QString stamp =
        QStringLiteral("%1 %2x%3").arg(info.size()).arg(planet.width()).arg(planet.height());
    QImage reduced = planet;
    for (int step = 0; step < 2; ++step) {
        // Halving twice averages each 4 x 4 block, as one smooth scale by a quarter does.
        reduced =
            reduced.scaled(reduced.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reduced.setText("Reduction-Of", stamp);
        const QString name = info.path() + "/" + info.completeBaseName() + "-" +
                             QString::number(reduced.width()) + "." + info.suffix();
        if (!save(reduced, name)) return false;
    }
    return true;
}

// Saves a Windows icon file whose pictures are PNG images (the form Windows takes
// since Vista), one per size.
bool saveIcon(const QImage& planet, const QString& path, std::initializer_list<int> sizes) {
    QByteArray directory, pictures;
    auto put16 = [](QByteArray& out, int value) {
        out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    };
    auto put32 = [&](QByteArray& out, qint64 value) {
        put16(out, int(value & 0xffff));
        put16(out, int((value >> 16) & 0xffff));
    };
    const qint64 firstPicture = 6 + 16 * qint64(sizes.size());
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        planet.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(&buffer, "PNG");
        directory.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size));
        directory.append(char(0)).append(char(0));  // no palette, reserved
        put16(directory, 1);                        // colour planes
        put16(directory, 32);                       // bits per pixel
        put32(directory, png.size());
        put32(directory, firstPicture + pictures.size());
        pictures.append(png);
    }
    QByteArray header;
    put16(header, 0);
    put16(header, 1);  // an icon
    put16(header, int(sizes.size()));
    QFile file(path);
    const QByteArray all = header + directory + pictures;
    if (!file.open(QIODevice::WriteOnly) || file.write(all) != all.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orvo_artwork OUTPUT_FOLDER [INSTALLER_PICTURE_FOLDER]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Twice the size the planet is drawn at, so it stays sharp at the largest zoom.
    const QImage planet = orvo::artwork::renderPlanet(1140);
    const QImage about = renderAbout(planet);
    const QImage help = renderHelp(planet);
    bool saved = save(planet, folder + "/Orvo.png") &&
                 saveReductions(planet, folder + "/Orvo.png") &&
                 save(about, folder + "/about.png") && save(help, folder + "/help.png");

    // The program's icon, the planet at the sizes desktops ask for.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        saved = saved &&
                save(planet.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     folder + "/orvo-" + QString::number(size) + ".png");
    }

    saved = saved && saveText(folder + "/orvo.svg", kIconSvg);
    saved = saved && saveIcon(planet, folder + "/orvo.ico", {16, 24, 32, 48, 64, 256});

    // The tab pictures of the preferences window: every size number in both shades,
    // and the pressed pictures at 600. A size number is the picture's size in twips;
    // the files hold twice as many pixels, for high-resolution screens.
    for (const char* stem : orvo::artwork::kTabIconStems) {
        for (const bool dark : {true, false}) {
            const QString name = folder + "/" + stem + "-icon-" + (dark ? "dark" : "light") + "-";
            for (const int size : {600, 730, 834, 940, 1010}) {
                const int pixels = size * 2 / 15;
                saved = saved && save(orvo::artwork::renderTabIcon(stem, dark, false, pixels),
                                      name + QString::number(size) + ".jpg", "JPG");
            }
            saved = saved && save(orvo::artwork::renderTabIcon(stem, dark, true, 600 * 2 / 15),
                                  name + "600-clicked.jpg", "JPG");
        }
    }
    // The installer's picture goes beside the installer, not into the program folder.
    if (argc > 2) {
        const QString installer = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(installer);
        saved =
            saved && save(renderInstallerSide(planet), installer + "/installer-side.bmp", "BMP");
    }
    return saved ? 0 : 1;
}
