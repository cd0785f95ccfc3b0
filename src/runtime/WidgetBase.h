#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <string>

namespace orvo {

class DrawingContext;
class WidgetForm;

// Mouse-button mask of mouse events: 1 left, 2 right, 4 middle.
// Modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
// Mouse-key mask of wheel events, as Windows reports it: 1 left, 2 right, 4 Shift,
// 8 Ctrl, 16 middle.
inline constexpr int kMouseKeyCtrl = 8;

// The events a widget class handles from its widget base.
class WidgetEvents {
  public:
    virtual ~WidgetEvents() = default;
    virtual void W_Paint(DrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                         double dy_Aligned) = 0;
    virtual void W_MouseDown(int /*Button*/, int /*Shift*/, double /*x*/, double /*y*/) {}
    virtual void W_MouseWheel(int /*MouseKeys*/, int /*Rotation*/, int /*LineOffset*/,
                              double /*xAbs*/, double /*yAbs*/) {}
};

// A widget's base object: its place in a form, its repaint requests, tooltip and
// font. The widget class (cwPlanet, cwAbout) owns it and receives its events.
class WidgetBase {
  public:
    explicit WidgetBase(WidgetEvents& events) : events_(events) {}

    // Asks for a repaint; the next paint draws the current state.
    void Refresh();

    // The part of the widget that its drawing covers, in widget coordinates. Repaints
    // are limited to it and, where the form follows its widgets' shape, only it takes
    // the mouse. Empty: the whole widget.
    void setContentRegion(const QRegion& region);
    QRegion contentRegion() const;
    bool hasContentRegion() const { return !content_.isEmpty(); }
    // A widget that is there but hidden lets the mouse through all of its region.
    void setTakesMouse(bool takes);
    bool takesMouse() const { return takesMouse_; }

    std::string ToolTip;
    std::string FontName = "Arial";
    double FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;
    unsigned ForeColor = 0;
    unsigned BackColor = 0;
    bool ImplicitTransparency = false;  // the flag set at construction

    // Applies the font settings to a drawing context.
    void SelectFontSettingsInto(DrawingContext& CC) const;

    WidgetEvents& events() { return events_; }

    // Placement inside its form, set by the form's widget collection.
    void attach(WidgetForm* form, const QRect& geometry);
    void detach() { form_ = nullptr; }
    const QRect& geometry() const { return geometry_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

  private:
    WidgetEvents& events_;
    WidgetForm* form_ = nullptr;
    QRect geometry_;
    QRegion content_;
    QRect lastPainted_;
    bool visible_ = true;
    bool takesMouse_ = true;
    friend class WidgetForm;
    friend class FormWindow;
};

// What a widget form's collection holds: a user object with its widget base.
class WidgetUser : public WidgetEvents {
  public:
    virtual WidgetBase& Widget() = 0;
};

// The shared hover text of all widgets; its font follows the preferences font.
struct ToolTipWidget {
    std::string FontName = "Arial";
    double FontSize = 9;
};
ToolTipWidget& sharedToolTipWidget();

}  // namespace orvo
