// The tab pictures of the preferences window for its shade and size.

#include "common/FileChecks.h"
#include "common/Procedure.h"
#include "platform/Platform.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsUnit.h"
#include "prefs/ThemeRules.h"
#include "prefs/planetPrefs.h"

namespace orvo {

namespace {

// The tabs in the order their pictures are loaded.
constexpr const char* kPictureOrder[] = {"config",      "general", "position", "fonts",
                                         "development", "sounds",  "window",   "about"};

}  // namespace

void planetPrefs::setIconImages(bool dark) {
    const std::string folder = platform::programFolder() + "\\resources\\images";
    auto load = [&](std::string_view name, const std::string& file) {
        const std::string path = platform::resolvePath(file);
        // A missing picture leaves the control as it was.
        if (fFExists(path)) image(name).loadPicture(path);
    };
    for (const char* key : kPictureOrder) {
        const TabDesign& tab = *tabByKey(key);
        load(tab.normalPicture, tabPictureFile(folder, tab.pictureStem, dark, tabIconResolution));
    }
    for (const char* key : kPictureOrder) {
        const TabDesign& tab = *tabByKey(key);
        load(tab.clickedPicture, clickedTabPictureFile(folder, tab.pictureStem, dark));
    }
}

void planetPrefs::setIconImagesDark() {
    Procedure{"setIconImagesDark", kPrefsUnit}.run([&] { setIconImages(true); });
}

void planetPrefs::setIconImagesLight() {
    Procedure{"setIconImagesLight", kPrefsUnit}.run([&] { setIconImages(false); });
}

}  // namespace orvo
