// The parts of the preferences window on their own, on a bare window with the
// designed controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Procedure.h"
#include "prefs/PrefsBoundValues.h"
#include "prefs/PrefsControls.h"
#include "prefs/PrefsDesign.h"
#include "prefs/PrefsMouseRouting.h"
#include "prefs/PrefsScaledLayout.h"
#include "prefs/PrefsShade.h"
#include "prefs/PrefsTabStrip.h"
#include "prefs/PrefsThemeChoice.h"
#include "prefs/PrefsUnit.h"
#include "runtime/MenuModel.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"

namespace orvo {
namespace {

// Delivers a synthetic mouse event at the widget's centre straight to it with sendEvent, bypassing
// the event queue. A move carries no pressed buttons, while a press or release carries the given
// one.
void send(QWidget& widget, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent event(type, inside, widget.mapToGlobal(inside), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Each test gets a fresh bare QWidget with the designed controls built on it; controls is declared
// after window, so it is built after the window and destroyed before it.
class PrefsPartsTest : public ::testing::Test {
  protected:
    QWidget window;
    PrefsControls controls{window, 15};
};

TEST_F(PrefsPartsTest, ATabPressEndsInOneSelectionWhereverItIsReleased) {
    std::vector<std::string> selected;
    // The callback records each selected tab's key, so the test can count selections.
    PrefsTabStrip strip(controls, [&](const TabDesign& tab) { selected.emplace_back(tab.key); });
    const TabDesign& sounds = *tabByKey("sounds");
    const TabDesign& window_ = *tabByKey("window");

    // A press on one tab's button frame and a press on another tab's caption label each start a
    // press on their own tab.
    for (const std::string_view pressed : {sounds.buttonFrame, window_.captionLabel}) {
        SCOPED_TRACE(std::string(pressed));
        selected.clear();
        send(controls.control(pressed), QEvent::MouseButtonPress);
        const TabDesign& tab = pressed == sounds.buttonFrame ? sounds : window_;
        ASSERT_EQ(strip.pressedTab(), &tab);
        EXPECT_TRUE(controls.control(tab.clickedPicture).isVisibleTo(&window));
        EXPECT_TRUE(selected.empty());  // nothing switches before the release

        // The release lands on an unrelated frame, yet the pressed tab is selected exactly once
        // and the press is cleared.
        send(controls.control("fraAbout"), QEvent::MouseButtonRelease);
        EXPECT_EQ(selected, std::vector<std::string>{std::string(tab.key)});
        EXPECT_EQ(strip.pressedTab(), nullptr);
        // The press is over: a later release anywhere selects nothing.
        send(controls.control("fraGeneral"), QEvent::MouseButtonRelease);
        EXPECT_EQ(selected.size(), 1u);
    }
}

TEST_F(PrefsPartsTest, TheMouseOverTheFramesIsRoutedByTheirRows) {
    int menus = 0;
    int sourcePages = 0;
    // The two callbacks are counted in place of showing the popup menu and opening the source
    // page, so the counts show which routes fire.
    PrefsMouseRouting routing(controls, [&] { ++menus; }, [&] { ++sourcePages; });

    // A right press shows the menu where the frame has one; the Position page's outer
    // frame has none.
    for (const auto& [frame, shows] : {std::pair{"fraConfig", 1}, std::pair{"fraPositionInner", 1},
                                       std::pair{"fraPosition", 0}}) {
        menus = 0;
        send(controls.control(frame), QEvent::MouseButtonPress, Qt::RightButton);
        EXPECT_EQ(menus, shows) << frame;
    }
    menus = 0;
    // Only a right press opens the menu.
    send(controls.control("fraConfig"), QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(menus, 0);

    // A double click on lblGitHub opens the source page once.
    send(controls.control("lblGitHub"), QEvent::MouseButtonDblClick);
    EXPECT_EQ(sourcePages, 1);

    // The About text hides the scroll-bar cover and its frame shows it again.
    QWidget& cover = controls.control("fraScrollbarCover");
    // The move goes to the text box's viewport, the widget that receives mouse events for a
    // QPlainTextEdit.
    send(*controls.get<QPlainTextEdit>("txtAboutText").viewport(), QEvent::MouseMove);
    EXPECT_FALSE(cover.isVisibleTo(&window));
    send(controls.control("fraAbout"), QEvent::MouseMove);
    EXPECT_TRUE(cover.isVisibleTo(&window));
}

TEST_F(PrefsPartsTest, TheScaledLayoutGrowsFromItsRecordAndComesBackToIt) {
    PrefsScaledLayout layout(controls);
    // Before record the layout has no base size, so scaleTo leaves the designed rectangles
    // unchanged.
    layout.scaleTo(18000, 22000);  // nothing recorded: nothing moves
    const TwipsRect box = controls.rect(controls.control("txtDblClickCommand"));
    EXPECT_EQ(box.width, controlDesign("txtDblClickCommand")->rect.width);

    // Records the current rectangles against a 9000 x 11000 window as the base for later scaling.
    layout.record(9000, 11000);
    const TwipsRect list = controls.rect(controls.control("cmbDebug"));
    const TwipsRect picture = controls.rect(controls.control("imgGeneral"));
    // 18000/9000 = 2 across and 16500/11000 = 1.5 down, so left and width double and top grows by
    // half, each within 15 twips.
    layout.scaleTo(18000, 16500);  // twice as wide, half as tall again
    const TwipsRect grown = controls.rect(controls.control("txtDblClickCommand"));
    EXPECT_NEAR(grown.left, box.left * 2, 15);
    EXPECT_NEAR(grown.width, box.width * 2, 15);
    EXPECT_NEAR(grown.top, box.top * 1.5, 15);
    EXPECT_EQ(controls.rect(controls.control("cmbDebug")).height, list.height);  // a list keeps it
    const TwipsRect square = controls.rect(controls.control("imgGeneral"));
    // The picture stays square, taking the doubled width for both sides.
    EXPECT_EQ(square.height, square.width);
    EXPECT_NEAR(square.width, picture.width * 2, 15);

    // Scaling back to the recorded size restores the designed places within rounding, so each
    // scale works from the record rather than from the last scaled rectangles.
    layout.scaleTo(9000, 11000);
    for (const char* name : {"txtDblClickCommand", "cmbDebug", "imgGeneral", "fraAbout"}) {
        const TwipsRect back = controls.rect(controls.control(name));
        const TwipsRect before = controlDesign(name)->rect;
        EXPECT_NEAR(back.left, before.left, 15) << name;
        EXPECT_NEAR(back.top, before.top, 15) << name;
        EXPECT_NEAR(back.width, before.width, 15) << name;
    }
}

TEST_F(PrefsPartsTest, AShadeColoursTheWindowAndKeepsTheFieldsWhite) {
    // Two shades are painted one after the other, so the second must fully replace the first.
    for (const QColor shade : {QColor(212, 208, 199), QColor(240, 240, 240)}) {
        Procedure procedure{"setThemeShade", kPrefsUnit};
        PrefsShade(window, controls).paint(shade, procedure);
        EXPECT_EQ(window.palette().color(QPalette::Window), shade);
        // The window and its frames, the scroll-bar cover among them, take the shade. Text fields
        // and check boxes keep a white base, while buttons, lists and sliders take the shade as
        // their button colour.
        for (const char* frame : {"fraGeneral", "fraHiding", "fraScrollbarCover"})
            EXPECT_EQ(controls.control(frame).palette().color(QPalette::Window), shade) << frame;
        for (const char* field : {"txtDblClickCommand", "chkGenStartup"})
            EXPECT_EQ(controls.control(field).palette().color(QPalette::Base), Qt::white) << field;
        EXPECT_EQ(controls.control("btnSave").palette().color(QPalette::Button), shade);
        EXPECT_EQ(controls.control("btnSave").palette().color(QPalette::ButtonText), Qt::black);
        EXPECT_EQ(controls.control("cmbDebug").palette().color(QPalette::Button), shade);
        EXPECT_EQ(controls.control("sliOpacity").palette().color(QPalette::Button), shade);
        // The About text is the one text field whose base follows the shade instead of staying
        // white.
        EXPECT_EQ(controls.control("txtAboutText").palette().color(QPalette::Base), shade);
    }
}

// Keeps the settings of the process as they were.
class SettingsKept {
  public:
    // Copies every setting's current value in table order, so the destructor can write them back
    // in the same order.
    SettingsKept() {
        for (const SettingEntry& entry : settingsTable()) kept_.push_back(*entry.value);
    }
    // Restores by position, which relies on settingsTable listing the same entries in the same
    // order as at construction.
    ~SettingsKept() {
        std::size_t i = 0;
        for (const SettingEntry& entry : settingsTable()) *entry.value = kept_[i++];
    }

  private:
    std::vector<std::string> kept_;
};

TEST_F(PrefsPartsTest, BoundValuesGoFromTheSettingsToTheControlsAndBack) {
    const SettingsKept kept;
    PrefsBoundValues values(controls);
    Procedure procedure{"adjustPrefsControls", kPrefsUnit};
    values.fillLists(procedure);
    auto& levels = controls.get<QComboBox>("cmbWindowLevel");
    ASSERT_EQ(levels.count(), 3);
    EXPECT_EQ(levels.itemText(0), "Keep below all other windows");  // filled from the top
    // fillLists only fills the lists; no item is selected until showSettings runs, hence index -1.
    EXPECT_EQ(levels.currentIndex(), -1);

    // Debug "0" and position "1" are the values that switch off the controls depending on cmbDebug
    // and cmbWidgetPosition below.
    gblDebug = "0";
    gblDefaultEditor = "/home/me/notes.txt";
    gblWidgetPosition = "1";
    gblWidgetLandscape = "1";
    gblLandscapeHoffset = "120";
    gblWindowLevel = "2";
    std::vector<int> lines;
    // The callback receives the numbers showSettings reports as it goes; the first must be 1 and
    // the last 17.
    values.showSettings(procedure, [&](int line) { lines.push_back(line); });
    EXPECT_EQ(lines.front(), 1);
    EXPECT_EQ(lines.back(), 17);
    // A stored window level of "2" selects the third item.
    EXPECT_EQ(levels.currentIndex(), 2);
    auto& editor = controls.get<QLineEdit>("txtDefaultEditor");
    EXPECT_EQ(editor.text(), "/home/me/notes.txt");

    // Debugging off: the editor box shows an example, disabled, and Save keeps the path.
    values.applyDependences("cmbDebug");
    EXPECT_FALSE(editor.isEnabled());
    EXPECT_FALSE(controls.control("btnDefaultEditor").isEnabled());
    EXPECT_NE(editor.text(), "/home/me/notes.txt");
    // Placed by percent: the places are off and the lists show "disabled".
    values.applyDependences("cmbWidgetPosition");
    EXPECT_FALSE(controls.control("txtLandscapeHoffset").isEnabled());
    EXPECT_EQ(controls.get<QComboBox>("cmbWidgetLandscape").currentIndex(), 0);

    levels.setCurrentIndex(0);
    // copyToSettings takes the new window level but keeps the stored editor path and landscape
    // offset while their controls are off; the landscape list's first item is written as "0".
    values.copyToSettings();
    EXPECT_EQ(gblWindowLevel, "0");
    EXPECT_EQ(gblDefaultEditor, "/home/me/notes.txt");
    EXPECT_EQ(gblWidgetLandscape, "0");
    EXPECT_EQ(gblLandscapeHoffset, "120");

    // Turning both lists back on restores the editor's real path and enables the place controls
    // again.
    controls.get<QComboBox>("cmbDebug").setCurrentIndex(1);
    controls.get<QComboBox>("cmbWidgetPosition").setCurrentIndex(0);
    for (const char* list : {"cmbDebug", "cmbWidgetPosition"}) values.applyDependences(list);
    EXPECT_TRUE(editor.isEnabled());
    EXPECT_EQ(editor.text(), "/home/me/notes.txt");
    EXPECT_TRUE(controls.control("txtLandscapeHoffset").isEnabled());
    EXPECT_TRUE(controls.control("cmbWidgetPortrait").isEnabled());
}

TEST_F(PrefsPartsTest, AThemeChoicePaintsTicksStoresAndAsksForItsPictures) {
    const SettingsKept kept;
    // A scratch settings file in the system temp folder, removed before and after the test, so
    // each run starts empty.
    const std::string file = (std::filesystem::temp_directory_path() / "orvo-theme-part.ini").string();
    std::filesystem::remove(file);
    // The global settings file and section are swapped for the test's own and put back by hand at
    // the end.
    const std::string section = gblSettingsSection;
    const std::string settingsFile = gblSettingsFile;
    gblSettingsSection = "Software\\Orvo";
    gblSettingsFile = file;
    MenuModel menu(subMenu("prefsMnuPopmenu", "", {menuItem("mnuLight", "", true),
                                                  menuItem("mnuDark", "", true),
                                                  menuItem("mnuAuto", "", true)}));
    std::vector<bool> pictures;
    // The callback records the dark flag each time the theme asks for its pictures.
    PrefsThemeChoice theme(window, controls, menu, [&](bool dark) { pictures.push_back(dark); });

    // The timer is switched on first, so the test can see a choice made by hand switch it off.
    theme.themeTimer().setEnabled(true);
    theme.mnuDark_Click();
    // Dark paints 212,208,199 and light paints 240,240,240, and each choice is written to
    // skinTheme in the settings file.
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(212, 208, 199));
    EXPECT_TRUE(theme.isDark());
    EXPECT_FALSE(menu.entry("mnuLight").checked);
    EXPECT_FALSE(theme.themeTimer().Enabled());  // a shade picked by hand stops following
    EXPECT_EQ(fGetINISetting(gblSettingsSection, "skinTheme", file), "dark");

    theme.mnuLight_Click();
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(fGetINISetting(gblSettingsSection, "skinTheme", file), "light");
    // The pictures were asked for once per choice, first dark, then light.
    EXPECT_EQ(pictures, (std::vector<bool>{true, false}));

    gblSettingsSection = section;
    gblSettingsFile = settingsFile;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace orvo
