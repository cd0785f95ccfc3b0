#include <gtest/gtest.h>

#include <set>
#include <string>

#include "prefs/PrefsDesign.h"

namespace orvo {
namespace {

const ControlDesign& named(std::string_view name) {
    const ControlDesign* design = controlDesign(name);
    if (!design) ADD_FAILURE() << "no control " << name;
    static const ControlDesign none{"", ControlKind::Frame, "", "", {}};
    return design ? *design : none;
}

TEST(PrefsDesign, EveryNameTheTablesUseIsAControlOfItsKind) {
    std::set<std::string> names;
    for (const ControlDesign& control : prefsControls()) {
        EXPECT_TRUE(names.insert(std::string(control.name)).second) << control.name;
        // A container comes before what it holds, and is a frame.
        if (!control.container.empty()) {
            EXPECT_TRUE(names.count(std::string(control.container))) << control.name;
            EXPECT_EQ(named(control.container).kind, ControlKind::Frame) << control.name;
        }
        if (!control.labelledBy.empty()) {
            EXPECT_EQ(named(control.labelledBy).kind, ControlKind::Label) << control.name;
        }
    }
}

// What a row says beyond its place fits its kind: lists have items and sliders a
// range, a control follows a list with the item it names, a cover is a frame, and the
// button row lies on the window itself with its command buttons.
TEST(PrefsDesign, EveryRowsBehaviourFitsItsKind) {
    int rowButtons = 0;
    for (const ControlDesign& control : prefsControls()) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(control.kind == ControlKind::ComboBox, !control.list.items.empty());
        if (control.kind == ControlKind::Slider) {
            EXPECT_LT(control.range.minimum, control.range.maximum);
            EXPECT_LE(control.range.minimum, control.range.value);
            EXPECT_LE(control.range.value, control.range.maximum);
            EXPECT_GT(control.range.tickFrequency, 0);
        }
        if (const Dependence& rule = control.dependence; !rule.list.empty()) {
            const ControlDesign& list = named(rule.list);
            EXPECT_EQ(list.kind, ControlKind::ComboBox);
            EXPECT_LT(std::size_t(rule.enabledAt), list.list.items.size());
            if (!rule.textWhileOff.empty()) {
                EXPECT_EQ(control.kind, ControlKind::TextBox);
                EXPECT_NE(control.binding.setting, nullptr);
            }
            if (rule.firstItemWhileOff) {
                EXPECT_EQ(control.kind, ControlKind::ComboBox);
            }
        }
        if (!control.mouse.cover.empty()) {
            EXPECT_EQ(named(control.mouse.cover).kind, ControlKind::Frame);
        }
        if (control.buttonRow.member) {
            EXPECT_EQ(control.container, "");
            rowButtons += control.kind == ControlKind::CommandButton;
        }
    }
    EXPECT_EQ(rowButtons, 3);
}

TEST(PrefsDesign, TheTabsNameTheirControls) {
    for (const TabDesign& tab : prefsTabs()) {
        EXPECT_EQ(named(tab.buttonFrame).kind, ControlKind::Frame);
        EXPECT_EQ(named(tab.captionLabel).kind, ControlKind::Label);
        EXPECT_EQ(named(tab.normalPicture).kind, ControlKind::Image);
        EXPECT_EQ(named(tab.clickedPicture).kind, ControlKind::Image);
        EXPECT_EQ(named(tab.pageFrame).kind, ControlKind::Frame);
        EXPECT_EQ(named(tab.pageFrame).caption, tab.pageCaption);
        EXPECT_EQ(named(tab.captionLabel).caption, tab.caption);
        EXPECT_EQ(named(tab.pageFrame).rect.height, tab.pageHeight);
        if (!tab.innerFrame.empty()) {
            EXPECT_EQ(named(tab.innerFrame).container, tab.pageFrame);
        }
    }
}

// Controls that lie over each other on purpose: the cover over the About text's
// scroll bar, and the dots between the numbers of the version, drawn behind them.
bool overlapsByDesign(std::string_view a, std::string_view b) {
    const auto pair = [&](std::string_view x, std::string_view y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    return pair("fraScrollbarCover", "txtAboutText") || pair("lblDotDot", "lblMinorVersion") ||
           pair("lblDotDot", "lblRevisionNum");
}

TEST(PrefsDesign, EveryControlLiesInsideItsContainerAndNoneOverlap) {
    const auto controls = prefsControls();
    for (const ControlDesign& control : controls) {
        SCOPED_TRACE(std::string(control.name));
        const TwipsRect& r = control.rect;
        EXPECT_GT(r.width, 0);
        EXPECT_GT(r.height, 0);
        const bool onWindow = control.container.empty();
        const int width = onWindow ? kDesignedWidth : named(control.container).rect.width;
        const int height = onWindow ? kDesignedHeight : named(control.container).rect.height;
        // The tab buttons start just above the window's edge, which hides their top line.
        EXPECT_GE(r.top, onWindow && r.top == kTabButtonTop ? kTabButtonTop : 0);
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.left + r.width, width);
        EXPECT_LE(r.top + r.height, height);
    }
    // Shown siblings do not overlap; the pages, of which one shows at a time, and the
    // controls of the button row that take turns are left out.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const ControlDesign& a = controls[i];
            const ControlDesign& b = controls[j];
            if (a.container != b.container || (a.style & kHidden) || (b.style & kHidden)) continue;
            if (a.container.empty() && (a.rect.top == kPageTop || b.rect.top == kPageTop)) continue;
            if (overlapsByDesign(a.name, b.name)) continue;
            const bool apart = a.rect.left + a.rect.width <= b.rect.left ||
                               b.rect.left + b.rect.width <= a.rect.left ||
                               a.rect.top + a.rect.height <= b.rect.top ||
                               b.rect.top + b.rect.height <= a.rect.top;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
}

TEST(PrefsDesign, TabStripAsDesigned) {
    const auto tabs = prefsTabs();
    ASSERT_EQ(tabs.size(), 8u);
    const char* keys[] = {"general",  "config",      "fonts",  "sounds",
                          "position", "development", "window", "about"};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].key, keys[i]);
        const ControlDesign& button = *controlDesign(tabs[i].buttonFrame);
        EXPECT_EQ(button.rect.left, tabs[i].left);
        EXPECT_EQ(button.rect.width, tabs[i].width);
        // Left to right, each after the one before.
        if (i > 0) {
            EXPECT_GE(tabs[i].left, tabs[i - 1].left + tabs[i - 1].width) << tabs[i].key;
        }
    }
    // The last button's edge sets the window's width.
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
    const SliderRange& size = controlDesign("sliGaugeSize")->range;
    EXPECT_EQ(size.minimum, 5);
    EXPECT_EQ(size.maximum, 220);
    const SliderRange& opacity = controlDesign("sliOpacity")->range;
    EXPECT_EQ(opacity.minimum, 20);
    EXPECT_EQ(opacity.maximum, 100);
    for (const SliderRange& range : {size, opacity}) EXPECT_EQ(range.tickFrequency, 6);
}

}  // namespace
}  // namespace orvo
