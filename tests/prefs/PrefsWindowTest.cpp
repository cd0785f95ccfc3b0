/*
 * Tests the preferences window against the design tables, the settings file and the live planet
 * widget. Each test writes a settings file, starts the program through the fixture, opens the
 * window and then drives controls with Qt test events or direct handler calls. It checks the
 * results in the controls, in the settings read back from disk, in globals and in the fixture's
 * recording fakes (message boxes, file and font dialogs, shell, popup menus, system theme).
 * `open()` must run before `form()`, `planet()` or any control lookup is valid. Tests that close
 * and reopen the window do so inside `inEventLoop`, and `form()` then refers to the new window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QAbstractItemView>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

#include "common/Links.h"
#include "common/TextFiles.h"
#include "menu/MenuCommands.h"
#include "prefs/BalloonTip.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsDesign.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsThemeChoice.h"
#include "prefs/TooltipText.h"
#include "prefs/Tooltips.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "support/AppFixture.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"
#include "widget/frmTimer.h"

namespace orvo {
namespace {

// The widget started from a settings file, then the preferences window opened as
// the menu opens it.
class PrefsWindowTest : public test::AppFixture {
  protected:
    // Every extra setting line is appended inside the `[Software\Orvo]` section after
    // `firstTimeRun=false`, so each must end with a newline.
    void open(const std::string& settings = "") {
        writeSettings("[Software\\Orvo]\nfirstTimeRun=false\n" + settings);
        startUp();
        inEventLoop([] { makeProgramPreferencesAvailable(); });
        // A window that fails to appear stops this helper here, before any control is looked up.
        ASSERT_TRUE(prefsIsVisible());
    }
    // Looks the form up again on each call, so after an unload and reopen it returns the current
    // window rather than a stale one.
    planetPrefs& form() { return prefsForm(); }
    // `isHidden` reads the control's own hidden flag, so a control inside a hidden page still
    // counts as shown; tests therefore check page frames by name.
    bool shown(const char* name) { return !form().control(name).isHidden(); }
    // The control's rectangle in twips as the control registry holds it, the same unit as the
    // design table's rectangles.
    TwipsRect rect(const char* name) { return form().controls().rect(form().control(name)); }
    // Reads the key back from the file on disk, not from globals; tests rely on it giving an empty
    // string for a key that has not been written.
    std::string setting(const std::string& key) {
        return fGetINISetting(gblSettingsSection, key, gblSettingsFile);
    }
    // Valid only after `startUp()` has created the widget.
    cwPlanet& planet() { return *gblPlanetWidget; }
    // In the widget's own coordinates, which is what QTest's mouse functions expect.
    QPoint centre(QWidget& widget) { return widget.rect().center(); }
};

// Beyond names, the check pins two design details: the hiding-time list holds six entries and the
// gauge slider tops out at 220.
TEST_F(PrefsWindowTest, EveryDesignedControlExistsUnderItsName) {
    open();
    EXPECT_EQ(form().windowTitle(), "Orvo Preferences");
    for (const ControlDesign& design : prefsControls()) {
        QWidget* widget = form().controls().find(design.name);
        ASSERT_NE(widget, nullptr) << design.name;
        EXPECT_EQ(widget->objectName().toStdString(), design.name);
    }
    EXPECT_EQ(form().comboBox("cmbHidingTime").count(), 6);
    EXPECT_EQ(form().slider("sliGaugeSize").maximum(), 220);
}

// Checks the binding table against itself and the live window: each setting has one control, the
// kinds match, and a control has its own change procedure exactly when its binding says
// `OnChange::Own`.
TEST_F(PrefsWindowTest, EveryBoundControlEditsASettingThatSaveWrites) {
    open();
    // Settings are compared by the address of their string variable, not by text, so two entries
    // only match when they bind the very same setting.
    std::set<const std::string*> saved;
    for (const SettingEntry* entry : savedSettings()) saved.insert(entry->value);
    std::set<const std::string*> bound;
    for (const ControlDesign* design : boundControls()) {
        SCOPED_TRACE(std::string(design->name));
        EXPECT_TRUE(saved.count(design->binding.setting));
        // `insert().second` is false on a repeat, which catches two controls bound to one setting.
        EXPECT_TRUE(bound.insert(design->binding.setting).second);  // one control a setting
        // A bound control must have a positive load line in the loading procedure.
        EXPECT_GT(design->binding.loadLine, 0);
        const ControlKind kind = form().controls().kind(form().control(design->name));
        EXPECT_EQ(kind, design->kind);
        EXPECT_TRUE(kind == ControlKind::CheckBox || kind == ControlKind::ComboBox ||
                    kind == ControlKind::Slider || kind == ControlKind::TextBox);
        // Compares two booleans, so it fails both for a procedure without `OnChange::Own` and for
        // `OnChange::Own` without a procedure.
        EXPECT_EQ(planetPrefs::procedureOf(design->name) != nullptr,
                  design->binding.onChange == OnChange::Own);
    }
    // Every button does something.
    for (const ControlDesign& design : prefsControls()) {
        // Buttons are checked separately because they carry no setting binding, yet each must
        // still have a procedure.
        if (design.kind == ControlKind::CommandButton) {
            EXPECT_NE(planetPrefs::procedureOf(design.name), nullptr) << design.name;
        }
    }
}

// Every setting Save writes, each away from its default and each a value its control
// can show: loading them into the window and saving gives back the same file.
TEST_F(PrefsWindowTest, LoadThenSaveGivesBackTheSameFile) {
    // The values include text with spaces and paths, so a text box that trimmed or split them
    // would change the file.
    const std::string settings =
        "enableTooltips=0\nenableBalloonTooltips=0\nshowTaskbar=1\ngaugeSize=150\n"
        "scrollWheelDirection=0\ngaugeFunctions=0\nplanetSelection=0\naspectHidden=1\n"
        "widgetPosition=1\nwidgetLandscape=0\nwidgetPortrait=0\nprefsFont=DejaVu Sans\n"
        "prefsFontSize=9\nprefsFontItalics=false\nprefsFontColour=0\nwindowLevel=2\n"
        "preventDragging=0\nopacity=60\nwidgetHidden=0\nhidingTime=3\nignoreMouse=1\n"
        "startup=0\nenableSounds=0\nlastSelectedTab=window\ndebug=1\n"
        "dblClickCommand=xterm -e top\nopenFile=/tmp/notes.txt\ndefaultEditor=/usr/bin/vi\n"
        "maximiseFormX=250\nmaximiseFormY=90\nlandscapeHoffset=12\nlandscapeYoffset=34\n"
        "portraitHoffset=56\nportraitYoffset=78\n";
    open(settings);
    // The baseline is taken after opening, so anything the window writes while loading is already
    // in it and only Save's own changes can differ.
    const std::string before = settingsText();
    // Save is enabled by hand because `QAbstractButton::click` does nothing on a disabled button.
    form().button("btnSave").setEnabled(true);
    form().button("btnSave").click();
    // No message box means the save ran without error.
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(settingsText(), before);
}

TEST_F(PrefsWindowTest, LastSelectedTabDecidesThePageAndTheHeight) {
    // One case per stored tab key: the page expected to show, and whether the window keeps its
    // designed height because no tab was shown.
    struct Case {
        const char* stored;
        const char* page;
        bool designedHeight;
    };
    // `sounds` names a tab; `Sounds` differs only in case and `weather` names none, and both fall
    // back to the General page, so the key must match exactly.
    for (const Case& c : {Case{"sounds", "fraSounds", false}, Case{"Sounds", "fraGeneral", true},
                          Case{"weather", "fraGeneral", true}}) {
        SCOPED_TRACE(c.stored);
        writeSettings(std::string("[Software\\Orvo]\nfirstTimeRun=false\nlastSelectedTab=") +
                      c.stored + "\n");
        // Starts afresh on each pass, so each case loads its own file.
        startUp();
        inEventLoop([] { makeProgramPreferencesAvailable(); });
        int visiblePages = 0;
        for (const TabDesign& tab : prefsTabs())
            visiblePages += shown(tab.pageFrame.data()) ? 1 : 0;
        EXPECT_EQ(visiblePages, 1);
        EXPECT_TRUE(shown(c.page));
        if (c.designedHeight) {
            // On fallback the General tab's button frame is drawn as a box, no tab height is set,
            // and the unmatched key stays in the file as written.
            EXPECT_EQ(form().controls().get<QFrame>("fraGeneralButton").frameShape(), QFrame::Box);
            EXPECT_EQ(form().tabFormHeight, 0);
            EXPECT_EQ(setting("lastSelectedTab"), c.stored);
        } else {
            // The buttons 150 below the page as designed.
            const TwipsRect page = controlDesign(c.page)->rect;
            // For example, a page designed at top 300 and 5000 high puts the button row at 5450.
            const int rowTop = page.top + page.height + 150;
            EXPECT_EQ(rect("btnSave").top, rowTop);
            EXPECT_EQ(rect("btnHelp").top, rowTop);
            // The inside ends 200 below the button row, whatever the window's frame.
            EXPECT_NEAR(form().ScaleHeight(), rowTop + rect("btnHelp").height + 200,
                        form().controls().twipsPerPixel());
        }
        // The form is unloaded so the next pass's `startUp` opens a new window.
        inEventLoop([] { unloadPrefsForm(); });
    }
}

TEST_F(PrefsWindowTest, ATabPressReleasedElsewhereStillSelectsTheTab) {
    open();
    // A press swaps the tab picture for its `Clicked` image, but the tab only switches on release.
    ImageControl& picture = form().image("imgSounds");
    QTest::mousePress(&picture, Qt::LeftButton, {}, centre(picture));
    EXPECT_TRUE(shown("imgSoundsClicked"));
    EXPECT_FALSE(shown("imgSounds"));
    EXPECT_TRUE(shown("fraGeneral"));  // nothing switches before the release
    QWidget& elsewhere = form().control("fraGeneral");
    // The release lands on another widget and still completes the switch, so the pending press
    // lives in the form, not in the picture's own release handler.
    QTest::mouseRelease(&elsewhere, Qt::LeftButton, {}, centre(elsewhere));
    EXPECT_TRUE(shown("fraSounds"));
    EXPECT_FALSE(shown("fraGeneral"));
    EXPECT_TRUE(shown("imgSounds"));
    EXPECT_FALSE(shown("imgSoundsClicked"));
    // Selecting a tab also writes its key to the file at once.
    EXPECT_EQ(setting("lastSelectedTab"), "sounds");
    EXPECT_TRUE(shown("lblAsterix"));
    EXPECT_FALSE(shown("chkEnableResizing"));

    // The About tab trades the note for the resizing box; a press on a tab's caption
    // is a press on its picture.
    QWidget& aboutCaption = form().control(tabByKey("about")->captionLabel);
    // `mouseClick` sends the press and the release to the caption label.
    QTest::mouseClick(&aboutCaption, Qt::LeftButton, {}, centre(aboutCaption));
    EXPECT_TRUE(shown("fraAbout"));
    EXPECT_FALSE(shown("lblAsterix"));
    EXPECT_TRUE(shown("chkEnableResizing"));
    // The global follows the selection as well as the file.
    EXPECT_EQ(gblLastSelectedTab, "about");
}

TEST_F(PrefsWindowTest, SpaceAndEnterOnAFocusedTabPictureSwitchLikeAClick) {
    open("lastSelectedTab=general\n");
    // The window is activated first because `QApplication::focusWidget` reports focus only inside
    // the active window.
    QApplication::setActiveWindow(&form());
    // Each case lists the key, the tab picture to focus, the page it should open and the key
    // stored for it.
    for (const auto& [key, tab, page, stored] :
         {std::tuple{Qt::Key_Space, "imgWindow", "fraWindow", "window"},
          std::tuple{Qt::Key_Return, "imgSounds", "fraSounds", "sounds"}}) {
        SCOPED_TRACE(tab);
        form().image(tab).setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &form().image(tab));
        // The release goes wherever the focus is by then, as a keyboard's does.
        QTest::keyPress(QApplication::focusWidget(), key);
        QTest::keyRelease(QApplication::focusWidget(), key);
        EXPECT_TRUE(shown(page));
        EXPECT_TRUE(shown(tab));
        // After a key switch the normal picture is back and the pressed one is hidden, and focus
        // stays on the picture.
        EXPECT_FALSE(shown((std::string(tab) + "Clicked").c_str()));
        EXPECT_EQ(QApplication::focusWidget(), &form().image(tab));
        EXPECT_EQ(setting("lastSelectedTab"), stored);
    }
    // No press is left behind: a later release anywhere switches nothing.
    QTest::mouseClick(&form().image("imgGeneral"), Qt::LeftButton);
    ASSERT_TRUE(shown("fraGeneral"));
    QWidget& page = form().control("fraGeneral");
    QTest::mouseRelease(&page, Qt::LeftButton, {}, centre(page));
    EXPECT_TRUE(shown("fraGeneral"));
    // The stored key is still the one from the General click.
    EXPECT_EQ(setting("lastSelectedTab"), "general");
}

TEST_F(PrefsWindowTest, ASaveThatCannotWriteSaysSoAndStaysAtHand) {
    open("lastSelectedTab=window\n");
    // Ticking the box gives Save a change to write and lets the test see that a failed save keeps
    // it.
    form().checkBox("chkIgnoreMouse").setChecked(true);
    const std::string before = settingsText();
    // `permissions` replaces the bits by default, so the owner loses write access and the file
    // becomes read-only.
    std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read);
    form().button("btnSave").click();
    // Exactly one box, naming both the file's path and that it is read-only.
    ASSERT_EQ(boxes.texts().size(), 1U);
    EXPECT_NE(boxes.texts()[0].find(settingsPath()), std::string::npos) << boxes.texts()[0];
    EXPECT_NE(boxes.texts()[0].find("read-only"), std::string::npos) << boxes.texts()[0];
    EXPECT_TRUE(form().button("btnSave").isEnabled());
    EXPECT_TRUE(form().checkBox("chkIgnoreMouse").isChecked());
    EXPECT_EQ(settingsText(), before);
    // Once the file can be written, Save again writes it.
    std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    form().button("btnSave").click();
    // The box count is still one, so the second save succeeds silently, writes the change and
    // disables Save again.
    EXPECT_EQ(boxes.texts().size(), 1U);
    EXPECT_EQ(setting("ignoreMouse"), "1");
    EXPECT_FALSE(form().button("btnSave").isEnabled());
}

// WCAG's contrast ratio of two colours: 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            // Turns a 0..1 sRGB component into linear light: small values scale linearly and
            // larger ones follow the 2.4 power curve.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so luminance stays within 0..1.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the max and min makes the order of the two colours irrelevant, and the added 0.05
    // keeps the divisor above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(PrefsWindowTest, EveryFieldIsReadableUnderADarkDesktopPalette) {
    // The current style and palette are captured so both can be restored after the test.
    const QString style = QApplication::style()->name();  // the old style goes with the new
    const QPalette desktop = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // `QPalette`'s two-colour constructor takes the button colour first and the window colour
    // second.
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));  // the desktop's dark scheme
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    // When `ORVO_SHOTS` names a folder, a picture of each page is saved there.
    const char* shots = std::getenv("ORVO_SHOTS");
    // Each skin shade is opened in turn under the same dark desktop.
    for (const char* shade : {"dark", "light"}) {
        SCOPED_TRACE(shade);
        open(std::string("skinTheme=") + shade + "\n");
        for (QWidget* control : form().controls().all()) {
            const std::string name = form().controls().name(*control);
            const QPalette p = control->palette();
            // A disabled control is drawn dimmer on purpose, yet stays legible.
            const double least = control->isEnabled() ? 4.5 : 2.0;
            // On failure the message gives the control's name and both colours as hex names.
            auto readable = [&](QPalette::ColorRole text, QPalette::ColorRole field) {
                EXPECT_GE(contrast(p.color(text), p.color(field)), least)
                    << name << ": " << p.color(text).name().toStdString() << " on "
                    << p.color(field).name().toStdString();
            };
            switch (form().controls().kind(*control)) {
                case ControlKind::TextBox:
                case ControlKind::MultiLineText:
                    readable(QPalette::Text, QPalette::Base);
                    break;
                // A list is checked twice: its closed face under the enabled or disabled
                // threshold, and its popup view's own palette, always against 4.5.
                case ControlKind::ComboBox: {
                    readable(QPalette::ButtonText, QPalette::Button);
                    const QPalette list = static_cast<QComboBox*>(control)->view()->palette();
                    EXPECT_GE(contrast(list.color(QPalette::Text), list.color(QPalette::Base)), 4.5)
                        << name << "'s list";
                    break;
                }
                case ControlKind::CheckBox:
                    readable(QPalette::WindowText, QPalette::Window);
                    readable(QPalette::Text, QPalette::Base);  // the tick in its box
                    break;
                case ControlKind::CommandButton:
                    readable(QPalette::ButtonText, QPalette::Button);
                    break;
                case ControlKind::Label:
                    readable(QPalette::WindowText, QPalette::Window);
                    break;
                // Sliders, pictures and frames show no text on a field, so they have no check.
                default:
                    break;
            }
        }
        if (shots) {  // to look at: every page under the dark desktop
            for (const TabDesign& tab : prefsTabs()) {
                // Switches page directly through the release handler; `grab` renders the window to
                // a picture named after the shade and the tab key.
                form().picButtonMouseUpEvent(tab);
                form().grab().save(QString("%1/dark-desktop-%2-%3.png")
                                       .arg(shots, shade, QString::fromUtf8(tab.key.data(), tab.key.size())));
            }
        }
        // Unloading lets the next shade's `open` build a new window with that skin.
        inEventLoop([] { unloadPrefsForm(); });
    }
    // The restored style is rebuilt by name, because changing style deletes the old one.
    QApplication::setPalette(desktop);
    QApplication::setStyle(QStyleFactory::create(style));
}

TEST_F(PrefsWindowTest, StoredValuesShowInTheControls) {
    open(
        "hidingTime=5\nwindowLevel=0\ngaugeSize=25\nopacity=70\ndebug=0\nprefsFont=DejaVu Sans\n"
        "defaultEditor=/home/me/project.txt\nenableSounds=1\n");
    EXPECT_EQ(form().comboBox("cmbHidingTime").currentText(), "I hour");
    // Stored list values are positions in the list: `windowLevel=0` selects the first entry and
    // `hidingTime=5` the sixth.
    EXPECT_EQ(form().comboBox("cmbWindowLevel").currentText(), "Keep below all other windows");
    EXPECT_EQ(form().slider("sliGaugeSize").value(), 25);
    EXPECT_EQ(form().slider("sliOpacity").value(), 70);
    EXPECT_TRUE(form().checkBox("chkEnableSounds").isChecked());
    // Debugging off: the stored path shows, in a box that cannot be used.
    EXPECT_EQ(form().textBox("txtDefaultEditor").text(), "/home/me/project.txt");
    // With debugging off, the editor box and its button are disabled but keep the stored path.
    EXPECT_FALSE(form().textBox("txtDefaultEditor").isEnabled());
    EXPECT_FALSE(form().button("btnDefaultEditor").isEnabled());
    // Selecting the stored entries counts as a change.
    EXPECT_TRUE(form().button("btnSave").isEnabled());
    EXPECT_TRUE(boxes.messages().empty());

    // A disabled control looks it: its text is drawn grey, in the stored font too.
    const auto darkest = [](QWidget& control) {
        const QImage shown = control.grab().toImage();
        int grey = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                grey = std::min(grey, qGray(shown.pixel(x, y)));
        return grey;
    };
    for (const char* name : {"lblDefaultEditor", "btnDefaultEditor"})
        EXPECT_GT(darkest(form().control(name)), 80) << name;

    // Debugging on: the box takes the stored path and can be used.
    form().comboBox("cmbDebug").setCurrentIndex(1);
    for (const char* name : {"lblDefaultEditor", "btnDefaultEditor"})
        EXPECT_LT(darkest(form().control(name)), 40) << name;
    EXPECT_TRUE(form().textBox("txtDefaultEditor").isEnabled());
    EXPECT_EQ(form().textBox("txtDefaultEditor").text(), "/home/me/project.txt");
    // Turning debugging back off disables the box, and it no longer shows the stored path.
    form().comboBox("cmbDebug").setCurrentIndex(0);
    EXPECT_FALSE(form().textBox("txtDefaultEditor").isEnabled());
    EXPECT_NE(form().textBox("txtDefaultEditor").text(), "/home/me/project.txt");

    // Position 2 is the keep-on-top entry, which confirms the list's order.
    form().comboBox("cmbWindowLevel").setCurrentIndex(2);
    EXPECT_EQ(form().comboBox("cmbWindowLevel").currentText(), "Keep on top of other windows");
}

TEST_F(PrefsWindowTest, AStoredListPositionOutOfRangeIsReportedWithItsLine) {
    // The debug list has fewer than six entries, so position 5 cannot be selected while loading.
    open("debug=5\n");
    ASSERT_FALSE(boxes.messages().empty());
    // Only the first box is checked; its text names the error, the loading procedure, the form and
    // a line, exactly as asserted.
    EXPECT_EQ(boxes.texts()[0],
              "Error 380 (Invalid property value) in procedure adjustPrefsControls of Form "
              "planetPrefs on line 5");
    // The error is reported without closing the window.
    EXPECT_TRUE(prefsIsVisible());
}

TEST_F(PrefsWindowTest, LockedPositionFillsTheBoxesOfTheOrientation) {
    // The global is cleared first, so the tooltip's value can only come from the file.
    gblMaximiseFormX.clear();
    // The stored values carry a leading space; the tooltip shows 512 without it.
    open("preventDragging=1\nmaximiseFormX= 512\nmaximiseFormY= 40\n");
    const bool landscape = gblScreenOrientation == "landscape";
    // Only the offset box for the current screen orientation is filled.
    QLineEdit& x = form().textBox(landscape ? "txtLandscapeHoffset" : "txtPortraitHoffset");
    // The box shows the planet form's current left edge, not the stored 512.
    EXPECT_EQ(x.text().toStdString(), std::to_string(int(gblWidgetHost->planetForm->Left())));
    EXPECT_EQ(x.toolTip(), "Last Sampled Form X Horizontal Position : 512px");

    // Unchecking empties the box and unlocks the planet.
    form().checkBox("chkPreventDragging").setChecked(false);
    EXPECT_EQ(x.text(), "");
    EXPECT_FALSE(planet().Locked());
}

TEST_F(PrefsWindowTest, StarredControlsActAtOnce) {
    open();
    QCheckBox& hidden = form().checkBox("chkWidgetHidden");
    // The hidden flag is written to the file at once and starts the reveal timer; clearing it
    // writes 0 and stops the timer.
    hidden.setChecked(true);
    EXPECT_TRUE(planet().Hidden());
    EXPECT_EQ(setting("widgetHidden"), "1");
    EXPECT_TRUE(timerForm().revealWidgetTimer().Enabled());
    hidden.setChecked(false);
    EXPECT_FALSE(planet().Hidden());
    EXPECT_EQ(setting("widgetHidden"), "0");
    EXPECT_FALSE(timerForm().revealWidgetTimer().Enabled());

    // A slider value of 55 becomes an opacity of 0.55, and the global keeps the text `55`.
    form().slider("sliOpacity").setValue(55);
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.55);
    EXPECT_EQ(gblOpacity, "55");
    // The gauge value is a percentage of zoom: 110 gives 1.1.
    form().slider("sliGaugeSize").setValue(110);
    EXPECT_DOUBLE_EQ(planet().Zoom(), 1.1);
    form().slider("sliGaugeSize").setValue(150);  // past the widget's largest zoom
    EXPECT_DOUBLE_EQ(planet().Zoom(), 1.2);

    // The aspect list hides the planet in the orientation it names.
    const int hideHere = gblScreenOrientation == "landscape" ? 2 : 1;
    form().comboBox("cmbAspectHidden").setCurrentIndex(hideHere);
    EXPECT_TRUE(planet().Hidden());
    form().comboBox("cmbAspectHidden").setCurrentIndex(3 - hideHere);
    EXPECT_FALSE(planet().Hidden());

    // Percent positions switch off and disable the locked positions.
    form().comboBox("cmbWidgetLandscape").setCurrentIndex(1);
    form().comboBox("cmbWidgetPosition").setCurrentIndex(1);
    EXPECT_EQ(form().comboBox("cmbWidgetLandscape").currentIndex(), 0);
    EXPECT_FALSE(form().comboBox("cmbWidgetPortrait").isEnabled());
    EXPECT_FALSE(form().textBox("txtPortraitYoffset").isEnabled());

    // Closing without Save keeps what acted at once, and saves nothing else.
    inEventLoop([&] { form().button("btnCancel").click(); });
    EXPECT_FALSE(prefsFormLoaded());
    EXPECT_EQ(gblOpacity, "55");
    EXPECT_DOUBLE_EQ(planet().opacity(), 0.55);
    // Opacity and gauge size acted on the planet and the globals, but neither key reaches the file
    // without Save.
    EXPECT_EQ(setting("opacity"), "");
    EXPECT_EQ(setting("gaugeSize"), "");
}

TEST_F(PrefsWindowTest, SaveWritesEverySettingAndTheStartupEntry) {
    open("lastSelectedTab=general\n");
    form().slider("sliGaugeSize").setValue(150);
    form().checkBox("chkGenStartup").setChecked(true);
    // Position -1 clears the selection, and Save writes it as -1.
    form().comboBox("cmbHidingTime").setCurrentIndex(-1);
    form().textBox("txtDblClickCommand").setText("xterm");
    form().textBox("txtLandscapeHoffset").setText("300");
    form().button("btnSave").click();
    EXPECT_FALSE(form().button("btnSave").isEnabled());
    EXPECT_TRUE(boxes.messages().empty());

    const std::string text = settingsText();
    const char* keys[] = {"enableTooltips",       "enableBalloonTooltips",
                          "showTaskbar",          "gaugeSize",
                          "scrollWheelDirection", "gaugeFunctions",
                          "planetSelection",      "aspectHidden",
                          "widgetPosition",       "widgetLandscape",
                          "widgetPortrait",       "prefsFont",
                          "prefsFontSize",        "prefsFontItalics",
                          "prefsFontColour",      "windowLevel",
                          "preventDragging",      "opacity",
                          "widgetHidden",         "hidingTime",
                          "ignoreMouse",          "startup",
                          "enableSounds",         "debug",
                          "dblClickCommand",      "openFile",
                          "defaultEditor",        "maximiseFormX",
                          "maximiseFormY",        "landscapeHoffset"};
    std::size_t at = 0;
    for (const char* key : keys) {
        // Searching for a newline, the key and `=` keeps a short key such as `prefsFont` from
        // matching inside `prefsFontSize`.
        const std::size_t found = text.find(std::string("\n") + key + "=");
        ASSERT_NE(found, std::string::npos) << key;
        // Each key must come after the previous one.
        EXPECT_GT(found, at) << key;  // in this order
        at = found;
    }
    EXPECT_EQ(setting("gaugeSize"), "150");
    EXPECT_EQ(setting("hidingTime"), "-1");  // an empty selection
    EXPECT_EQ(setting("dblClickCommand"), "xterm");
    EXPECT_EQ(setting("landscapeHoffset"), "300");

    // The start-up entry starts this program from its folder.
    const std::string entry = test::readFile(home.file(".config/autostart/planetWidget.desktop"));
    EXPECT_NE(entry.find("Exec=\"" + program.path() + "/planet\""), std::string::npos) << entry;
    EXPECT_NE(entry.find("Hidden=false"), std::string::npos);
    // Turning start-up off and saving again rewrites the same entry with `Hidden=true`.
    form().checkBox("chkGenStartup").setChecked(false);
    form().button("btnSave").click();
    EXPECT_NE(
        test::readFile(home.file(".config/autostart/planetWidget.desktop")).find("Hidden=true"),
        std::string::npos);
}

TEST_F(PrefsWindowTest, PickingAFileThatDoesNotExist) {
    open();
    const std::string missing = home.file("notes.txt");
    // The file dialog returns a path that does not exist, and the queued answer goes to the
    // question about creating it: No leaves it missing, Yes creates it.
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        fileDialogs.answers.push_back(OpenFileResult{missing, "notes.txt"});
        boxes.queueAnswer(answer);
        form().button("btnOpenFile").click();
        // The text box takes the chosen path whichever answer is given.
        EXPECT_EQ(form().textBox("txtOpenFile").text().toStdString(), missing);
        EXPECT_EQ(std::filesystem::exists(missing), answer == MsgResult::Yes);
    }
    // Both passes asked the dialog once each.
    ASSERT_EQ(fileDialogs.requests.size(), 2U);
}

TEST_F(PrefsWindowTest, OpeningPlacesTheWindowOnce) {
    // A stored top of -300 lies above the screen, and the window opens with its top at 0.
    open("formXPos=0\nformYPos=-300\n");
    EXPECT_EQ(form().Top(), 0);
    // Opening again while it is open leaves it where the user put it.
    form().move(40, 50);
    // Opening again while the window is open must not move it from where the user put it.
    inEventLoop([] { makeProgramPreferencesAvailable(); });
    EXPECT_EQ(form().pos(), QPoint(40, 50));
}

TEST_F(PrefsWindowTest, WithoutAStoredPositionTheWindowIsCentred) {
    open();
    // Centred on the width known before the window first showed, without its frame.
    const double frame = form().Width() - form().ScaleWidth();
    // For example, on a screen 28800 twips wide and an inner width of 9000 the left edge is near
    // 9900; the tolerance allows for the frame being counted or not, plus one pixel.
    EXPECT_NEAR(form().Left(), (gblScreenWidthTwips - form().ScaleWidth()) / 2,
                frame / 2 + form().controls().twipsPerPixel());
    EXPECT_GT(form().Left(), 0);
}

TEST_F(PrefsWindowTest, RightClickOnThePositionPageOnlyOnItsInnerFrame) {
    open("lastSelectedTab=position\n");
    QWidget& outer = form().control("fraPosition");
    // The point near the outer frame's bottom-left corner is clicked on the outer frame itself,
    // and it shows no menu.
    QTest::mouseClick(&outer, Qt::RightButton, {}, QPoint(4, outer.height() - 4));
    EXPECT_TRUE(popupMenus.shown.empty());
    QWidget& inner = form().control("fraPositionInner");
    QTest::mouseClick(&inner, Qt::RightButton, {}, QPoint(4, 4));
    // The fake records the names of the menus shown; the inner frame shows the preferences popup
    // menu once.
    EXPECT_EQ(popupMenus.shown, std::vector<std::string>{"prefsMnuPopmenu"});
}

TEST_F(PrefsWindowTest, TheSourceCodeLabelAsksFirst) {
    open();
    boxes.queueAnswer(MsgResult::No);
    // The double-click handler is called directly; answering No sends nothing to the shell.
    form().lblGitHub_DblClick();
    EXPECT_TRUE(shell.requests.empty());
    boxes.queueAnswer(MsgResult::Yes);
    form().lblGitHub_DblClick();
    ASSERT_EQ(shell.requests.size(), 1U);
    // Answering Yes sends one request, for the source code page.
    EXPECT_EQ(shell.requests[0].file, kSourceCodePage);
}

TEST_F(PrefsWindowTest, ShadesColourTheWindowAndAreStored) {
    open("skinTheme=blue\n");
    // An unknown name loads the light shade and is written back as it is.
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(setting("skinTheme"), "blue");

    form().runPrefsMenuCommand("mnuDark");
    // The dark shade colours the window, the page frames and the buttons alike, ticks its menu
    // entry and stores `dark`.
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(212, 208, 199));
    EXPECT_TRUE(form().prefsMnuPopmenu().entry("mnuDark").checked);
    EXPECT_EQ(setting("skinTheme"), "dark");
    EXPECT_EQ(form().control("fraGeneral").palette().color(QPalette::Window),
              QColor(212, 208, 199));
    EXPECT_EQ(form().button("btnSave").palette().color(QPalette::Button), QColor(212, 208, 199));

    // Any red of 212 counts as dark for the check marks.
    form().theme().setThemeShade(212, 1, 2);
    EXPECT_TRUE(form().prefsMnuPopmenu().entry("mnuDark").checked);
    form().theme().setThemeShade(211, 208, 199);
    EXPECT_TRUE(form().prefsMnuPopmenu().entry("mnuLight").checked);
}

TEST_F(PrefsWindowTest, AutomaticShadeFollowsTheDesktop) {
    // The fake desktop's face colour is set before opening, so the automatic shade can read it.
    systemTheme.face = 0xC8D0D4;  // the classic grey, with a visual style active
    open("skinTheme=light\n");
    // The automatic choice overrides the stored light shade and turns the window dark.
    form().theme().setThemeColour();
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(212, 208, 199));
    // The two menu captions differ in wording; the test pins both as they are.
    EXPECT_EQ(form().prefsMnuPopmenu().entry("mnuDark").caption, "Dark Theme Enable");
    EXPECT_EQ(form().prefsMnuPopmenu().entry("mnuLight").caption, "Light Theme Enabled");
    EXPECT_TRUE(form().prefsMnuPopmenu().entry("mnuDark").checked);

    // An unchanged desktop: the timer's ticks change nothing and write nothing.
    const std::string before = settingsText();
    // A tick with the desktop unchanged leaves the file exactly as it was.
    form().theme().themeTimer_Timer();
    EXPECT_EQ(settingsText(), before);

    // The classic look: the next tick turns the window dark.
    form().runPrefsMenuCommand("mnuLight");
    // With the visual style off and a different face colour, the next tick still picks the dark
    // shade, even though Light was chosen from the menu.
    systemTheme.styled = false;
    systemTheme.face = 0x00FF00;
    form().theme().themeTimer_Timer();
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(212, 208, 199));
}

TEST_F(PrefsWindowTest, FontsAreRoundedAndCancelRewritesTheCurrentFont) {
    open("prefsFont=times new roman\nprefsFontSize=9\nprefsFontItalics=false\n");
    struct Case {
        int tenths;
        const char* stored;
    };
    // The dialog answers in tenths of a point, and halves round to the even neighbour: 10.5
    // becomes 10 and 11.5 becomes 12, in both the file and the size box.
    for (const Case& c : {Case{105, "10"}, Case{115, "12"}}) {
        fontDialogs.answers.push_back({"DejaVu Sans", c.tenths, true});
        form().button("btnPrefsFont").click();
        EXPECT_EQ(setting("prefsFontSize"), c.stored);
        EXPECT_EQ(form().textBox("txtPrefsFontSize").text().toStdString(), c.stored);
    }
    ASSERT_FALSE(fontDialogs.fontsAsked.empty());
    const auto& face = fontDialogs.fontsAsked[0].faceName;
    // The first request's face name is read as a null-terminated byte string and must be exactly
    // this name.
    EXPECT_STREQ(reinterpret_cast<const char*>(face.data()), "Centurion Light SF");
    // The family and italic flag from the answer are applied to the window's own buttons.
    EXPECT_TRUE(form().button("btnSave").font().italic());
    EXPECT_EQ(form().button("btnSave").font().family(), "DejaVu Sans");

    // Cancel: the same font is written again, with the italic flag spelled out.
    form().button("btnSave").setEnabled(false);
    form().button("btnPrefsFont").click();
    EXPECT_EQ(setting("prefsFont"), "DejaVu Sans");
    // Rewriting on cancel stores the italic flag as `True`, not as the `false` or `1` forms used
    // elsewhere.
    EXPECT_EQ(setting("prefsFontItalics"), "True");
    EXPECT_TRUE(form().button("btnSave").isEnabled());
}

TEST_F(PrefsWindowTest, TheAboutPageNamesTheSystemsOfThisBuild) {
    open("lastSelectedTab=about\n");
    // The About page names this build's operating system and processor architecture.
    EXPECT_EQ(form().controls().get<QLabel>("lblAboutTab(2)").text(),
              "Linux (X11, Wayland through XWayland)");
    EXPECT_EQ(form().controls().get<QLabel>("lblAboutTab(3)").text(), "64-bit (x86-64)");
}

TEST_F(PrefsWindowTest, ControlsAreNamedForAssistiveTechnology) {
    open();
    for (const char* name : {"chkWidgetHidden", "cmbHidingTime", "sliOpacity", "txtOpenFile",
                             "btnSave", "imgGeneral"}) {
        // Each kind of control, including a tab picture, carries a name for assistive technology.
        EXPECT_FALSE(form().control(name).accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(form().control("sliOpacity").accessibleName(), "Opacity");
    auto& label = form().controls().get<QLabel>("lblWindowTab(4)");
    // The label is the slider's buddy, so its mnemonic moves focus to the slider.
    EXPECT_EQ(label.buddy(), &form().control("sliOpacity"));
}

TEST_F(PrefsWindowTest, ACaptionSetWhileRunningIsWhatAScreenReaderHears) {
    open("lastSelectedTab=about\n");
    // Queries the current form each time, so it still works after the window is rebuilt.
    auto heard = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(&form().control(name))
            ->text(QAccessible::Name)
            .toStdString();
    };
    // Ticking renames the box at once, and the accessible name follows the new caption.
    form().checkBox("chkEnableResizing").setChecked(true);
    EXPECT_EQ(form().checkBox("chkEnableResizing").text(), "Disable Corner Resizing");
    EXPECT_EQ(heard("chkEnableResizing"), "Disable Corner Resizing");
    // Unticking rebuilds the window, so it runs in the event loop, and the new window's box is
    // named with the caption it was built with.
    inEventLoop([&] { form().checkBox("chkEnableResizing").setChecked(false); });
    EXPECT_EQ(heard("chkEnableResizing"), "Enable Corner Resizing");
}

TEST_F(PrefsWindowTest, HoverTextsFollowTheTooltipSetting) {
    open("enableTooltips=1\n");
    EXPECT_EQ(form().control("lblWindow").toolTip(), "Opens the Window tab");
    // The hiding-time list's hover text is a single full stop, as designed.
    EXPECT_EQ(form().control("cmbHidingTime").toolTip(), ".");
    EXPECT_EQ(form().control("sliOpacity").toolTip(),
              "Set the transparency of the program. Any change in opacity takes place instantly.");
    // The tooltip setting also sets the planet widget's own hover text.
    EXPECT_EQ(planet().Widget().ToolTip, "Use CTRL+mouse scrollwheel up/down to resize.");

    // Switched off, the change takes effect at Save.
    form().checkBox("chkEnableTooltips").setChecked(false);
    // Unticking alone changes nothing yet; only Save clears every designed control's hover text
    // and the planet's.
    EXPECT_FALSE(form().control("lblWindow").toolTip().isEmpty());
    form().button("btnSave").click();
    for (const ControlDesign& design : prefsControls())
        EXPECT_TRUE(form().control(design.name).toolTip().isEmpty()) << design.name;
    EXPECT_EQ(planet().Widget().ToolTip, "");
}

TEST_F(PrefsWindowTest, OneBalloonAtATimeBehindItsSetting) {
    open("enableTooltips=0\nenableBalloonTooltips=1\nlastSelectedTab=general\n");
    QWidget& general = form().control("fraGeneral");
    QWidget& inner = form().control("fraGeneralInner");
    auto moveOver = [](QWidget& widget) {
        // A synthetic move at (5, 5) with its global position mapped to match, sent synchronously
        // so the balloon logic runs before the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    };
    moveOver(general);
    QWidget* first = currentBalloonTip();
    ASSERT_NE(first, nullptr);
    // Moving over the same frame again keeps the same balloon object rather than building a new
    // one.
    moveOver(general);  // to and fro over one frame: the same balloon
    EXPECT_EQ(currentBalloonTip(), first);
    auto* balloon = qobject_cast<BalloonTip*>(first);
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->title(), "Help on Essential Configuration");
    // The balloon text is wrapped so that no line exceeds 50 characters.
    for (const QString& line : balloon->text().split('\n')) EXPECT_LE(line.size(), 50);

    // The same text on another control replaces it.
    const QPointer<QWidget> old = first;
    // The inner frame has the same text, yet moving onto it deletes the old balloon, which
    // `QPointer` shows as null, and binds a new one to the inner frame.
    moveOver(inner);
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(currentBalloonTip(), nullptr);
    EXPECT_EQ(qobject_cast<BalloonTip*>(currentBalloonTip())->control(), &inner);

    // It shows after the hover delay.
    QTest::qWait(900);
    EXPECT_TRUE(currentBalloonTip()->isVisible());

    // Gone with the window.
    inEventLoop([] { unloadPrefsForm(); });
    EXPECT_EQ(currentBalloonTip(), nullptr);

    // Frames behind the tooltip setting show none while it is off.
    inEventLoop([] { makeProgramPreferencesAvailable(); });
    // Switches to the Sounds page directly; its frames depend on the tooltip setting, which is off
    // here, so they show no balloon.
    form().picButtonMouseUpEvent(*tabByKey("sounds"));
    moveOver(form().control("fraSounds"));
    EXPECT_EQ(currentBalloonTip(), nullptr);
}

TEST_F(PrefsWindowTest, WithoutCornerResizingTheWindowSnapsBack) {
    open("lastSelectedTab=sounds\n");
    // Held at the fixed width (the tab strip's edge asked for less) and the tab's height.
    EXPECT_EQ(form().Width(), 9090);
    const QSize held = form().size();
    // Larger, one pixel narrower and smaller all snap back, each within the 50 ms wait.
    for (const QSize change : {QSize(120, 90), QSize(-1, 0), QSize(-40, -30)}) {
        form().resize(held + change);
        QTest::qWait(50);
        EXPECT_EQ(form().size(), held) << change.width() << "," << change.height();
    }
}

TEST_F(PrefsWindowTest, BeforeATabSetAHeightOnlyTheWidthSnapsBack) {
    // No tab height is set yet, so only the width is held and the added 45 pixels of height
    // remain.
    open("lastSelectedTab=weather\n");  // no tab shown: no tab height yet
    ASSERT_EQ(form().tabFormHeight, 0);
    const QSize held = form().size();
    form().resize(held + QSize(30, 45));
    QTest::qWait(50);
    EXPECT_EQ(form().width(), held.width());
    EXPECT_EQ(form().height(), held.height() + 45);
}

TEST_F(PrefsWindowTest, NothingShowsBelowTheButtonRow) {
    open();
    for (const TabDesign& tab : prefsTabs()) {
        SCOPED_TRACE(std::string(tab.key));
        form().picButtonMouseUpEvent(tab);
        // The bottom of the Help button marks the lowest edge allowed on each page.
        const int rowBottom = form().button("btnHelp").geometry().bottom();
        for (QWidget* widget : form().findChildren<QWidget*>()) {
            // `isVisibleTo` judges visibility relative to the form, so hidden pages are skipped;
            // separate windows such as popups are skipped too.
            if (!widget->isVisibleTo(&form()) || widget->isWindow()) continue;
            // Each widget's area is mapped into form coordinates, so nested frames are measured
            // from the same origin.
            const QRect area(widget->mapTo(&form(), QPoint(0, 0)), widget->size());
            EXPECT_LE(area.bottom(), rowBottom)
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className()
                << ") reaches " << area.bottom();
        }
    }
}

TEST_F(PrefsWindowTest, CornerResizingScalesEveryControlFromTheRecordedLayout) {
    open("lastSelectedTab=about\n");
    QCheckBox& resizing = form().checkBox("chkEnableResizing");
    // Turning resizing on also shows the current font size box.
    resizing.setChecked(true);
    EXPECT_TRUE(form().cornerResizingEnabled);
    EXPECT_EQ(resizing.text(), "Disable Corner Resizing");
    EXPECT_FALSE(form().control("txtPrefsFontCurrentSize").isHidden());
    const TwipsRect slider = rect("sliOpacity");
    const TwipsRect list = rect("cmbHidingTime");
    const TwipsRect picture = rect("imgAbout");
    const QSize before = form().size();
    // The height-to-width ratio is recorded before the drag, and the window must keep it
    // afterwards.
    const double aspect = form().Height() / form().Width();
    const double fontBefore = form().control("lblAsterix").font().pointSizeF();

    // The corner dragged down to one and a half times the height: the width follows.
    form().resize(before.width(), before.height() * 3 / 2);
    QTest::qWait(50);
    EXPECT_NEAR(form().Height() / form().Width(), aspect, 0.01);  // as recorded
    // The scale factors compare the new inner size with the old outer size in twips; for example,
    // 600 px at 15 twips per pixel gives 9000, so an inner width of 13500 gives x = 1.5.
    const double x = form().ScaleWidth() / (before.width() * form().controls().twipsPerPixel());
    const double y = form().ScaleHeight() / (before.height() * form().controls().twipsPerPixel());
    EXPECT_NEAR(rect("sliOpacity").width, slider.width * x, 2);
    EXPECT_NEAR(rect("sliOpacity").top, slider.top * y, 2);
    // Lists keep their height and scale only in width, pictures stay square, and fonts scale with
    // the vertical factor.
    EXPECT_EQ(rect("cmbHidingTime").height, list.height);  // a list keeps its height
    EXPECT_NEAR(rect("cmbHidingTime").width, list.width * x, 2);
    EXPECT_EQ(rect("imgAbout").height, rect("imgAbout").width);  // pictures stay square
    EXPECT_NEAR(rect("imgAbout").width, picture.width * x, 2);
    EXPECT_NEAR(form().control("lblAsterix").font().pointSizeF(), fontBefore * y, 0.05);
    // The current size box shows the scaled font size to one decimal place.
    EXPECT_EQ(
        form().textBox("txtPrefsFontCurrentSize").text(),
        QString::number(form().control("txtPrefsFontCurrentSize").font().pointSizeF(), 'f', 1));
    // The tab icon resolution is picked from the new width by `tabIconResolutionFor`.
    EXPECT_EQ(form().tabIconResolution, tabIconResolutionFor(form().Width()));

    // Back to the recorded size: the recorded layout.
    form().resize(before);
    QTest::qWait(50);
    EXPECT_EQ(rect("sliOpacity").width, slider.width);
    EXPECT_EQ(form().tabIconResolution, 600);

    // Switched off: a fresh window at the designed size.
    inEventLoop([&] { form().checkBox("chkEnableResizing").setChecked(false); });
    EXPECT_FALSE(form().cornerResizingEnabled);
    EXPECT_FALSE(form().checkBox("chkEnableResizing").isChecked());
    EXPECT_EQ(form().checkBox("chkEnableResizing").text(), "Enable Corner Resizing");
    EXPECT_EQ(rect("imgAbout").width, picture.width);
    EXPECT_TRUE(form().isVisible());
}

TEST_F(PrefsWindowTest, ThePositionIsStoredOnlyWhenOnScreenAndMoved) {
    open();
    // The first tick writes the current left edge to the file.
    form().positionTimer_Timer();
    EXPECT_EQ(setting("formXPos"), std::to_string(int(form().Left())));
    const std::string before = settingsText();
    form().positionTimer_Timer();  // not moved: the file is left alone
    EXPECT_EQ(settingsText(), before);
    // A 30 pixel move is written on the next tick.
    form().move(form().x() + 30, form().y());
    form().positionTimer_Timer();
    EXPECT_EQ(setting("formXPos"), std::to_string(int(form().Left())));

    form().showMinimized();
    form().move(form().x() + 30, form().y());
    // The snapshot is taken after the move made while minimised; unloading must write nothing, so
    // neither the move nor the close is saved.
    const std::string minimised = settingsText();
    inEventLoop([] { unloadPrefsForm(); });
    EXPECT_EQ(settingsText(), minimised);
}

}  // namespace
}  // namespace orvo
