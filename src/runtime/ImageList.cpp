#include "runtime/ImageList.h"

#include <QFileInfo>
#include <QImageReader>

#include "common/RuntimeError.h"
#include "platform/Platform.h"

namespace orvo {

void ImageList::AddImage(const std::string& key, const std::string& path) {
    const std::string file = platform::resolvePath(path);
    if (!platform::isRegularFile(file)) raiseError(kErrFileNotFound);
    const QString name = QString::fromStdString(file);
    const QFileInfo info(name);
    if (const auto it = images_.find(key); it != images_.end() && it->second.file == name &&
                                           it->second.modified == info.lastModified() &&
                                           it->second.bytes == info.size()) {
        return;
    }
    QImageReader reader(name);
    QImage image = reader.read();
    if (image.isNull()) raiseError(kErrInvalidPropertyValue);
    images_[key] = Entry{image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         {},
                         name,
                         info.lastModified(),
                         info.size()};
}

bool ImageList::Exists(const std::string& key) const {
    return images_.count(key) != 0;
}

void ImageList::Remove(const std::string& key) {
    images_.erase(key);
}

QSize ImageList::size(const std::string& key) const {
    const auto it = images_.find(key);
    return it == images_.end() ? QSize() : it->second.image.size();
}

const QPixmap* ImageList::scaled(const std::string& key, QSize devicePixels) {
    const auto it = images_.find(key);
    if (it == images_.end() || devicePixels.isEmpty()) return nullptr;
    Entry& entry = it->second;
    if (entry.scaled.size() != devicePixels) {
        entry.scaled =
            QPixmap::fromImage(entry.image.size() == devicePixels
                                   ? entry.image
                                   : entry.image.scaled(devicePixels, Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation));
    }
    return &entry.scaled;
}

}  // namespace orvo
