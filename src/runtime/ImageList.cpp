/*
 * Registers pictures from files under string keys and serves them scaled for drawing. AddImage
 * resolves the path, keeps an unchanged file's entry, and otherwise builds a list of levels: any
 * matching reductions found by reductionsOf, then the picture itself. Decoding is put off to
 * decoded(), which keeps each level's image or marks it failed, so a bad file is read at most
 * once. scaled() picks a level, decodes it on demand and keeps one scaled pixmap per entry.
 */
#include "runtime/ImageList.h"

#include <QFileInfo>
#include <QImageReader>
#include <utility>

#include "common/RuntimeError.h"
#include "platform/Platform.h"

namespace orvo {

namespace {

// For a 1234-byte picture of 64x32 this gives "1234 64x32", the text a reduction must carry.
QString reductionStamp(qint64 bytes, QSize size) {
    return QStringLiteral("%1 %2x%3").arg(bytes).arg(size.width()).arg(size.height());
}

// The reductions beside the picture that really are reductions of it, with their
// sizes, smallest first.
std::vector<std::pair<QString, QSize>> reductionsOf(const QFileInfo& picture, QSize size) {
    std::vector<std::pair<QString, QSize>> found;
    const QString stamp = reductionStamp(picture.size(), size);
    // The quarter is tried before the half so that the result comes out smallest first. A divisor
    // that does not divide both sides is skipped: for 100x60 both the quarter (25x15) and the half
    // are looked for, for 100x62 only the half (50x31).
    for (const int divisor : {4, 2}) {
        if (size.width() % divisor || size.height() % divisor) continue;
        // For /a/pic.png at 200 wide, the half is looked for as /a/pic-100.png.
        const QString name = picture.path() + "/" + picture.completeBaseName() + "-" +
                             QString::number(size.width() / divisor) + "." + picture.suffix();
        if (!platform::isRegularFile(name.toStdString())) continue;
        QImageReader reader(name);
        // Both the size and the stamp must match, so a reduction left over after the picture
        // changed its size or byte count is not used.
        if (reader.size() == size / divisor && reader.text("Reduction-Of") == stamp)
            found.emplace_back(name, size / divisor);
    }
    return found;
}

}  // namespace

void ImageList::AddImage(const std::string& key, const std::string& path) {
    const std::string file = platform::resolvePath(path);
    if (!platform::isRegularFile(file)) raiseError(kErrFileNotFound);
    const QString name = QString::fromStdString(file);
    const QFileInfo info(name);
    // An existing key whose path, modification time and byte count all match keeps its entry, with
    // its decoded levels and cached scaled pixmap.
    if (const auto it = images_.find(key); it != images_.end() && it->second.file == name &&
                                           it->second.modified == info.lastModified() &&
                                           it->second.bytes == info.size()) {
        return;
    }
    QImageReader reader(name);
    const QSize size = reader.size();
    if (!reader.canRead() || size.isEmpty()) raiseError(kErrInvalidPropertyValue);

    // Levels and the scaled pixmap start empty; the file, time and byte count are kept for the
    // unchanged-file test above.
    Entry entry{{}, {}, name, info.lastModified(), info.size()};
    for (const auto& [reduction, reducedSize] : reductionsOf(info, size))
        entry.levels.push_back(Level{reduction, reducedSize, {}, false});
    entry.levels.push_back(Level{name, size, {}, false});
    // Without reductions the picture is decoded now, so a broken file is reported here.
    if (entry.levels.size() == 1 && !decoded(entry.levels.back()))
        raiseError(kErrInvalidPropertyValue);
    // Only here, after every check, is an earlier entry under the key replaced, together with its
    // decoded levels and scaled pixmap.
    images_[key] = std::move(entry);
}

// A level is read at most once. A read whose size differs from the recorded one, including a
// failed read that gives a null image, marks the level failed for good.
const QImage* ImageList::decoded(Level& level) {
    if (level.image.isNull() && !level.failed) {
        const QImage image = QImageReader(level.file).read();
        if (image.size() == level.size)
            level.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        else
            level.failed = true;
    }
    return level.failed ? nullptr : &level.image;
}

bool ImageList::Exists(const std::string& key) const {
    return images_.count(key) != 0;
}

QSize ImageList::size(const std::string& key) const {
    const auto it = images_.find(key);
    return it == images_.end() ? QSize() : it->second.levels.back().size;
}

const QPixmap* ImageList::scaled(const std::string& key, QSize devicePixels) {
    const auto it = images_.find(key);
    if (it == images_.end() || devicePixels.isEmpty()) return nullptr;
    Entry& entry = it->second;
    // A second draw at the same device size reuses the cached pixmap without touching the levels.
    if (entry.scaled.size() == devicePixels) return &entry.scaled;
    // The smallest decodable level that covers the size drawn, else the largest.
    const QImage* source = nullptr;
    // With levels 50x50, 100x100 and 200x200 and a draw at 80x80, the 50 level is skipped and the
    // 100 level is used; if it fails, 200x200 is tried next because it covers too. A draw at
    // 300x300 tries only the last level.
    for (Level& level : entry.levels) {
        const bool covers = level.size.width() >= devicePixels.width() &&
                            level.size.height() >= devicePixels.height();
        if ((covers || &level == &entry.levels.back()) && (source = decoded(level))) break;
    }
    if (!source) {
        // The picture itself is broken: fall back to the largest reduction there is.
        for (auto level = entry.levels.rbegin(); level != entry.levels.rend() && !source; ++level)
            source = decoded(*level);
        // Once every level has failed, each later call returns null after only checking the failed
        // flags.
        if (!source) return nullptr;
    }
    // The aspect ratio is ignored, so the pixmap fills devicePixels exactly; a level already at
    // that size is converted without scaling.
    entry.scaled = QPixmap::fromImage(
        source->size() == devicePixels
            ? *source
            : source->scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return &entry.scaled;
}

// Only levels decoded so far are listed, which shows which reductions drawing has actually used.
std::vector<QSize> ImageList::decodedSizes(const std::string& key) const {
    std::vector<QSize> sizes;
    if (const auto it = images_.find(key); it != images_.end()) {
        for (const Level& level : it->second.levels)
            if (!level.image.isNull()) sizes.push_back(level.size);
    }
    return sizes;
}

}  // namespace orvo
