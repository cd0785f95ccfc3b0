#pragma once

#include <memory>
#include <string>

#include "runtime/Displays.h"
#include "runtime/ImageList.h"

namespace orvo {

class WidgetForm;

// Creates widget windows and runs their message loop, entered once per process.
class WidgetForms {
  public:
    // A frameless per-pixel-alpha window with a fixed client size.
    std::unique_ptr<WidgetForm> Create(int style, const std::string& caption, bool flag,
                                       int clientWidth, int clientHeight, bool flag2);
    bool IsRunning() const;
    // Runs the message loop until the program quits.
    void EnterMessageLoop(bool flag1, bool flag2);

  private:
    bool running_ = false;
};

// The library's Cairo object: the image registry and the widget forms.
class CairoObject {
  public:
    ::orvo::ImageList& ImageList() { return images_; }
    ::orvo::WidgetForms& WidgetForms() { return forms_; }

  private:
    ::orvo::ImageList images_;
    ::orvo::WidgetForms forms_;
};

// The library's constructor object.
class cConstructor {
  public:
    CairoObject& Cairo() { return cairo_; }
    ::orvo::Displays Displays() const { return {}; }

  private:
    CairoObject cairo_;
};

// The library's root objects, created once per process on first use. Without a
// running GUI application they cannot be created: error 429 is reported and the
// accessor gives nullptr.
cConstructor* New_c();
CairoObject* Cairo();

// Registers the pictures "about" and "planet" from the program folder.
void addImagesToImageList();

}  // namespace orvo
