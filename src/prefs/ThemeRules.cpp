/*
 * Builds tab picture paths from one shared stem: for folder "p", stem "general", the dark shade
 * and size 730, the result is "p\general-icon-dark-730.jpg".
 */
#include "prefs/ThemeRules.h"

namespace orvo {

namespace {

std::string pictureStem(const std::string& folder, std::string_view stem, bool dark) {
    // The separator is always a backslash, whatever the platform.
    return folder + "\\" + std::string(stem) + "-icon-" + (dark ? "dark" : "light") + "-";
}

}  // namespace

std::string tabPictureFile(const std::string& folder, std::string_view stem, bool dark,
                           int resolution) {
    return pictureStem(folder, stem, dark) + std::to_string(resolution) + ".jpg";
}

std::string clickedTabPictureFile(const std::string& folder, std::string_view stem, bool dark) {
    return pictureStem(folder, stem, dark) + "600-clicked.jpg";
}

}  // namespace orvo
