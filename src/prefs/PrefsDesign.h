#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

// A rectangle in twips (1/1440 inch), relative to the control's container.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Frame,  // a container; with a caption it is drawn as a titled group
    Label,
    CheckBox,
    ComboBox,  // a drop-down list
    TextBox,
    MultiLineText,  // a read-only text with a vertical scroll bar
    CommandButton,
    Slider,
    Image,  // a picture from a file, scaled to the control
};

// Designed properties beyond the rectangle.
enum ControlStyle : unsigned {
    kPlain = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kReadOnly = 1u << 2,
    kAlignRight = 1u << 3,
    kAlignCentre = 1u << 4,
    kWordWrap = 1u << 5,
    kBordered = 1u << 6,  // a frame with a single-line border
};

// What a change of a control that edits a setting does.
enum class OnChange {
    Nothing,   // shown only: its value is set elsewhere (the font size by the font dialog)
    SaveOnly,  // enables Save; the setting changes with Save
    Own,       // its own procedure, which acts at once and enables Save
};

enum BindingFlags : unsigned {
    kCopiedWhileEnabled = 1u << 0,  // Save takes the value only while the control is enabled
    kReleaseIsAClick = 1u << 1,     // letting go of the slider is a change of its own
};

// The setting a control edits: a text of the settings record, the line of the
// preferences' value loader that shows it (its errors are reported on that line),
// and what a change does.
struct SettingBinding {
    std::string* setting = nullptr;
    int loadLine = 0;
    OnChange onChange = OnChange::Nothing;
    unsigned flags = 0;
};

// A balloon of the preferences window: whether the balloon setting (not the tooltip
// setting) lets it show, its title and its text.
struct BalloonText {
    bool gatedByBalloonSetting;
    std::string_view title;
    std::string_view text;
};

// What a mouse move over a watched control does.
enum class MoveAction {
    None,
    Balloon,
    BalloonAndShowCover,  // and shows the About text's scroll-bar cover
    HideCover,            // hides that cover
    ButtonTextColour,     // the source-code label in the button text colour
    HighlightColour,      // the source-code label in the highlight colour
};

// The mouse over a control: watched or not, whether a right press shows the window's
// menu, what a move does, and whether the control keeps the move (a frame answers a
// move itself, so that the frames around it do not; a control also lets its own
// handling, selecting text say, have the move).
struct FrameMouse {
    bool watched = false;
    bool menuOnRightPress = false;
    MoveAction move = MoveAction::None;
    bool keepsTheMove = true;
    std::string_view cover = {};  // the control a move shows or hides
};

struct ListItem {
    std::string_view text;
    std::optional<int> data;
};

// A drop-down list's items in list order. A list built by inserting every item at
// the top holds them in the reverse of the order given.
struct ListItems {
    std::span<const ListItem> items;
    bool insertAtTop = false;
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int tickFrequency = 0;
};

// A control enabled only while a list shows one of its items. While it is disabled a
// text box shows `textWhileOff` in place of its setting (when given) and a list shows
// its first item (when `firstItemWhileOff`).
struct Dependence {
    std::string_view list;
    int enabledAt = 0;
    std::string_view textWhileOff = {};
    bool firstItemWhileOff = false;
};

// A control of the row below the pages: which tabs show it, and where the window puts
// it across (buttons on the right run leftwards from the pages' right edge, the last
// row outermost).
enum class RowShown { Always, OffAbout, OnAbout };
enum class RowSide { Designed, Left, Right };
struct ButtonRowPlace {
    bool member = false;
    RowShown shown = RowShown::Always;
    RowSide side = RowSide::Designed;
};

// One control of the preferences window as designed. Array elements are named with
// their index: "lblGaugeSize(0)". `container` is "" for the window itself.
struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    std::string_view container;
    std::string_view caption;
    TwipsRect rect;
    unsigned style = kPlain;
    std::string_view labelledBy = {};  // the label that names a control without a caption
    SettingBinding binding = {};       // none for a control that edits no setting
    std::string_view tooltip = {};     // its hover text while tooltips are on
    const BalloonText* balloon = nullptr;
    FrameMouse mouse = {};
    ListItems list = {};
    SliderRange range = {};
    Dependence dependence = {};
    ButtonRowPlace buttonRow = {};

    constexpr ControlDesign tip(std::string_view text) const {
        ControlDesign control = *this;
        control.tooltip = text;
        return control;
    }
    constexpr ControlDesign withBalloon(const BalloonText& text) const {
        ControlDesign control = *this;
        control.balloon = &text;
        return control;
    }
    constexpr ControlDesign onMouse(bool menuOnRightPress, MoveAction move,
                                    bool keepsTheMove = true) const {
        ControlDesign control = *this;
        control.mouse = {true, menuOnRightPress, move, keepsTheMove, control.mouse.cover};
        return control;
    }
    constexpr ControlDesign covering(std::string_view cover) const {
        ControlDesign control = *this;
        control.mouse.cover = cover;
        return control;
    }
    constexpr ControlDesign listOf(std::span<const ListItem> items, bool insertAtTop = false) const {
        ControlDesign control = *this;
        control.list = {items, insertAtTop};
        return control;
    }
    constexpr ControlDesign ranging(int minimum, int maximum, int value, int tickFrequency) const {
        ControlDesign control = *this;
        control.range = {minimum, maximum, value, tickFrequency};
        return control;
    }
    constexpr ControlDesign follows(Dependence rule) const {
        ControlDesign control = *this;
        control.dependence = rule;
        return control;
    }
    constexpr ControlDesign inButtonRow(RowShown shown, RowSide side = RowSide::Designed) const {
        ControlDesign control = *this;
        control.buttonRow = {true, shown, side};
        return control;
    }
};

// One tab: its key in the settings, its picture button and its page.
struct TabDesign {
    std::string_view key;
    std::string_view caption;
    std::string_view buttonFrame;
    std::string_view captionLabel;
    std::string_view normalPicture;
    std::string_view clickedPicture;
    std::string_view pageFrame;
    std::string_view pageCaption;
    std::string_view innerFrame;  // "" for the About page
    std::string_view pictureStem;
    int left;
    int width;
    int pageHeight;
    std::string_view tooltip;  // of its picture and caption
};

// The tabs in screen order, left to right.
std::span<const TabDesign> prefsTabs();
// Every control, containers before what they contain, in the window's control order.
std::span<const ControlDesign> prefsControls();
// The controls of the row below the pages, in the window's control order.
std::vector<const ControlDesign*> buttonRowControls();

const TabDesign* tabByKey(std::string_view key);
// The controls that edit a setting, in the window's control order.
std::vector<const ControlDesign*> boundControls();

const ControlDesign* controlDesign(std::string_view name);

// Fixed geometry of the window, in twips.
inline constexpr int kPageTop = 1150;
inline constexpr int kPageLeft = 240;
inline constexpr int kTabButtonTop = -15;
inline constexpr int kTabButtonHeight = 1140;
inline constexpr int kCommandButtonWidth = 1320;
inline constexpr int kCommandButtonHeight = 360;
inline constexpr int kScrollbarCoverWidth = 420;
inline constexpr int kDesignedWidth = 9090;
inline constexpr int kDesignedHeight = 11055;

}  // namespace orvo
