#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prefs/PrefsControls.h"
#include "runtime/MenuModel.h"
#include "runtime/Timer.h"
#include "widget/Placement.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace orvo {

class PlaceGuard;

class ImageControl;
class PrefsBoundValues;
class PrefsMouseRouting;
class PrefsScaledLayout;
class VersionDots;
class PrefsTabStrip;
class PrefsThemeChoice;

// The preferences window: eight pages behind a strip of picture buttons, the values
// of the settings in memory, the controls that act at once and Save.
class planetPrefs : public QWidget {
    Q_OBJECT
  public:
    using Handler = void (planetPrefs::*)();
    // The procedure of a control that has one of its own, or nullptr.
    static Handler procedureOf(std::string_view control);

    planetPrefs();
    ~planetPrefs() override;

    // Form-level state, as the load sets it.
    bool formIsLoaded = false;
    bool cornerResizingEnabled = false;
    std::int32_t tabFormHeight = 0;  // twips
    std::int32_t tabIconResolution = 600;

    PrefsControls& controls() { return *controls_; }
    MenuModel& prefsMnuPopmenu() { return menu_; }
    Timer& positionTimer() { return *positionTimer_; }
    PrefsThemeChoice& theme() { return *theme_; }

    // The window in twips: its outer frame, its inside, and its state (0 normal,
    // 1 minimised, 2 maximised).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    int WindowState() const;
    void setWindowState(int state);
    // Loaded, in the normal state and on screen.
    bool IsVisible();
    // Moves the window, when on screen, only as far as it takes to lie whole on its
    // monitor's work area (a window taller than that is made to fit it when a page is
    // shown, see shrinkToFit).
    void keepOnWorkArea();

    // Load and unload, a tab's selection, the timers' ticks, the window's menu
    // commands and its shade.
    void Form_Load();
    void Form_Unload();
    void picButtonMouseUpEvent(const TabDesign& tab);
    void lblGitHub_DblClick();
    void positionTimer_Timer();
    void runPrefsMenuCommand(const std::string& name);

    // Typed access to the controls by their names.
    QCheckBox& checkBox(std::string_view name) const;
    QComboBox& comboBox(std::string_view name) const;
    QLineEdit& textBox(std::string_view name) const;
    QSlider& slider(std::string_view name) const;
    QPushButton& button(std::string_view name) const;
    ImageControl& image(std::string_view name) const;
    QWidget& control(std::string_view name) const { return controls_->control(name); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // Layout and tabs.
    void positionPrefsFramesButtons();
    void setframeHeights();
    void showLastTab();
    void clearBorderStyle();
    void loadPrefsAboutText();
    // Corner resizing: the size rules, the recorded layout and its scaling, and the tab
    // pictures for the window's width.
    void Form_Resize();
    void SaveSizes();
    void ResizeControls();
    void loadHigherResImages();
    // The window's right-click menu at the mouse pointer.
    void showPrefsMenu();
    // Values.
    void populatePrefsComboBoxes();
    void adjustPrefsControls();
    // Shade and tab pictures.
    void setIconImagesDark();
    void setIconImagesLight();

    // What a change or a click of a control does, when it has a procedure of its own
    // (see procedureOf); the others only enable Save.
    void sliGaugeSize_Change();
    void cmbScrollWheelDirection_Click();
    void chkEnableBalloonTooltips_Click();
    void chkShowTaskbar_Click();
    void cmbAspectHidden_Click();
    void cmbWidgetPosition_Click();
    void chkPreventDragging_Click();
    void cmbDebug_Click();
    void chkIgnoreMouse_Click();
    void sliOpacity_Change();
    void chkWidgetHidden_Click();
    void chkEnableResizing_Click();
    void btnOpenFile_Click();
    void btnDefaultEditor_Click();
    void btnPrefsFont_Click();
    void btnSave_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    void btnAboutDebugInfo_Click();
    void btnDonate_Click();
    void btnFacebook_Click();
    void btnUpdate_Click();

    void connectHandlers();
    // A change that only enables Save, reported under its procedure's name.
    void saveOnlyChange(const std::string& procedure);
    // The value loader's own lines: the stored font and a locked widget's place.
    void showStoredFont();
    void showLockedPlace();
    void enableSave();
    void disableSave();
    void setIconImages(bool dark);
    // The boxes of the screen's orientation show the widget's place, or nothing.
    void fillPositionBoxes(bool withPosition);
    static std::pair<const char*, const char*> positionBoxes();
    void placeTheButtonRow();
    // The font size corner resizing gives the controls, shown while it is on.
    void showResizedFontSize(bool shown);
    void pickFile(const char* procedure, const char* box);
    void setClientSize(int width, int height);
    // The outer height that ends the inside 200 twips below the button row.
    int heightForTheButtonRow() const;
    // The work area of the monitor that holds the window, and the height the window
    // manager's frame adds (a title bar's until it is known).
    MonitorRect workArea() const;
    int frameHeight() const;
    // Whether a window of this outer height (twips) fits the work area's height.
    bool fitsWorkArea(double outerHeight) const;
    // Corner resizing switched on from the designed layout at the About page's size,
    // then the window scaled to the work area's height: every page and the button row
    // in reach where the designed window is taller than the screen.
    void shrinkToFit();
    // Shortly after shrinkToFit: the window is kept whole as its new size arrives.
    bool fitting() const;

    std::unique_ptr<PrefsControls> controls_;
    MenuModel menu_;
    std::unique_ptr<Timer> positionTimer_;
    PlaceGuard* placeGuard_ = nullptr;
    // Since the window was last shown: its frame becomes known only after that.
    QElapsedTimer shownFor_;
    // Since shrinkToFit: the window manager's answers to the new size still come.
    QElapsedTimer fittedFor_;
    VersionDots* versionDots_ = nullptr;  // owned by the dots' label
    std::unique_ptr<PrefsThemeChoice> theme_;
    std::unique_ptr<PrefsTabStrip> tabStrip_;
    std::unique_ptr<PrefsMouseRouting> mouseRouting_;

    std::unique_ptr<PrefsScaledLayout> scaledLayout_;
    std::unique_ptr<PrefsBoundValues> boundValues_;
    // Height to width of the window as recorded: the corner keeps it.
    double resizeAspect_ = double(kDesignedHeight) / kDesignedWidth;
};

}  // namespace orvo
