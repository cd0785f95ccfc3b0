/*
 * Checks the generated help page for the preferences window against the design tables. Each
 * setting must be described inside the h2 section of the tab that holds it, and captions must read
 * as they do in the window. The section helper cuts the page from one <h2> heading to the next, so
 * text found there belongs to that tab alone. One test climbs from every visible labelled field
 * and check box to its page, then looks for the field's caption in that page's section.
 */
#include "prefs/PrefsHelpPage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "prefs/PrefsDesign.h"

namespace orvo {
namespace {

// The text of the page's section for one tab: from its heading to the next heading.
std::string section(const std::string& page, std::string_view heading) {
    const std::string open = "<h2>" + std::string(heading) + "</h2>";
    const std::size_t start = page.find(open);
    // A missing heading gives an empty section, so a later find fails instead of matching text
    // elsewhere on the page.
    if (start == std::string::npos) return {};
    const std::size_t end = page.find("<h2>", start + open.size());
    // With no later heading, the section runs to the end of the page.
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(PrefsHelpPage, EachSettingIsDescribedUnderTheTabThatHoldsIt) {
    const std::string page = prefsHelpPage();
    struct Case {
        std::string_view tab;
        std::string_view text;
    };
    for (const Case c : {
             Case{"Development", "<b>DblClick Command</b>"},
             Case{"Development", "<b>Open File</b>"},
             Case{"Development", "<b>Default Editor</b>"},
             Case{"Position", "<b>Widget Position Locked. *</b>"},
             Case{"Window", "<b>Ignore Mouse *</b>"},
             Case{"Window", "<i>Keep below all other windows</i>, <i>Normal</i> or "
                            "<i>Keep on top of other windows</i>"},
             Case{"Configuration", "a slider from 5 to 220"},
             Case{"General", "<b>Run this widget at Windows Startup *</b>. When checked"},
             Case{"The buttons below every tab", "On the About tab, <b>Enable Corner Resize</b>"},
             Case{"About", "<b>Debug Info.</b>"},
         }) {
        EXPECT_NE(section(page, c.tab).find(c.text), std::string::npos) << c.tab << ": " << c.text;
    }
    // Settings of the Development tab must not also be described under Configuration.
    for (const std::string_view misplaced : {"DblClick Command", "Open File"})
        EXPECT_EQ(section(page, "Configuration").find(misplaced), std::string::npos) << misplaced;
    EXPECT_EQ(section(page, "Fonts").find("colour"), std::string::npos);
}

TEST(PrefsHelpPage, EveryShownFieldOfAPageIsOnItsSection) {
    const std::string page = prefsHelpPage();
    for (const TabDesign& tab : prefsTabs()) {
        const std::string text = section(page, tab.pageCaption);
        ASSERT_FALSE(text.empty()) << tab.pageCaption;
        for (const ControlDesign& control : prefsControls()) {
            if (control.style & kHidden) continue;
            // A field named by a caption on the page's left stands under that caption.
            if (control.labelledBy.empty() && control.kind != ControlKind::CheckBox) continue;
            // Climbs from the control through its containers until it reaches this tab's page
            // frame or a control with no container; controls on other pages are skipped.
            const ControlDesign* page_ = &control;
            while (page_ && page_->container != "" && page_->name != tab.pageFrame)
                page_ = controlDesign(page_->container);
            if (!page_ || page_->name != tab.pageFrame) continue;
            // A check box is named by its own caption, any other field by the caption of its
            // label.
            std::string name(control.kind == ControlKind::CheckBox
                                 ? control.caption
                                 : controlDesign(control.labelledBy)->caption);
            // A trailing colon goes first and then trailing spaces, so "Open File:" is searched as
            // "Open File"; the size check leaves a lone ":" untouched.
            if (name.size() > 1 && name.back() == ':') name.pop_back();
            while (!name.empty() && name.back() == ' ') name.pop_back();
            // A word-wrapped label is a note rather than a short name, so its text is not searched
            // for.
            if (control.kind != ControlKind::CheckBox &&
                controlDesign(control.labelledBy)->style & kWordWrap)
                continue;  // named by its note, which the section holds whole
            EXPECT_NE(text.find(name), std::string::npos) << tab.pageCaption << ": " << name;
        }
    }
}

TEST(PrefsHelpPage, CaptionsAreShownAsInTheWindowAndEscaped) {
    const std::string page = prefsHelpPage();
    // The accelerator ampersand is removed, so the Save button appears as plain Save in bold.
    EXPECT_EQ(page.find("&Save"), std::string::npos);
    EXPECT_NE(page.find("<b>Save</b>"), std::string::npos);
    EXPECT_NE(page.find("%SystemRoot%/system32/ncpa.cpl"), std::string::npos);
    // No bare ampersand followed by a space remains, so literal ampersands in captions must come
    // out escaped.
    EXPECT_EQ(page.find("& "), std::string::npos);
}

}  // namespace
}  // namespace orvo
