#include "prefs/Tooltips.h"

#include "app/Globals.h"
#include "common/NumberText.h"
#include "common/Procedure.h"
#include "settings/SettingsRecord.h"
#include "widget/cwPlanet.h"

namespace orvo {

void setMainTooltips() {
    Procedure{"setMainTooltips", kModTooltips}.run([] {
        planetWidget().Widget().ToolTip =
            gblEnableTooltips == "1" ? "Use CTRL+mouse scrollwheel up/down to resize." : "";
        ChangeToolTipWidgetDefaultSettings(sharedToolTipWidget());
    });
}

void ChangeToolTipWidgetDefaultSettings(ToolTipWidget& widget) {
    Procedure{"ChangeToolTipWidgetDefaultSettings", kModTooltips}.run([&] {
        widget.FontName = gblPrefsFont;
        widget.FontSize = static_cast<float>(val(gblPrefsFontSize));
    });
}

}  // namespace orvo
