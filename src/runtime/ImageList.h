#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <map>
#include <string>
#include <vector>

namespace orvo {

// The image registry: decoded pictures by text key. Each picture keeps one copy
// scaled to the size it was last drawn at, so it is scaled again only when that
// size changes.
//
// A picture may come with reductions beside it, "<name>-<width>.<ext>" at a half
// and a quarter of its width, each carrying the text "Reduction-Of" = "<bytes of the
// picture> <width>x<height>" so that a reduction of some other picture is never
// taken. With reductions the registry decodes only the smallest one that covers the
// size drawn, when it is first drawn; without them the picture is decoded at once.
class ImageList {
  public:
    // Registers the file under the key (replacing an earlier one; the same unchanged
    // file is not read again). Raises error 53 when the file is missing and 380 when
    // it cannot be decoded.
    void AddImage(const std::string& key, const std::string& path);
    bool Exists(const std::string& key) const;
    int Count() const { return static_cast<int>(images_.size()); }

    // The picture's own size, or an empty size for an unknown key.
    QSize size(const std::string& key) const;
    // The picture smoothly scaled to `devicePixels`; null for an unknown key or a
    // picture that cannot be decoded.
    const QPixmap* scaled(const std::string& key, QSize devicePixels);
    // The sizes held decoded for the key, smallest first.
    std::vector<QSize> decodedSizes(const std::string& key) const;

  private:
    struct Level {
        QString file;
        QSize size;
        QImage image;
        bool failed = false;
    };
    struct Entry {
        std::vector<Level> levels;  // smallest first; the last is the picture itself
        QPixmap scaled;
        QString file;
        QDateTime modified;
        qint64 bytes = 0;
    };
    static const QImage* decoded(Level& level);
    std::map<std::string, Entry> images_;
};

}  // namespace orvo
