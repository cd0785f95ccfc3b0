// The version line of the About page as it is drawn: "1 . 0 . 3", its dots midway
// between the numbers at every font, size and scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "prefs/PrefsDesign.h"
#include "prefs/VersionDots.h"

namespace orvo {
namespace {

// Runs of columns with ink in the row the labels take.
std::vector<std::pair<int, int>> inkRuns(const QImage& image, int top, int bottom) {
    // The top-left pixel is taken as the paper colour. A column has ink where any pixel in the
    // rows is more than 60 grey levels darker than the paper.
    const QRgb paper = image.pixel(0, top);
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < qGray(paper) - 60;
        if (!ink) continue;
        // A column touching the previous run extends it; a gap starts a new run, so each glyph
        // becomes one run.
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// pixelsPerTwip of 1/15 means 15 twips to a pixel; multiplied by 15 it gives the screen scale: 1x,
// 1.5x or 2x.
struct Case {
    const char* family;
    double points;
    double pixelsPerTwip;
};

TEST(VersionDots, FallMidwayBetweenTheNumbersAtEveryFontSizeAndScale) {
    const Case cases[] = {{"Arial", 8, 1 / 15.0},         {"DejaVu Sans", 8, 1 / 15.0},
                          {"DejaVu Serif", 14, 1 / 15.0}, {"DejaVu Sans Mono", 11, 1 / 15.0},
                          {"Arial", 8, 1.5 / 15.0},       {"Arial", 8, 2 / 15.0},
                          {"DejaVu Serif", 12, 2 / 15.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.family << " " << c.points << " pt, " << c.pixelsPerTwip * 15 << "x");
        QWidget page;
        page.setAutoFillBackground(true);
        // Black text on a white page that fills its own background, so the grab has plain paper
        // around the ink.
        page.setPalette(QPalette(Qt::black, Qt::white));
        QFont font(c.family);
        // The point size grows with the scale, so 8 pt at 2x is set as 16 pt.
        font.setPointSizeF(c.points * c.pixelsPerTwip * 15);
        page.setFont(font);
        const auto label = [&](const char* name, const char* text) {
            const ControlDesign* design = controlDesign(name);
            auto* made = new QLabel(text, &page);
            const TwipsRect& r = design->rect;
            // The twips rectangle is converted to pixels with the case's scale. All four labels
            // share row 0, and each gets 4 extra pixels of height.
            made->setGeometry(int(r.left * c.pixelsPerTwip), 0, int(r.width * c.pixelsPerTwip),
                              int(r.height * c.pixelsPerTwip) + 4);
            if (design->style & kAlignRight) made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (design->style & kAlignCentre) made->setAlignment(Qt::AlignCenter);
            return made;
        };
        QLabel* major = label("lblMajorVersion", "1");
        // The dots label starts with the caption from the design row; place() is what sets its
        // final text.
        QLabel* dots = label("lblDotDot", std::string(controlDesign("lblDotDot")->caption).c_str());
        QLabel* minor = label("lblMinorVersion", "0");
        QLabel* revision = label("lblRevisionNum", "3");
        page.resize(revision->geometry().right() + 10, major->height());
        VersionDots keeper(*dots, *major, *minor, *revision);
        keeper.place();

        const QImage image = page.grab().toImage();
        const auto runs = inkRuns(image, 0, image.height());
        // The five marks must be "1", dot, "0", dot, "3", each read as one connected run of
        // columns.
        ASSERT_EQ(runs.size(), 5u) << "not five marks in a row";
        const auto centre = [](const std::pair<int, int>& run) {
            return (run.first + run.second) / 2.0;
        };
        for (int dot : {1, 3}) {
            // The midpoint is taken between the right edge of the number before and the left edge
            // of the number after. The dot's centre must lie within 1.5 pixels of it. dot / 2 + 1
            // labels the dots 1 and 2.
            const double midway = (runs[dot - 1].second + runs[dot + 1].first) / 2.0;
            EXPECT_NEAR(centre(runs[dot]), midway, 1.5) << "dot " << dot / 2 + 1;
        }
        EXPECT_EQ(dots->text(), ".        .");
    }
}

}  // namespace
}  // namespace orvo
