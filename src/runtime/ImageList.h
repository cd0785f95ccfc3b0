#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <map>
#include <string>

namespace orvo {

// The image registry: decoded pictures by text key. Each picture keeps one copy
// scaled to the size it was last drawn at, so it is scaled again only when that
// size changes.
class ImageList {
  public:
    // Decodes the file and registers it under the key (replacing an earlier one; the
    // same unchanged file is not decoded again). Raises error 53 when the file is
    // missing and 380 when it cannot be decoded.
    void AddImage(const std::string& key, const std::string& path);
    bool Exists(const std::string& key) const;
    void Remove(const std::string& key);
    int Count() const { return static_cast<int>(images_.size()); }

    // The picture's own size, or an empty size for an unknown key.
    QSize size(const std::string& key) const;
    // The picture smoothly scaled to `devicePixels`; null for an unknown key.
    const QPixmap* scaled(const std::string& key, QSize devicePixels);

  private:
    struct Entry {
        QImage image;
        QPixmap scaled;
        QString file;
        QDateTime modified;
        qint64 bytes = 0;
    };
    std::map<std::string, Entry> images_;
};

}  // namespace orvo
