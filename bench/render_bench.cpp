// Figures for the widget's drawing and reload costs, on Qt's offscreen platform:
//   paint at a steady zoom, paint after a zoom change (which rescales the picture
//   once), and the memory a run of reloads leaves behind.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/Lifecycle.h"
#include "app/modMain.h"
#include "common/Process.h"
#include "platform/Platform.h"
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

void inEventLoop(const std::function<void()>& action) {
    QTimer::singleShot(0, [&] {
        action();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<double> timePaints(int count, const std::function<void(int)>& before) {
    std::vector<double> times;
    QWidget* window = orvo::gblWidgetHost->planetForm->window();
    for (int i = 0; i < count; ++i) {
        before(i);
        const auto start = Clock::now();
        window->repaint();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

}  // namespace

// The offscreen platform warns at every window mask and raise; the figures are what
// this program is for.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (standardHandler) standardHandler(type, context, text);
}

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char home[] = "/tmp/orvo-bench-XXXXXX";
    ::setenv("HOME", ::mkdtemp(home), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    QApplication application(argc, argv);
    orvo::platform::setProgramFolder(ORVO_BENCH_PROGRAM_DIR);
    orvo::setEndProcessHandler([] {});

    inEventLoop([] { orvo::main_routine(); });
    orvo::cwPlanet& planet = *orvo::gblPlanetWidget;

    for (const double zoom : {0.25, 1.2}) {
        planet.setZoom(zoom);
        const auto steady = timePaints(200, [](int) {});
        const auto changing =
            timePaints(200, [&](int i) { planet.setZoom(i % 2 ? zoom : zoom - 0.02); });
        std::printf(
            "zoom %.2f: paint %.3f ms median, paint after a zoom change %.3f ms median "
            "(ratio %.1f)\n",
            zoom, median(steady), median(changing), median(changing) / median(steady));
    }

    inEventLoop([] { orvo::reloadWidget(); });
    const long before = residentKilobytes();
    const auto start = Clock::now();
    const int reloads = argc > 1 ? std::atoi(argv[1]) : 100;
    for (int i = 0; i < reloads; ++i) inEventLoop([] { orvo::reloadWidget(); });
    const double perReload =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / reloads;
    const long after = residentKilobytes();
    std::printf(
        "%d reloads: %.1f ms each, resident memory %ld kB before, %ld kB after "
        "(%+ld kB)\n",
        reloads, perReload, before, after, after - before);
    inEventLoop([] { orvo::unloadAllForms(false); });
    return 0;
}
