#pragma once

#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "common/RuntimeError.h"
#include "prefs/PrefsDesign.h"

namespace orvo {

// The controls of the preferences window, built from the design table: each a
// standard Qt control carrying its designed name as its object name, placed in twips
// on its container and converted to pixels in one place.
class PrefsControls {
  public:
    PrefsControls(QWidget& form, double twipsPerPixel);

    QWidget* find(std::string_view name) const;
    // The control of that name; raises error 424 when there is none.
    QWidget& control(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const {
        T* typed = qobject_cast<T*>(&control(name));
        if (!typed) raiseError(kErrTypeMismatch);
        return *typed;
    }

    // Every control in the window's control order.
    const std::vector<QWidget*>& all() const { return widgets_; }
    ControlKind kind(const QWidget& control) const;
    std::string name(const QWidget& control) const;

    // Position and size in twips within the control's container.
    TwipsRect rect(const QWidget& control) const;
    void setRect(QWidget& control, const TwipsRect& rect);
    void setLeft(QWidget& control, int left);
    void setTop(QWidget& control, int top);
    void setWidth(QWidget& control, int width);
    void setHeight(QWidget& control, int height);

    // A new caption for a control that shows one (a check box, a button, a label or a
    // captioned frame), and the name a screen reader gives it and the controls it labels.
    void setCaption(QWidget& control, const std::string& caption);

    double twipsPerPixel() const { return twipsPerPixel_; }
    int pixels(double twips) const;

  private:
    struct Entry {
        const ControlDesign* design;
        TwipsRect rect;
    };
    QWidget* create(const ControlDesign& design, QWidget& container);
    std::size_t indexOf(const QWidget& control) const;
    void apply(std::size_t index);

    QWidget& form_;
    double twipsPerPixel_;
    std::vector<QWidget*> widgets_;
    std::vector<Entry> entries_;
};

// A caption as a label shows it: "&&" is one "&", a single "&" marks no character.
std::string labelCaption(std::string_view caption);

}  // namespace orvo
