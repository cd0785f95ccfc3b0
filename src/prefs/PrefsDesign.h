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
};

struct ListItem {
    std::string_view text;
    std::optional<int> data;
};

// A drop-down list's items in list order. A list built by inserting every item at
// the top holds them in the reverse of the order given here.
struct ListDesign {
    std::string_view name;
    std::span<const ListItem> items;
    bool insertAtTop = false;
};

struct SliderDesign {
    std::string_view name;
    int minimum;
    int maximum;
    int value;
    int tickFrequency;
};

// The tabs in screen order, left to right.
std::span<const TabDesign> prefsTabs();
// Every control, containers before what they contain, in the window's control order.
std::span<const ControlDesign> prefsControls();
// The drop-down lists in the order they are filled.
std::span<const ListDesign> prefsLists();
std::span<const SliderDesign> prefsSliders();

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
