// Makes the program's pictures: the planet and the about picture.
#include <QDir>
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
    return saved ? 0 : 1;
}
