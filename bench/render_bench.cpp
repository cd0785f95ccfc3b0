// Figures for the widget's drawing and reload costs, on Qt's offscreen platform:
//   paint at a steady zoom, paint after a zoom change (which rescales the picture
//   once), and the memory a run of reloads leaves behind.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "OffscreenBench.h"
#include "app/Lifecycle.h"
#include "app/modMain.h"
#include "common/Process.h"
#include "platform/Platform.h"
#include "settings/Globals.h"
#include "widget/WidgetGlobals.h"
#include "widget/cfMain.h"
#include "widget/cwPlanet.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// Times repaints of the whole window, or of the planet's own rectangle (what the
// widget asks for when only the planet changes).
std::vector<double> timePaints(int count, const std::function<void(int)>& before,
                               bool planetOnly = false) {
    std::vector<double> times;
    QWidget* window = orvo::gblWidgetHost->planetForm->window();
    for (int i = 0; i < count; ++i) {
        before(i);
        const orvo::PixelRect r = orvo::planetScreenRect(orvo::gblPlanetWidget->Zoom());
        const auto start = Clock::now();
        if (planetOnly)
            window->repaint(r.left, r.top, r.width, r.height);
        else
            window->repaint();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

// A plain copy of the bytes the planet covers at `zoom`, the least a repaint can cost.
double copyMilliseconds(double zoom) {
    const auto side = static_cast<std::size_t>(orvo::cwPlanet::kPictureSize * zoom);
    std::vector<std::uint32_t> from(side * side, 0x80402010u), to(side * side);
    std::vector<double> times;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), to.size() * sizeof(std::uint32_t));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        from[i % from.size()] = to[(i * 7) % to.size()];  // keep the copy from being elided
    }
    return median(times);
}

}  // namespace

int main(int argc, char** argv) {
    orvo::bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    orvo::bench::useBuiltProgram();

    orvo::bench::inEventLoop([] { orvo::main_routine(); });
    orvo::cwPlanet& planet = *orvo::gblPlanetWidget;

    for (const double zoom : {0.25, 1.2}) {
        planet.setZoom(zoom);
        const auto steady = timePaints(200, [](int) {});
        const auto planetOnly = timePaints(
            200, [](int) {}, true);
        const auto changing =
            timePaints(200, [&](int i) { planet.setZoom(i % 2 ? zoom : zoom - 0.02); });
        const double copy = copyMilliseconds(zoom);
        std::printf(
            "zoom %.2f: paint %.3f ms median, of the planet's rectangle %.3f ms (%.1fx a copy "
            "of its area, %.3f ms), paint after a zoom change %.3f ms median (ratio %.1f)\n",
            zoom, median(steady), median(planetOnly), median(planetOnly) / copy, copy,
            median(changing), median(changing) / median(steady));
    }

    // The first reloads raise the allocator's threshold for giving large blocks back
    // to the system (glibc's dynamic mmap threshold), a step of a few megabytes that
    // does not grow after; the figure is taken after them.
    for (int i = 0; i < 20; ++i) orvo::bench::inEventLoop([] { orvo::reloadWidget(); });
    const long before = residentKilobytes();
    const auto start = Clock::now();
    const int reloads = argc > 1 ? std::atoi(argv[1]) : 100;
    for (int i = 0; i < reloads; ++i) orvo::bench::inEventLoop([] { orvo::reloadWidget(); });
    const double perReload =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / reloads;
    const long after = residentKilobytes();
    std::printf(
        "%d reloads: %.1f ms each, resident memory %ld kB before, %ld kB after "
        "(%+ld kB)\n",
        reloads, perReload, before, after, after - before);
    orvo::bench::inEventLoop([] { orvo::unloadAllForms(false); });
    return 0;
}
