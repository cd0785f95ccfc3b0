/*
 * Holds the preferences window's design tables: a fixed array of tabs and a list of all controls
 * that is built once, on first use. Each tab adds four controls to the front of that list: its
 * button frame, its normal picture, a hidden pressed picture and a centred caption label. The page
 * controls from pageControls() follow them. Because the list is a function-local static, the spans
 * and pointers handed out stay valid for the rest of the program. The other functions filter or
 * search that list, or the tab array, in a single linear pass.
 */
#include "prefs/PrefsDesign.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefs/PrefsGrid.h"

namespace orvo {

namespace {

using enum ControlKind;
using namespace design;

// Centres a 600-twip-square picture in the button. For a 930-twip button the left is (930 − 600) /
// 2 = 165, and the top is 105.
constexpr TwipsRect tabPicture(int buttonWidth) {
    return {(buttonWidth - 600) / 2, 105, 600, 600};
}
// The caption spans the full button width below the picture, from 765 to 1035 twips.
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

// clang-format on

}  // namespace

std::span<const TabDesign> prefsTabs() {
    return kTabs;
}

std::span<const ControlDesign> prefsControls() {
    // Built by a lambda on the first call. The tab buttons come before the pages, so each button
    // frame exists before the pictures and label placed inside it.
    static const std::vector<ControlDesign> controls = [] {
        std::vector<ControlDesign> all;
        // Each tab's button: a frame with its picture, its pressed picture and its caption.
        for (const TabDesign& tab : kTabs) {
            // The frame's rectangle is in form coordinates; its three children use coordinates
            // inside the frame.
            all.push_back({tab.buttonFrame,
                           Frame,
                           "",
                           "",
                           {tab.left, kTabButtonTop, tab.width, kTabButtonHeight}});
            all.push_back(ControlDesign{tab.normalPicture, Image, tab.buttonFrame, tab.caption,
                                        tabPicture(tab.width)}
                              .tip(tab.tooltip));
            // The pressed picture takes the normal picture's place and starts hidden.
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

// Both filters keep table order and return pointers into the static list.
std::vector<const ControlDesign*> buttonRowControls() {
    std::vector<const ControlDesign*> row;
    for (const ControlDesign& control : prefsControls())
        if (control.buttonRow.member) row.push_back(&control);
    return row;
}

std::vector<const ControlDesign*> boundControls() {
    std::vector<const ControlDesign*> bound;
    for (const ControlDesign& control : prefsControls())
        if (control.binding.setting) bound.push_back(&control);
    return bound;
}

// Returns the first tab with that key, or nullptr for an unknown key.
const TabDesign* tabByKey(std::string_view key) {
    const auto it = std::find_if(kTabs.begin(), kTabs.end(),
                                 [&](const TabDesign& tab) { return tab.key == key; });
    return it == kTabs.end() ? nullptr : &*it;
}

// Returns the first design with that name, or nullptr when there is none; PrefsControls uses it to
// resolve labelledBy names.
const ControlDesign* controlDesign(std::string_view name) {
    const std::span<const ControlDesign> controls = prefsControls();
    const auto it =
        std::find_if(controls.begin(), controls.end(),
                     [&](const ControlDesign& control) { return control.name == name; });
    return it == controls.end() ? nullptr : &*it;
}

}  // namespace orvo
