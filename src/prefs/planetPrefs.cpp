// The preferences window itself: its controls, geometry, load and unload, the tab
// strip and the mouse handlers of its frames.
#include "prefs/planetPrefs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include "app/Globals.h"
#include "app/Version.h"
#include "common/MessageBox.h"
#include "common/Procedure.h"
#include "common/Shell.h"
#include "common/TextFiles.h"
#include "menu/Links.h"
#include "menu/MenuCommands.h"
#include "menu/PopupMenu.h"
#include "platform/Platform.h"
#include "prefs/ImageControl.h"
#include "prefs/PrefsForm.h"
#include "prefs/PrefsGeometry.h"
#include "prefs/PrefsUnit.h"
#include "prefs/Tooltips.h"
#include "settings/IniFile.h"
#include "settings/SettingsRecord.h"
#include "widget/ScreenPlacement.h"
#include "widget/cwAbout.h"

namespace orvo {

namespace {

constexpr int kPositionIntervalMs = 10000;
constexpr int kThemeIntervalMs = 10000;
constexpr int kShowNormal = 1;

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
    explicit PlainTextHolder(QPlainTextEdit& box) : box_(box) {}
    std::string text() const override { return box_.toPlainText().toStdString(); }
    void setText(const std::string& text) override {
        box_.setPlainText(QString::fromStdString(text));
    }

  private:
    QPlainTextEdit& box_;
};

// What a right press and a mouse move do over each frame (and the About text, its
// scroll-bar cover and the source-code label).
enum class MoveAction {
    None,
    Balloon,
    BalloonAndShowCover,
    HideCover,
    ButtonTextColour,
    HighlightColour
};

struct MouseHandlers {
    const char* control;
    bool menuOnRightPress;
    MoveAction move;
    // A frame answers a move itself, so that the frames around it do not; a control
    // also lets its own handling (selecting text, say) have the move.
    bool keepsTheMove = true;
};

constexpr MouseHandlers kMouseHandlers[] = {
    {"fraAbout", true, MoveAction::BalloonAndShowCover},
    {"fraConfig", true, MoveAction::Balloon},
    {"fraConfigInner", true, MoveAction::Balloon},
    {"fraSounds", true, MoveAction::Balloon},
    {"fraSoundsInner", true, MoveAction::Balloon},
    {"fraWindow", true, MoveAction::Balloon},
    {"fraWindowInner", true, MoveAction::Balloon},
    {"fraPosition", false, MoveAction::Balloon},
    {"fraPositionInner", true, MoveAction::Balloon},
    {"fraGeneral", true, MoveAction::Balloon},
    {"fraGeneralInner", true, MoveAction::Balloon},
    {"fraDevelopment", true, MoveAction::Balloon},
    {"fraDevelopmentInner", true, MoveAction::Balloon},
    {"fraFonts", true, MoveAction::Balloon},
    {"fraFontsInner", true, MoveAction::Balloon},
    {"txtAboutText", true, MoveAction::HideCover},
    {"fraScrollbarCover", false, MoveAction::HideCover},
    {"fraDefaultEditor", false, MoveAction::ButtonTextColour},
    {"lblGitHub", false, MoveAction::HighlightColour},
    {"chkEnableResizing", false, MoveAction::Balloon, false},
    {"txtPrefsFontCurrentSize", false, MoveAction::Balloon, false},
};

const MouseHandlers* mouseHandlersOf(const std::string& name) {
    for (const MouseHandlers& handlers : kMouseHandlers) {
        if (name == handlers.control) return &handlers;
    }
    return nullptr;
}

std::string procedureName(std::string_view control, const char* event) {
    return std::string(control) + "_" + event;
}

// The program's icon from its small pictures (the planet picture itself is far larger
// than any icon and costs a long decode).
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QString::fromStdString(platform::resolvePath(platform::programFolder() +
                                                                  "\\Resources\\images\\orvo-" +
                                                                  std::to_string(size) + ".png")));
    }
    return icon;
}

}  // namespace

planetPrefs::planetPrefs() : QWidget(nullptr, Qt::Window), menu_(prefsMenuEntries()) {
    setObjectName("planetPrefs");
    setWindowTitle("Orvo Preferences");
    setWindowIcon(programIcon());
    const double twipsPerPixel =
        gblScreenTwipsPerPixelX > 0 ? double(gblScreenTwipsPerPixelX) : double(fTwipsPerPixelX());
    controls_ = std::make_unique<PrefsControls>(*this, twipsPerPixel);
    setClientSize(controls_->pixels(kDesignedWidth), controls_->pixels(kDesignedHeight));
    positionTimer_ = std::make_unique<Timer>(this, kPositionIntervalMs, false,
                                             [this] { positionTimer_Timer(); });
    themeTimer_ =
        std::make_unique<Timer>(this, kThemeIntervalMs, false, [this] { themeTimer_Timer(); });
    connectHandlers();
    watchMouse();
}

planetPrefs::~planetPrefs() {
    if (pressedTab_) qApp->removeEventFilter(this);
}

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

// --- the window in twips -------------------------------------------------------------

double planetPrefs::Left() const {
    return x() * controls_->twipsPerPixel();
}
double planetPrefs::Top() const {
    return y() * controls_->twipsPerPixel();
}
double planetPrefs::Width() const {
    return frameGeometry().width() * controls_->twipsPerPixel();
}
double planetPrefs::Height() const {
    return frameGeometry().height() * controls_->twipsPerPixel();
}
double planetPrefs::ScaleWidth() const {
    return width() * controls_->twipsPerPixel();
}
double planetPrefs::ScaleHeight() const {
    return height() * controls_->twipsPerPixel();
}

void planetPrefs::setLeft(double left) {
    move(controls_->pixels(left), y());
}
void planetPrefs::setTop(double top) {
    move(x(), controls_->pixels(top));
}

// The outer size less the window frame, as far as the frame is known (it is not
// before the window is first shown).
void planetPrefs::setWidth(double width) {
    setClientSize(controls_->pixels(width) - (frameGeometry().width() - this->width()), height());
}
void planetPrefs::setHeight(double height) {
    setClientSize(this->width(),
                  controls_->pixels(height) - (frameGeometry().height() - this->height()));
}

int planetPrefs::heightForTheButtonRow() const {
    const TwipsRect help = controls_->rect(control("btnHelp"));
    return tabWindowHeight(help.top + help.height,
                           {Width(), Height(), ScaleWidth(), ScaleHeight()});
}

void planetPrefs::setClientSize(int width, int height) {
    resize(std::max(width, 1), std::max(height, 1));
}

int planetPrefs::WindowState() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void planetPrefs::setWindowState(int state) {
    if (state == 1)
        showMinimized();
    else if (state == 2)
        showMaximized();
    else if (isMinimized() || isMaximized())
        showNormal();
}

bool planetPrefs::IsVisible() {
    bool visible = false;
    Procedure proc{"IsVisible", kPrefsUnit};
    proc.step([&] { visible = formIsLoaded && WindowState() == 0 && isVisible(); });
    return visible;
}

// --- load and unload ------------------------------------------------------------------

void planetPrefs::Form_Load() {
    Procedure{"Form_Load", kPrefsUnit}.run([&] {
        formIsLoaded = true;
        cornerResizingEnabled = false;
        tabFormHeight = 0;
        tabIconResolution = 600;
        gblFormXPos.clear();
        gblFormYPos.clear();
        button("btnSave").setEnabled(false);
        readPrefsPosition();
        setframeHeights();
        setPrefsTooltips();
        populatePrefsComboBoxes();
        adjustPrefsControls();
        adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText();
        // The position is saved while the window is on screen (see showEvent).
        positionTimer().setEnabled(isVisible());
    });
}

void planetPrefs::Form_Unload() {
    Procedure{"Form_Unload", kPrefsUnit}.run([&] {
        formIsLoaded = false;
        writePrefsPosition();
        DestroyToolTip();
    });
}

void planetPrefs::btnCancel_Click() {
    Procedure{"btnCancel_Click", kPrefsUnit}.run([&] {
        button("btnSave").setEnabled(false);
        themeTimer().setEnabled(false);
        unloadPrefsForm();
    });
}

void planetPrefs::closeEvent(QCloseEvent* event) {
    event->accept();
    if (formIsLoaded) unloadPrefsForm();
}

void planetPrefs::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (formIsLoaded) positionTimer().setEnabled(true);
}

void planetPrefs::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    positionTimer().setEnabled(false);
}

void planetPrefs::positionTimer_Timer() {
    writePrefsPosition();
}

// --- layout and tabs -------------------------------------------------------------------

void planetPrefs::positionPrefsFramesButtons() {
    Procedure{"positionPrefsFramesButtons", kPrefsUnit}.run([&] {
        const TwipsRect about = controls_->rect(control("fraAboutButton"));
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
        for (const TabDesign& tab : prefsTabs())
            control(tab.pageFrame).setVisible(tab.key == "general");
        controls_->get<QFrame>("fraGeneralButton").setFrameShape(QFrame::Box);

        QWidget& cancel = control("btnCancel");
        QWidget& save = control("btnSave");
        const TwipsRect window = controls_->rect(control("fraWindow"));
        controls_->setLeft(cancel, window.left + window.width - controls_->rect(cancel).width);
        controls_->setLeft(save, controls_->rect(cancel).left - controls_->rect(save).width - 50);
        controls_->setLeft(control("btnHelp"), 240);
    });
}

void planetPrefs::setframeHeights() {
    Procedure{"setframeHeights", kPrefsUnit}.run([&] {
        if (!cornerResizingEnabled) {
            for (const TabDesign& tab : prefsTabs())
                controls_->setHeight(control(tab.pageFrame), tab.pageHeight);
            return;
        }
        const TwipsRect about = controls_->rect(control("fraAbout"));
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
        for (const TabDesign& tab : prefsTabs()) control(tab.pageFrame).hide();
        for (const TabDesign& tab : prefsTabs())
            controls_->get<QFrame>(tab.buttonFrame).setFrameShape(QFrame::NoFrame);
    });
}

void planetPrefs::picButtonMouseUpEvent(const TabDesign& tab) {
    Procedure{"picButtonMouseUpEvent", kPrefsUnit}.run([&] {
        control(tab.clickedPicture).hide();
        control(tab.normalPicture).show();
        for (const char* name : {"btnSave", "btnCancel", "btnHelp"}) control(name).hide();
        clearBorderStyle();
        gblLastSelectedTab = std::string(tab.key);
        sPutINISetting(gblSettingsSection, "lastSelectedTab", gblLastSelectedTab, gblSettingsFile);

        QWidget& page = control(tab.pageFrame);
        page.show();
        controls_->get<QFrame>(tab.buttonFrame).setFrameShape(QFrame::Box);

        const TwipsRect pageRect = controls_->rect(page);
        const int rowTop = buttonRowTop(pageRect.top, pageRect.height);
        for (const char* name :
             {"btnSave", "btnCancel", "btnHelp", "lblAsterix", "chkEnableResizing"})
            controls_->setTop(control(name), rowTop);
        for (const char* name : {"btnSave", "btnCancel", "btnHelp"}) control(name).show();

        if (!cornerResizingEnabled) {
            tabFormHeight = heightForTheButtonRow();
            setHeight(tabFormHeight);
        }
        const bool about = tab.key == "about";
        control("lblAsterix").setVisible(!about);
        control("chkEnableResizing").setVisible(about);
    });
}

void planetPrefs::tabPicture_MouseDown(const TabDesign& tab) {
    Procedure{procedureName(tab.normalPicture, "MouseDown").c_str(), kPrefsUnit}.run([&] {
        // The focus comes back to the picture with the release.
        pressHadFocus_ = control(tab.normalPicture).hasFocus();
        control(tab.normalPicture).hide();
        control(tab.clickedPicture).show();
        // The release belongs to this picture wherever it happens.
        if (!pressedTab_) qApp->installEventFilter(this);
        pressedTab_ = &tab;
    });
}

void planetPrefs::tabPicture_MouseUp(const TabDesign& tab) {
    if (pressedTab_ != &tab) return;
    releaseTabPress();
    Procedure{procedureName(tab.normalPicture, "MouseUp").c_str(), kPrefsUnit}.run([&] {
        picButtonMouseUpEvent(tab);
        if (pressHadFocus_) control(tab.normalPicture).setFocus();
    });
}

void planetPrefs::releaseTabPress() {
    if (!pressedTab_) return;
    pressedTab_ = nullptr;
    qApp->removeEventFilter(this);
}

void planetPrefs::loadPrefsAboutText() {
    Procedure{"loadPrefsAboutText", kPrefsUnit}.run([&] {
        controls_->get<QLabel>("lblMajorVersion").setText(QString::number(kVersionMajor));
        controls_->get<QLabel>("lblMinorVersion").setText(QString::number(kVersionMinor));
        controls_->get<QLabel>("lblRevisionNum").setText(QString::number(kVersionRevision));
        PlainTextHolder about(controls_->get<QPlainTextEdit>("txtAboutText"));
        LoadFileToTB(about, platform::programFolder() + "\\resources\\txt\\about.txt", false);
    });
}

// --- the window's menu -------------------------------------------------------------------

void planetPrefs::showPrefsMenu() {
    const std::string chosen = popUpMenu(menu_.root());
    if (!chosen.empty()) runPrefsMenuCommand(chosen);
}

void planetPrefs::runPrefsMenuCommand(const std::string& name) {
    if (name == "mnuAbout")
        Procedure{"mnuAbout_Click", kPrefsUnit}.run([] { aboutClickEvent(); });
    else if (name == "mnuCoffee")
        mnuCoffee_ClickEvent();
    else if (name == "mnuSupport")
        mnuSupport_ClickEvent();
    else if (name == "mnuLight")
        mnuLight_Click();
    else if (name == "mnuDark")
        mnuDark_Click();
    else if (name == "mnuAuto")
        mnuAuto_Click();
    else if (name == "mnuClosePreferences")
        btnCancel_Click();
}

void planetPrefs::lblGitHub_DblClick() {
    Procedure{"lblGitHub_DblClick", kPrefsUnit}.run([&] {
        if (msgBox("This option opens a browser window and take you straight to Github. Proceed?",
                   MsgButtons::YesNo, MsgIcon::Exclamation) != MsgResult::Yes) {
            return;
        }
        ShellExecute("Open", kSourceCodePage, "", platform::programFolder(), kShowNormal);
    });
}

// --- handlers -----------------------------------------------------------------------------

void planetPrefs::connectHandlers() {
    for (const TabDesign& tab : prefsTabs()) {
        ImageControl& normal = image(tab.normalPicture);
        ImageControl& clicked = image(tab.clickedPicture);
        connect(&normal, &ImageControl::mouseDown, this,
                [this, &tab] { tabPicture_MouseDown(tab); });
        connect(&normal, &ImageControl::mouseUp, this, [this, &tab] { tabPicture_MouseUp(tab); });
        connect(&clicked, &ImageControl::mouseUp, this, [this, &tab] { tabPicture_MouseUp(tab); });
    }

    using Handler = void (planetPrefs::*)();
    const std::pair<const char*, Handler> checkBoxes[] = {
        {"chkGenStartup", &planetPrefs::chkGenStartup_Click},
        {"chkGaugeFunctions", &planetPrefs::chkGaugeFunctions_Click},
        {"chkEnableTooltips", &planetPrefs::chkEnableTooltips_Click},
        {"chkEnableBalloonTooltips", &planetPrefs::chkEnableBalloonTooltips_Click},
        {"chkShowTaskbar", &planetPrefs::chkShowTaskbar_Click},
        {"chkEnableSounds", &planetPrefs::chkEnableSounds_Click},
        {"chkPreventDragging", &planetPrefs::chkPreventDragging_Click},
        {"chkIgnoreMouse", &planetPrefs::chkIgnoreMouse_Click},
        {"chkWidgetHidden", &planetPrefs::chkWidgetHidden_Click},
    };
    // A check box reports a change of its value, whoever makes it.
    connect(&checkBox("chkEnableResizing"), &QCheckBox::stateChanged, this,
            [this] { chkEnableResizing_Click(); });
    for (const auto& [name, handler] : checkBoxes)
        connect(&checkBox(name), &QCheckBox::stateChanged, this,
                [this, handler = handler] { (this->*handler)(); });

    const std::pair<const char*, Handler> lists[] = {
        {"cmbScrollWheelDirection", &planetPrefs::cmbScrollWheelDirection_Click},
        {"cmbAspectHidden", &planetPrefs::cmbAspectHidden_Click},
        {"cmbWidgetPosition", &planetPrefs::cmbWidgetPosition_Click},
        {"cmbWidgetLandscape", &planetPrefs::cmbWidgetLandscape_Click},
        {"cmbWidgetPortrait", &planetPrefs::cmbWidgetPortrait_Click},
        {"cmbDebug", &planetPrefs::cmbDebug_Click},
        {"cmbWindowLevel", &planetPrefs::cmbWindowLevel_Click},
        {"cmbHidingTime", &planetPrefs::cmbHidingTime_Click},
    };
    for (const auto& [name, handler] : lists)
        connect(&comboBox(name), &QComboBox::currentIndexChanged, this,
                [this, handler = handler] { (this->*handler)(); });

    for (const char* name : {"txtLandscapeHoffset", "txtLandscapeVoffset", "txtPortraitHoffset",
                             "txtPortraitYoffset"}) {
        const std::string procedure = std::string(name) + "_Change";
        connect(&textBox(name), &QLineEdit::textChanged, this,
                [this, procedure] { positionBox_Change(procedure.c_str()); });
    }
    for (const char* name :
         {"txtDblClickCommand", "txtOpenFile", "txtDefaultEditor", "txtPrefsFont"}) {
        const std::string procedure = std::string(name) + "_Change";
        connect(&textBox(name), &QLineEdit::textChanged, this,
                [this, procedure] { textBox_Change(procedure.c_str()); });
    }

    connect(&slider("sliGaugeSize"), &QSlider::valueChanged, this,
            [this] { sliGaugeSize_Change(); });
    connect(&slider("sliOpacity"), &QSlider::valueChanged, this, [this] { sliOpacity_Change(); });
    connect(&slider("sliOpacity"), &QSlider::sliderReleased, this, [this] { sliOpacity_Click(); });

    const std::pair<const char*, Handler> buttons[] = {
        {"btnSave", &planetPrefs::btnSave_Click},
        {"btnCancel", &planetPrefs::btnCancel_Click},
        {"btnHelp", &planetPrefs::btnHelp_Click},
        {"btnOpenFile", &planetPrefs::btnOpenFile_Click},
        {"btnDefaultEditor", &planetPrefs::btnDefaultEditor_Click},
        {"btnAboutDebugInfo", &planetPrefs::btnAboutDebugInfo_Click},
        {"btnDonate", &planetPrefs::btnDonate_Click},
        {"btnFacebook", &planetPrefs::btnFacebook_Click},
        {"btnUpdate", &planetPrefs::btnUpdate_Click},
        {"btnPrefsFont", &planetPrefs::btnPrefsFont_Click},
    };
    for (const auto& [name, handler] : buttons)
        connect(&button(name), &QPushButton::clicked, this,
                [this, handler = handler] { (this->*handler)(); });
}

// --- mouse handlers ---------------------------------------------------------------------

void planetPrefs::watchMouse() {
    setMouseTracking(true);
    for (const MouseHandlers& handlers : kMouseHandlers) {
        QWidget& watched = control(handlers.control);
        watched.setMouseTracking(true);
        watched.installEventFilter(this);
    }
    control("lblGitHub").setCursor(Qt::PointingHandCursor);
    // A press anywhere on a tab's button is a press on its picture.
    for (const TabDesign& tab : prefsTabs()) {
        control(tab.buttonFrame).installEventFilter(this);
        control(tab.captionLabel).installEventFilter(this);
    }
    // The About text shows this window's menu in place of its own edit menu.
    auto& about = controls_->get<QPlainTextEdit>("txtAboutText");
    about.setContextMenuPolicy(Qt::PreventContextMenu);
    about.viewport()->setMouseTracking(true);
    about.viewport()->installEventFilter(this);
}

void planetPrefs::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) showPrefsMenu();
}

void planetPrefs::mouseMoveEvent(QMouseEvent* /*event*/) {
    control("fraScrollbarCover").show();
}

bool planetPrefs::eventFilter(QObject* watched, QEvent* event) {
    if (pressedTab_ && event->type() == QEvent::MouseButtonRelease) {
        tabPicture_MouseUp(*pressedTab_);
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        for (const TabDesign& tab : prefsTabs()) {
            if (widget == &control(tab.buttonFrame) || widget == &control(tab.captionLabel)) {
                tabPicture_MouseDown(tab);
                return true;
            }
        }
    }
    auto& about = controls_->get<QPlainTextEdit>("txtAboutText");
    if (widget == about.viewport()) widget = &about;
    return frameMouseEvent(*widget, *event);
}

bool planetPrefs::frameMouseEvent(QWidget& widget, QEvent& event) {
    const std::string name = widget.objectName().toStdString();
    const MouseHandlers* handlers = mouseHandlersOf(name);
    if (!handlers) return false;
    if (event.type() == QEvent::MouseButtonDblClick && name == "lblGitHub") {
        lblGitHub_DblClick();
        return true;
    }
    if (event.type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent&>(event).button() != Qt::RightButton) return false;
        if (handlers->menuOnRightPress) showPrefsMenu();
        // A frame without a menu of its own keeps the press as well: the window
        // around it does not show its menu in the frame's place.
        return handlers->menuOnRightPress || handlers->keepsTheMove;
    }
    if (event.type() != QEvent::MouseMove) return false;
    Procedure{procedureName(name, "MouseMove").c_str(), kPrefsUnit}.run([&] {
        switch (handlers->move) {
            case MoveAction::None:
                break;
            case MoveAction::BalloonAndShowCover:
                control("fraScrollbarCover").show();
                [[fallthrough]];
            case MoveAction::Balloon:
                showControlBalloon(widget, name);
                break;
            case MoveAction::HideCover:
                control("fraScrollbarCover").hide();
                break;
            case MoveAction::ButtonTextColour:
            case MoveAction::HighlightColour: {
                QWidget& label = control("lblGitHub");
                QPalette palette = label.palette();
                palette.setColor(
                    QPalette::WindowText,
                    QApplication::palette().color(handlers->move == MoveAction::HighlightColour
                                                      ? QPalette::Highlight
                                                      : QPalette::ButtonText));
                label.setPalette(palette);
                break;
            }
        }
    });
    return handlers->keepsTheMove;
}

}  // namespace orvo
