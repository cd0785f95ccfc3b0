#include <gtest/gtest.h>

#include <set>
#include <string>

#include "prefs/PrefsDesign.h"

namespace orvo {
namespace {

TEST(PrefsDesign, EveryControlNamedInTheTablesExistsOnce) {
    std::set<std::string> names;
    for (const ControlDesign& control : prefsControls()) {
        EXPECT_TRUE(names.insert(std::string(control.name)).second) << control.name;
        // A container comes before what it holds.
        if (!control.container.empty()) {
            EXPECT_TRUE(names.count(std::string(control.container))) << control.name;
        }
    }
    for (const char* name : {"btnSave",
                             "btnCancel",
                             "btnHelp",
                             "lblAsterix",
                             "chkEnableResizing",
                             "fraScrollbarCover",
                             "txtAboutText",
                             "lblMajorVersion",
                             "lblMinorVersion",
                             "lblRevisionNum",
                             "lblDotDot",
                             "btnAboutDebugInfo",
                             "btnFacebook",
                             "btnUpdate",
                             "btnDonate",
                             "chkGenStartup",
                             "chkGaugeFunctions",
                             "sliGaugeSize",
                             "cmbScrollWheelDirection",
                             "chkEnableTooltips",
                             "chkEnableBalloonTooltips",
                             "chkShowTaskbar",
                             "chkEnableSounds",
                             "cmbAspectHidden",
                             "cmbWidgetPosition",
                             "cmbWidgetLandscape",
                             "txtLandscapeHoffset",
                             "txtLandscapeVoffset",
                             "cmbWidgetPortrait",
                             "txtPortraitHoffset",
                             "txtPortraitYoffset",
                             "chkPreventDragging",
                             "cmbDebug",
                             "txtDblClickCommand",
                             "txtOpenFile",
                             "btnOpenFile",
                             "txtDefaultEditor",
                             "btnDefaultEditor",
                             "fraDefaultEditor",
                             "cmbWindowLevel",
                             "chkIgnoreMouse",
                             "sliOpacity",
                             "chkWidgetHidden",
                             "fraHiding",
                             "cmbHidingTime",
                             "txtPrefsFont",
                             "txtPrefsFontSize",
                             "btnPrefsFont",
                             "txtPrefsFontCurrentSize",
                             "lblCurrentFontsTab",
                             "lblGitHub",
                             "lblFontsTab(0)",
                             "lblFontsTab(1)",
                             "lblFontsTab(2)",
                             "lblFontsTab(6)",
                             "lblFontsTab(7)",
                             "lblPosition(6)",
                             "lblGaugeSize(0)",
                             "lblGaugeSize(5)"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    for (const TabDesign& tab : prefsTabs()) {
        for (std::string_view name : {tab.buttonFrame, tab.captionLabel, tab.normalPicture,
                                      tab.clickedPicture, tab.pageFrame}) {
            EXPECT_TRUE(names.count(std::string(name))) << name;
        }
        if (!tab.innerFrame.empty()) {
            EXPECT_TRUE(names.count(std::string(tab.innerFrame)));
        }
    }
}

TEST(PrefsDesign, TabStripAsDesigned) {
    const auto tabs = prefsTabs();
    ASSERT_EQ(tabs.size(), 8u);
    const char* keys[] = {"general",  "config",      "fonts",  "sounds",
                          "position", "development", "window", "about"};
    const int heights[] = {3422, 4852, 3615, 1965, 7440, 6663, 6300, 8580};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].key, keys[i]);
        EXPECT_EQ(tabs[i].pageHeight, heights[i]);
        const ControlDesign& button = *controlDesign(tabs[i].buttonFrame);
        EXPECT_EQ(button.rect.left, tabs[i].left);
        EXPECT_EQ(button.rect.width, tabs[i].width);
        EXPECT_EQ(button.rect.height, 1140);
        EXPECT_EQ(controlDesign(tabs[i].pageFrame)->caption, tabs[i].pageCaption);
        EXPECT_EQ(controlDesign(tabs[i].captionLabel)->caption, tabs[i].caption);
    }
    EXPECT_EQ(tabs.back().left + tabs.back().width, 8670);
    EXPECT_EQ(tabByKey("Sounds"), nullptr);
    EXPECT_EQ(tabByKey(""), nullptr);
    EXPECT_EQ(tabByKey("sounds")->pageFrame, "fraSounds");
}

TEST(PrefsDesign, ButtonsCaptionsAndSliders) {
    EXPECT_EQ(controlDesign("btnSave")->caption, "&Save");
    EXPECT_EQ(controlDesign("btnCancel")->caption, "&Close");
    EXPECT_EQ(controlDesign("btnHelp")->rect.width, 1320);
    EXPECT_EQ(controlDesign("btnHelp")->rect.height, 360);
    EXPECT_EQ(controlDesign("lblDotDot")->caption, ".        .");
    EXPECT_EQ(controlDesign("fraScrollbarCover")->rect.width, 420);
    const auto sliders = prefsSliders();
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_EQ(sliders[0].name, "sliGaugeSize");
    EXPECT_EQ(sliders[0].minimum, 5);
    EXPECT_EQ(sliders[0].maximum, 220);
    EXPECT_EQ(sliders[1].minimum, 20);
    EXPECT_EQ(sliders[1].maximum, 100);
    for (const SliderDesign& slider : sliders) EXPECT_EQ(slider.tickFrequency, 6);
}

}  // namespace
}  // namespace orvo
