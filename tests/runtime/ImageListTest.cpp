/*
 * Checks that ImageList loads a picture with half and quarter reductions stored beside it. Each
 * reduction carries a "Reduction-Of" text giving the picture's file size and pixel size. With
 * matching stamps, AddImage reads only the size, and each scaled() call decodes the smallest
 * stored size that covers the request, recording it in decodedSizes. Reductions whose stamp does
 * not match are ignored, and the picture is decoded at once. A missing file fails with 53, an
 * unreadable or truncated one with 380. A real resource is compared drawn both ways.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>

#include "common/RuntimeError.h"
#include "runtime/ImageList.h"
#include "support/ErrorOf.h"
#include "support/TempDir.h"

namespace orvo {
namespace {

using test::errorOf;

// An opaque blue disk on a transparent square, antialiased, so its rim has partly transparent
// pixels.
QImage disk(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 120, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return image;
}

// Writes the picture and its half and quarter reductions, stamped as the artwork
// tool stamps them (or with the stamp given).
void writeWithReductions(const test::TempDir& dir, const QImage& picture,
                         const QString& stamp = {}) {
    const QString path = QString::fromStdString(dir.file("p.png"));
    ASSERT_TRUE(picture.save(path));
    // The default stamp is "<bytes of p.png> <width>x<width>", for example "N 64x64" for a
    // 64-pixel picture whose file is N bytes.
    const QString text =
        stamp.isEmpty()
            ? QStringLiteral("%1 %2x%2").arg(QFileInfo(path).size()).arg(picture.width())
            : stamp;
    for (const int divisor : {2, 4}) {
        QImage reduced = picture.scaled(picture.size() / divisor, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        // The stamp is saved as a PNG text entry in each reduction file, named p-32.png and
        // p-16.png for a 64-pixel picture.
        reduced.setText("Reduction-Of", text);
        ASSERT_TRUE(reduced.save(QString::fromStdString(
            dir.file("p-" + std::to_string(picture.width() / divisor) + ".png"))));
    }
}

TEST(ImageList, DecodesOnlyTheSmallestReductionThatCoversTheSizeDrawn) {
    test::TempDir dir;
    writeWithReductions(dir, disk(64));
    ImageList images;
    images.AddImage("p", dir.file("p.png"));
    // Nothing is decoded on adding, yet the size is already known.
    EXPECT_TRUE(images.decodedSizes("p").empty());
    EXPECT_EQ(images.size("p"), QSize(64, 64));

    // 16 is the smallest stored size that covers 10, so only the quarter reduction is decoded.
    ASSERT_NE(images.scaled("p", QSize(10, 10)), nullptr);
    EXPECT_EQ(images.decodedSizes("p"), std::vector<QSize>{QSize(16, 16)});
    ASSERT_NE(images.scaled("p", QSize(32, 32)), nullptr);
    EXPECT_EQ(images.decodedSizes("p"), (std::vector<QSize>{QSize(16, 16), QSize(32, 32)}));
    // 40 exceeds both reductions, so the full 64-pixel picture is decoded and scaled down to 40.
    const QPixmap* large = images.scaled("p", QSize(40, 40));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->size(), QSize(40, 40));
    EXPECT_EQ(images.decodedSizes("p").back(), QSize(64, 64));
}

TEST(ImageList, ReductionsOfAnotherPictureAreNotTaken) {
    struct Case {
        const char* what;
        QString stamp;
    };
    for (const Case& c :
         {Case{"another file size", "1 64x64"}, Case{"another pixel size", "0 128x128"}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        writeWithReductions(dir, disk(64), c.stamp);
        ImageList images;
        images.AddImage("p", dir.file("p.png"));
        // Decoded at once, as a picture without reductions.
        EXPECT_EQ(images.decodedSizes("p"), std::vector<QSize>{QSize(64, 64)});
        // A request that the stamped reductions could serve is drawn from the picture already
        // decoded; nothing more is decoded.
        images.scaled("p", QSize(10, 10));
        EXPECT_EQ(images.decodedSizes("p"), std::vector<QSize>{QSize(64, 64)});
    }
}

TEST(ImageList, MissingAndBrokenPicturesAreReported) {
    test::TempDir dir;
    ImageList images;
    // Each failing AddImage comes back as a runtime error with its number.
    EXPECT_EQ(errorOf([&] { images.AddImage("p", dir.file("none.png")); }), 53);
    test::writeFile(dir.file("text.png"), "not a picture");
    EXPECT_EQ(errorOf([&] { images.AddImage("p", dir.file("text.png")); }), 380);
    // A picture whose header reads but whose pixels are cut off.
    ASSERT_TRUE(disk(64).save(QString::fromStdString(dir.file("whole.png"))));
    const std::string whole = test::readFile(dir.file("whole.png"));
    test::writeFile(dir.file("cut.png"), whole.substr(0, whole.size() / 2));
    // The header of the cut file reads, so the failure is only found by decoding the pixels.
    EXPECT_EQ(errorOf([&] { images.AddImage("p", dir.file("cut.png")); }), 380);
    // None of the failed adds leaves an entry behind under the name.
    EXPECT_FALSE(images.Exists("p"));
}

TEST(ImageList, SmallZoomsDrawTheSameFromTheReductionsAsFromThePicture) {
    // The program's own planet: at the default zoom it is drawn 143 pixels wide.
    const std::string planet = ORVO_TEST_RESOURCES_DIR "/images/Orvo.png";
    ImageList reduced;
    reduced.AddImage("planet", planet);
    const QImage fromReductions = reduced.scaled("planet", QSize(143, 143))->toImage();
    // Only one size, 285, is decoded: a quarter of 1140.
    ASSERT_EQ(reduced.decodedSizes("planet"), std::vector<QSize>{QSize(285, 285)});

    // The reference reads the full picture and scales it straight to 143 with the same smooth
    // filter.
    const QImage full = QImageReader(QString::fromStdString(planet))
                            .read()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                            .scaled(143, 143, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage a = fromReductions.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    double total = 0;
    for (int y = 0; y < 143; ++y) {
        for (int x = 0; x < 143; ++x) {
            const QRgb p = a.pixel(x, y), q = full.pixel(x, y);
            for (const int shift : {0, 8, 16, 24}) {
                // Compares each of the four 8-bit channels of the two pixels separately.
                const int d = std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
                largest = std::max(largest, d);
                total += d;
            }
        }
    }
    // The two filters sample the rim at slightly different places (1140 is not a whole
    // multiple of 143); inside the disk they agree.
    EXPECT_LE(largest, 32);
    // On average, the channels differ by less than one level.
    EXPECT_LT(total / (143 * 143 * 4), 1.0);
}

}  // namespace
}  // namespace orvo
