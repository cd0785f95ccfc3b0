#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "prefs/PrefsDesign.h"

namespace orvo {

class PrefsControls;
class Procedure;

// The values of the controls that edit a setting, by their rows: the lists' items,
// every setting shown in its control, the controls' values copied back into the
// settings, and the controls that a list enables.
class PrefsBoundValues {
  public:
    explicit PrefsBoundValues(PrefsControls& controls) : controls_(controls) {}

    // Every drop-down list holds its items, with none selected.
    void fillLists(Procedure& procedure);
    // Every setting in its control, a loader line at a time; `ownLine` shows what
    // the line has beyond its rows, before them.
    void showSettings(Procedure& procedure, const std::function<void(int line)>& ownLine);
    // Every control's value into its setting (a box copied only while enabled is
    // skipped while disabled).
    void copyToSettings() const;
    // The controls that follow `list`, enabled or disabled by its selected item; a
    // list with nothing selected changes nothing.
    void applyDependences(std::string_view list);

  private:
    void showSetting(const ControlDesign& design);
    std::string settingText(const ControlDesign& design) const;

    PrefsControls& controls_;
};

}  // namespace orvo
