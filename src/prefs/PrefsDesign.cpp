#include "prefs/PrefsDesign.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefs/PrefsGrid.h"

namespace orvo {

namespace {

using enum ControlKind;
using namespace design;

constexpr TwipsRect tabPicture(int buttonWidth) {
    return {(buttonWidth - 600) / 2, 105, 600, 600};
}
constexpr TwipsRect tabCaption(int buttonWidth) {
    return {0, 765, buttonWidth, 270};
}


// The tables keep one control to a line.
// clang-format off
constexpr std::array kTabs = {
    TabDesign{"general", "General", "fraGeneralButton", "lblGeneral(0)", "imgGeneral",
              "imgGeneralClicked", "fraGeneral", "General", "fraGeneralInner", "general", 240, 930,
              kGeneralHeight,
              "Opens the general tab"},
    TabDesign{"config", "Config.", "fraConfigButton", "lblConfig", "imgConfig", "imgConfigClicked",
              "fraConfig", "Configuration", "fraConfigInner", "config", 1215, 930, kConfigHeight,
              "Opens the configuration tab"},
    TabDesign{"fonts", "Fonts", "fraFontsButton", "lblFonts", "imgFonts", "imgFontsClicked",
              "fraFonts", "Fonts", "fraFontsInner", "font", 2280, 930, kFontsHeight,
              "Opens the Fonts tab"},
    TabDesign{"sounds", "Sounds", "fraSoundsButton", "lblSounds", "imgSounds", "imgSoundsClicked",
              "fraSounds", "Sounds", "fraSoundsInner", "sounds", 3315, 930, kSoundsHeight,
              "Opens the Sounds tab"},
    TabDesign{"position", "Position", "fraPositionButton", "lblPosition(0)", "imgPosition",
              "imgPositionClicked", "fraPosition", "Position", "fraPositionInner", "position", 4410,
              930, kPositionHeight,
              "Opens the Position tab"},
    TabDesign{"development", "Development", "fraDevelopmentButton", "lblDevelopment",
              "imgDevelopment", "imgDevelopmentClicked", "fraDevelopment", "Development",
              "fraDevelopmentInner", "development", 5490, 1065, kDevelopmentHeight,
              "Opens the Development tab"},
    TabDesign{"window", "Window", "fraWindowButton", "lblWindow", "imgWindow", "imgWindowClicked",
              "fraWindow", "Window", "fraWindowInner", "windows", 6615, 975, kWindowHeight,
              "Opens the Window tab"},
    TabDesign{"about", "About", "fraAboutButton", "lblAbout", "imgAbout", "imgAboutClicked",
              "fraAbout", "About", "", "about", 7695, 975, kAboutHeight,
              "Opens the About tab"},
};

constexpr ListItem kUpDown[] = {{"up", 0}, {"down", 1}};
constexpr ListItem kAspects[] = {{"none", 0}, {"portrait", 1}, {"landscape", 2}};
constexpr ListItem kDisabledEnabled[] = {{"disabled", 0}, {"enabled", 1}};
constexpr ListItem kDebug[] = {{"Debug OFF", 0}, {"Debug ON", 1}};
// Inserted at the top one after the other, so the list reads the other way round.
constexpr ListItem kWindowLevels[] = {{"Keep on top of other windows", std::nullopt},
                                      {"Normal", std::nullopt},
                                      {"Keep below all other windows", std::nullopt}};
constexpr ListItem kHidingTimes[] = {{"1 minute", 1},   {"5 minutes", 5},  {"10 minutes", 10},
                                     {"20 minutes", 20}, {"30 minutes", 30}, {"I hour", 60}};

constexpr std::array kLists = {
    ListDesign{"cmbScrollWheelDirection", kUpDown},
    ListDesign{"cmbAspectHidden", kAspects},
    ListDesign{"cmbWidgetPosition", kDisabledEnabled},
    ListDesign{"cmbWidgetLandscape", kDisabledEnabled},
    ListDesign{"cmbWidgetPortrait", kDisabledEnabled},
    ListDesign{"cmbDebug", kDebug},
    ListDesign{"cmbWindowLevel", kWindowLevels, true},
    ListDesign{"cmbHidingTime", kHidingTimes},
};

constexpr std::array kSliders = {
    SliderDesign{"sliGaugeSize", 5, 220, 100, 6},
    SliderDesign{"sliOpacity", 20, 100, 100, 6},
};
// clang-format on

}  // namespace

std::span<const TabDesign> prefsTabs() {
    return kTabs;
}

std::span<const ControlDesign> prefsControls() {
    static const std::vector<ControlDesign> controls = [] {
        std::vector<ControlDesign> all;
        // Each tab's button: a frame with its picture, its pressed picture and its caption.
        for (const TabDesign& tab : kTabs) {
            all.push_back({tab.buttonFrame,
                           Frame,
                           "",
                           "",
                           {tab.left, kTabButtonTop, tab.width, kTabButtonHeight}});
            all.push_back(ControlDesign{tab.normalPicture, Image, tab.buttonFrame, tab.caption,
                                        tabPicture(tab.width)}
                              .tip(tab.tooltip));
            all.push_back(ControlDesign{tab.clickedPicture, Image, tab.buttonFrame, tab.caption,
                                        tabPicture(tab.width), kHidden}
                              .tip(tab.tooltip));
            all.push_back(ControlDesign{tab.captionLabel, Label, tab.buttonFrame, tab.caption,
                                        tabCaption(tab.width), kAlignCentre}
                              .tip(tab.tooltip));
        }
        const std::span<const ControlDesign> pages = pageControls();
        all.insert(all.end(), pages.begin(), pages.end());
        return all;
    }();
    return controls;
}

std::span<const ListDesign> prefsLists() {
    return kLists;
}

std::span<const SliderDesign> prefsSliders() {
    return kSliders;
}

std::vector<const ControlDesign*> boundControls() {
    std::vector<const ControlDesign*> bound;
    for (const ControlDesign& control : prefsControls())
        if (control.binding.setting) bound.push_back(&control);
    return bound;
}

const TabDesign* tabByKey(std::string_view key) {
    const auto it = std::find_if(kTabs.begin(), kTabs.end(),
                                 [&](const TabDesign& tab) { return tab.key == key; });
    return it == kTabs.end() ? nullptr : &*it;
}

const ControlDesign* controlDesign(std::string_view name) {
    const std::span<const ControlDesign> controls = prefsControls();
    const auto it =
        std::find_if(controls.begin(), controls.end(),
                     [&](const ControlDesign& control) { return control.name == name; });
    return it == controls.end() ? nullptr : &*it;
}

}  // namespace orvo
