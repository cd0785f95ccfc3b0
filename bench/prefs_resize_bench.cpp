// Figures for corner resizing of the preferences window, on Qt's offscreen platform:
// the cost of one step of a corner drag (rescaling every control, and reading the
// tab pictures when the size band changes), against the 16 ms of one frame at 60 Hz.
#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "OffscreenBench.h"
#include "app/Lifecycle.h"
#include "app/modMain.h"
#include "common/Process.h"
#include "platform/Platform.h"
#include "prefs/PrefsForm.h"
#include "prefs/planetPrefs.h"
#include "settings/Globals.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
    orvo::bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    orvo::bench::useBuiltProgram();
    orvo::bench::inEventLoop([] { orvo::main_routine(); });  // a first start opens the window

    orvo::planetPrefs& form = orvo::prefsForm();
    form.picButtonMouseUpEvent(*orvo::tabByKey("about"));
    form.checkBox("chkEnableResizing").setChecked(true);
    const QSize start = form.size();

    // A drag down to twice the height and back, two pixels a step.
    std::vector<double> steps, bandChanges;
    for (int pass = 0; pass < 3; ++pass) {
        for (int dy = 0; dy <= start.height(); dy += 2) {
            const int height = pass == 1 ? start.height() * 2 - dy : start.height() + dy;
            const int bandBefore = form.tabIconResolution;
            const auto begin = Clock::now();
            form.resize(form.width(), height);
            QCoreApplication::processEvents();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            (form.tabIconResolution != bandBefore ? bandChanges : steps).push_back(ms);
        }
    }
    std::sort(steps.begin(), steps.end());
    std::sort(bandChanges.begin(), bandChanges.end());
    const auto at = [](const std::vector<double>& v, double q) {
        return v.empty() ? 0.0
                         : v[std::min(v.size() - 1,
                                      static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    std::printf(
        "corner drag step: %.2f ms median, %.2f ms 99th percentile, %.2f ms worst (%zu steps)\n",
        at(steps, 0.5), at(steps, 0.99), steps.empty() ? 0.0 : steps.back(), steps.size());
    std::printf("step that changes the picture size: %.2f ms median, %.2f ms worst (%zu steps)\n",
                at(bandChanges, 0.5), bandChanges.empty() ? 0.0 : bandChanges.back(),
                bandChanges.size());
    orvo::bench::inEventLoop([] { orvo::unloadAllForms(false); });
    return 0;
}
