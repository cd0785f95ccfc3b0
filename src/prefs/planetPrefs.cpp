// The preferences window itself: its controls, geometry, load and unload, its tab
// strip and the mouse over its frames (each a part of its own), and its menu.
#include "prefs/planetPrefs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "common/LinkProcedures.h"
#include "common/Links.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/Shell.h"
#include "common/TextFiles.h"
#include "common/Version.h"
#include "platform/Platform.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsBoundValues.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsMouseRouting.h"
#include "prefs/PrefsScaledLayout.h"
#include "prefs/PrefsTabStrip.h"
#include "prefs/PrefsThemeChoice.h"
#include "prefs/PrefsUnit.h"
#include "prefs/Tooltips.h"
#include "prefs/VersionDots.h"
#include "runtime/PlaceGuard.h"
#include "runtime/PopupMenu.h"
#include "runtime/ProgramIcon.h"
#include "settings/Globals.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/cwAbout.h"

namespace orvo {

namespace {

// The position is written on this interval while the window is shown; showEvent and hideEvent
// switch the timer.
constexpr int kPositionIntervalMs = 10000;
// Passed to ShellExecute as the show mode of the opened page.
constexpr int kShowNormal = 1;

// runPrefsMenuCommand matches these names, so renaming an entry means changing both places.
MenuEntry prefsMenuEntries() {
    MenuEntry root = menuItem("prefsMnuPopmenu", "The main menu");
    root.children = {
        menuItem("mnuAbout", "About Orvo"),
        menuItem("mnuSeparator1", "-"),
        menuItem("mnuCoffee", "Donate a coffee with KoFi"),
        menuItem("mnuSupport", "Contact Support"),
        menuItem("mnuSeparator2", "-"),
        subMenu("mnuButton", "Theme Colours",
                {menuItem("mnuLight", "Light Theme Enable", true),
                 menuItem("mnuDark", "High Contrast Theme Enable", true),
                 menuItem("mnuAuto", "Auto Theme Selection", true)}),
        menuItem("mnuClosePreferences", "Close Preferences"),
    };
    return root;
}

// The About text box as something that holds text.
class PlainTextHolder : public TextHolder {
  public:
    // Holds the box by reference, so the box must outlive the holder; here the holder lives for
    // one LoadFileToTB call.
    explicit PlainTextHolder(QPlainTextEdit& box) : box_(box) {}
    std::string text() const override { return box_.toPlainText().toStdString(); }
    void setText(const std::string& text) override {
        box_.setPlainText(QString::fromStdString(text));
    }

  private:
    QPlainTextEdit& box_;
};

}  // namespace

// A dialog of the program's: tiling window managers let it float at its designed size.
planetPrefs::planetPrefs() : QWidget(nullptr, Qt::Dialog), menu_(prefsMenuEntries()) {
    setObjectName("planetPrefs");
    setWindowTitle("Orvo Preferences");
    // It opens where the program puts it, also under a window manager that places new
    // windows by its own rules; once it is on screen the user moves it.
    placeGuard_ = new PlaceGuard(*this, 0);
    setWindowIcon(programIcon());
    // A positive global twips-per-pixel wins; otherwise the value is asked of fTwipsPerPixelX.
    const double twipsPerPixel =
        gblScreenTwipsPerPixelX > 0 ? double(gblScreenTwipsPerPixelX) : double(fTwipsPerPixelX());
    // The helpers below all share this one conversion object, so it is made first.
    controls_ = std::make_unique<PrefsControls>(*this, twipsPerPixel);
    scaledLayout_ = std::make_unique<PrefsScaledLayout>(*controls_);
    boundValues_ = std::make_unique<PrefsBoundValues>(*controls_);
    // The inside starts at the designed size, converted from twips.
    setClientSize(controls_->pixels(kDesignedWidth), controls_->pixels(kDesignedHeight));
    positionTimer_ = std::make_unique<Timer>(this, kPositionIntervalMs, false,
                                             [this] { positionTimer_Timer(); });
    // The theme choice gets the window's own picture setters, dark or light, as its callback.
    theme_ = std::make_unique<PrefsThemeChoice>(*this, *controls_, menu_, [this](bool dark) {
        if (dark)
            setIconImagesDark();
        else
            setIconImagesLight();
    });
    connectHandlers();
    tabStrip_ = std::make_unique<PrefsTabStrip>(
        *controls_, [this](const TabDesign& tab) { picButtonMouseUpEvent(tab); });
    // Mouse tracking lets mouseMoveEvent fire without a pressed button.
    setMouseTracking(true);
    // Mouse routing is given the menu and the source-page double click as callbacks.
    mouseRouting_ = std::make_unique<PrefsMouseRouting>(
        *controls_, [this] { showPrefsMenu(); }, [this] { lblGitHub_DblClick(); });
}

planetPrefs::~planetPrefs() = default;

// Each accessor looks the control up by name, with its expected type, through the shared controls.
QCheckBox& planetPrefs::checkBox(std::string_view name) const {
    return controls_->get<QCheckBox>(name);
}
QComboBox& planetPrefs::comboBox(std::string_view name) const {
    return controls_->get<QComboBox>(name);
}
QLineEdit& planetPrefs::textBox(std::string_view name) const {
    return controls_->get<QLineEdit>(name);
}
QSlider& planetPrefs::slider(std::string_view name) const {
    return controls_->get<QSlider>(name);
}
QPushButton& planetPrefs::button(std::string_view name) const {
    return controls_->get<QPushButton>(name);
}
ImageControl& planetPrefs::image(std::string_view name) const {
    return controls_->get<ImageControl>(name);
}

// --- load and unload ------------------------------------------------------------------

void planetPrefs::Form_Load() {
    Procedure{"Form_Load", kPrefsUnit}.run([&] {
        // The flag is raised first; moveEvent, showEvent and closeEvent's unload act only while it
        // is set.
        formIsLoaded = true;
        // Corner resizing starts off, so setframeHeights below gives every page its designed
        // height.
        cornerResizingEnabled = false;
        tabFormHeight = 0;
        tabIconResolution = 600;
        gblFormXPos.clear();
        gblFormYPos.clear();
        disableSave();
        readPrefsPosition();
        setframeHeights();
        setPrefsTooltips();
        populatePrefsComboBoxes();
        adjustPrefsControls();
        // Theme, then layout, then the last tab: showLastTab relies on the pages already being
        // placed and sized.
        theme_->adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText();
        // The position is saved while the window is on screen (see showEvent).
        positionTimer().setEnabled(isVisible());
    });
}

// formIsLoaded is dropped first, so a closeEvent during the unload does not unload again.
void planetPrefs::Form_Unload() {
    Procedure{"Form_Unload", kPrefsUnit}.run([&] {
        formIsLoaded = false;
        // The position is written once more on unload, besides the timer's writes.
        writePrefsPosition();
        // Any balloon still shown goes with the window.
        DestroyToolTip();
    });
}

void planetPrefs::btnCancel_Click() {
    Procedure{"btnCancel_Click", kPrefsUnit}.run([&] {
        disableSave();
        // The theme timer is stopped before unloading, so the automatic mode stops watching the
        // desktop.
        theme_->themeTimer().setEnabled(false);
        unloadPrefsForm();
    });
}

void planetPrefs::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing from the title bar unloads only while the form is still marked loaded.
    if (formIsLoaded) unloadPrefsForm();
}

void planetPrefs::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (formIsLoaded) positionTimer().setEnabled(true);
    // Restarted on every show; moveEvent counts its frame-arrival window from here.
    shownFor_.start();
}

void planetPrefs::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The window manager's frame is known only once the window is up (it arrives as a
    // move): the window is then kept whole with its frame. Later moves are the user's.
    constexpr qint64 kFrameArrives = 1500;
    if (formIsLoaded && shownFor_.isValid() && shownFor_.elapsed() < kFrameArrives)
        keepOnWorkArea();
}

void planetPrefs::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window writes no position.
    positionTimer().setEnabled(false);
}

void planetPrefs::positionTimer_Timer() {
    writePrefsPosition();
}

// --- layout and tabs -------------------------------------------------------------------

void planetPrefs::positionPrefsFramesButtons() {
    Procedure{"positionPrefsFramesButtons", kPrefsUnit}.run([&] {
        const TwipsRect about = controls_->rect(control("fraAboutButton"));
        // The right edge of the About tab button sets the scrollbar cover, the window width and
        // every page's width.
        const int edge = about.left + about.width;
        controls_->setLeft(control("fraScrollbarCover"), scrollbarCoverLeft(edge));
        setWidth(prefsWindowWidth(edge));
        for (const TabDesign& tab : prefsTabs()) {
            controls_->setTop(control(tab.buttonFrame), kTabButtonTop);
            QWidget& page = control(tab.pageFrame);
            TwipsRect rect = controls_->rect(page);
            rect.top = kPageTop;
            rect.left = kPageLeft;
            rect.width = edge - kPageLeft;
            controls_->setRect(page, rect);
        }
        // Only the General page is left visible, and its tab button gets the box frame.
        for (const TabDesign& tab : prefsTabs())
            control(tab.pageFrame).setVisible(tab.key == "general");
        controls_->get<QFrame>("fraGeneralButton").setFrameShape(QFrame::Box);

        placeTheButtonRow();
    });
}

// The buttons on the right run leftwards from the right edge of the pages, 50 twips
// apart; those on the left start at the pages' left edge.
void planetPrefs::placeTheButtonRow() {
    // The Window page's right edge is the start; all pages share it after
    // positionPrefsFramesButtons.
    const TwipsRect window = controls_->rect(control(tabByKey("window")->pageFrame));
    int right = window.left + window.width;
    const std::vector<const ControlDesign*> row = buttonRowControls();
    // Walked from the end so the last right-side button sits at the edge: at right 9000, widths
    // 1200 then 1000 give lefts 7800 and 6750.
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        QWidget& button = control((*it)->name);
        const int width = controls_->rect(button).width;
        // Left-side buttons go to the page edge without using up space on the right.
        if ((*it)->buttonRow.side == RowSide::Left) controls_->setLeft(button, kPageLeft);
        if ((*it)->buttonRow.side != RowSide::Right) continue;
        controls_->setLeft(button, right - width);
        right -= width + 50;
    }
}

void planetPrefs::setframeHeights() {
    Procedure{"setframeHeights", kPrefsUnit}.run([&] {
        // Without corner resizing each page takes its designed height; with it every page but
        // About copies About's size, and SaveSizes runs after.
        if (!cornerResizingEnabled) {
            for (const TabDesign& tab : prefsTabs())
                controls_->setHeight(control(tab.pageFrame), tab.pageHeight);
            return;
        }
        const TwipsRect about = controls_->rect(control(tabByKey("about")->pageFrame));
        for (const TabDesign& tab : prefsTabs()) {
            if (tab.key == "about") continue;
            QWidget& page = control(tab.pageFrame);
            controls_->setHeight(page, about.height);
            controls_->setWidth(page, about.width);
        }
        SaveSizes();
    });
}

void planetPrefs::showLastTab() {
    Procedure{"showLastTab", kPrefsUnit}.run([&] {
        // A saved key outside this list selects nothing here, leaving the General page that
        // positionPrefsFramesButtons set up.
        for (const char* key : {"general", "config", "position", "development", "fonts", "sounds",
                                "window", "about"}) {
            if (gblLastSelectedTab == key) {
                picButtonMouseUpEvent(*tabByKey(key));
                return;
            }
        }
    });
}

void planetPrefs::clearBorderStyle() {
    Procedure{"clearBorderStyle", kPrefsUnit}.run([&] {
        // Every page is hidden and every tab button loses its frame before one is picked.
        for (const TabDesign& tab : prefsTabs()) control(tab.pageFrame).hide();
        for (const TabDesign& tab : prefsTabs())
            controls_->get<QFrame>(tab.buttonFrame).setFrameShape(QFrame::NoFrame);
    });
}

void planetPrefs::picButtonMouseUpEvent(const TabDesign& tab) {
    Procedure{"picButtonMouseUpEvent", kPrefsUnit}.run([&] {
        // The pressed picture is hidden and the normal one shown for the chosen tab.
        control(tab.clickedPicture).hide();
        control(tab.normalPicture).show();
        const std::vector<const ControlDesign*> row = buttonRowControls();
        // Always-shown buttons are hidden while the row moves and shown again once it sits under
        // the new page.
        for (const ControlDesign* design : row)
            if (design->buttonRow.shown == RowShown::Always) control(design->name).hide();
        clearBorderStyle();
        gblLastSelectedTab = std::string(tab.key);
        // The chosen tab is written to the settings file straight away.
        sPutINISetting(gblSettingsSection, "lastSelectedTab", gblLastSelectedTab, gblSettingsFile);

        QWidget& page = control(tab.pageFrame);
        page.show();
        controls_->get<QFrame>(tab.buttonFrame).setFrameShape(QFrame::Box);

        const TwipsRect pageRect = controls_->rect(page);
        // The row's top follows the new page's top and height.
        const int rowTop = buttonRowTop(pageRect.top, pageRect.height);
        for (const ControlDesign* design : row) controls_->setTop(control(design->name), rowTop);
        for (const ControlDesign* design : row)
            if (design->buttonRow.shown == RowShown::Always) control(design->name).show();

        // With corner resizing on, the size is left to resizing; otherwise the window takes the
        // height the button row needs, or shrinkToFit runs when that would overrun the work area.
        if (!cornerResizingEnabled) {
            tabFormHeight = heightForTheButtonRow();
            if (fitsWorkArea(tabFormHeight))
                setHeight(tabFormHeight);
            else
                shrinkToFit();
        }
        // Buttons not always shown are visible either only on the About tab or only away from it.
        const bool about = tab.key == "about";
        for (const ControlDesign* design : row) {
            if (design->buttonRow.shown != RowShown::Always)
                control(design->name)
                    .setVisible(about == (design->buttonRow.shown == RowShown::OnAbout));
        }
    });
}

void planetPrefs::loadPrefsAboutText() {
    Procedure{"loadPrefsAboutText", kPrefsUnit}.run([&] {
        controls_->get<QLabel>("lblMajorVersion").setText(QString::number(kVersionMajor));
        controls_->get<QLabel>("lblMinorVersion").setText(QString::number(kVersionMinor));
        controls_->get<QLabel>("lblRevisionNum").setText(QString::number(kVersionRevision));
        // Made once and parented to the dots label; later loads only set the numbers and place the
        // dots again.
        if (!versionDots_) {
            versionDots_ = new VersionDots(controls_->get<QLabel>("lblDotDot"),
                                           controls_->get<QLabel>("lblMajorVersion"),
                                           controls_->get<QLabel>("lblMinorVersion"),
                                           controls_->get<QLabel>("lblRevisionNum"));
        }
        // Placed at once so the dots follow the numbers just set.
        versionDots_->place();
        PlainTextHolder about(controls_->get<QPlainTextEdit>("txtAboutText"));
        // The About text comes from a file under the program folder, read into the text box
        // through the holder.
        LoadFileToTB(about, platform::programFolder() + "\\resources\\txt\\about.txt", false);
    });
}

// --- the window's menu -------------------------------------------------------------------

void planetPrefs::showPrefsMenu() {
    // An empty name means the menu closed with nothing chosen.
    const std::string chosen = popUpMenu(menu_.root());
    if (!chosen.empty()) runPrefsMenuCommand(chosen);
}

// Names not listed here are ignored.
void planetPrefs::runPrefsMenuCommand(const std::string& name) {
    if (name == "mnuAbout")
        Procedure{"mnuAbout_Click", kPrefsUnit}.run([] { aboutClickEvent(); });
    else if (name == "mnuCoffee")
        mnuCoffee_ClickEvent();
    else if (name == "mnuSupport")
        mnuSupport_ClickEvent();
    else if (name == "mnuLight")
        theme_->mnuLight_Click();
    else if (name == "mnuDark")
        theme_->mnuDark_Click();
    else if (name == "mnuAuto")
        theme_->mnuAuto_Click();
    else if (name == "mnuClosePreferences")
        btnCancel_Click();
}

void planetPrefs::lblGitHub_DblClick() {
    Procedure{"lblGitHub_DblClick", kPrefsUnit}.run([&] {
        // Anything but Yes leaves without opening the page.
        if (msgBox("This option opens a browser window and take you straight to Github. Proceed?",
                   MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
            return;
        }
        ShellExecute("Open", kSourceCodePage, "", platform::programFolder(), kShowNormal);
    });
}

// --- the window's own mouse ---------------------------------------------------------------

void planetPrefs::mousePressEvent(QMouseEvent* event) {
    // Only the right button is handled; other presses are not passed to the base class.
    if (event->button() == Qt::RightButton) showPrefsMenu();
}

void planetPrefs::mouseMoveEvent(QMouseEvent* /*event*/) {
    // Any mouse move over the window's own surface shows the scrollbar cover again.
    control("fraScrollbarCover").show();
}

}  // namespace orvo
