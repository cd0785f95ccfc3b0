#pragma once

#include <QImage>
#include <QString>

namespace orvo::artwork {

// The stems of the eight tab pictures of the preferences window.
inline const char* const kTabIconStems[] = {"config",      "general", "position", "font",
                                            "development", "sounds",  "windows",  "about"};

// A tab picture: one symbol on a tile in the window's dark or light shade, `pixels`
// square; the clicked picture looks pressed in.
QImage renderTabIcon(const QString& stem, bool dark, bool clicked, int pixels);

}  // namespace orvo::artwork
