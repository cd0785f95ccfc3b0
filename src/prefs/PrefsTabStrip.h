#pragma once

#include <QObject>
#include <functional>

#include "prefs/PrefsDesign.h"

namespace orvo {

class PrefsControls;

// The strip of tab buttons above the pages. A press anywhere on a tab's button (its
// picture, its frame or its caption) shows the pressed picture; the release selects
// the tab wherever it happens, and a picture that had the keyboard focus keeps it.
// Space and Enter on a focused picture press and release it like the left button.
class PrefsTabStrip : public QObject {
  public:
    using Select = std::function<void(const TabDesign&)>;

    PrefsTabStrip(PrefsControls& controls, Select select);
    ~PrefsTabStrip() override;

    // The tab pressed and not released yet, or nullptr.
    const TabDesign* pressedTab() const { return pressedTab_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tabPicture_MouseDown(const TabDesign& tab);
    void tabPicture_MouseUp(const TabDesign& tab);
    void endPress();

    PrefsControls& controls_;
    Select select_;
    const TabDesign* pressedTab_ = nullptr;
    bool pressHadFocus_ = false;
};

}  // namespace orvo
