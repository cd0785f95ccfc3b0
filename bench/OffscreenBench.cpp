#include "OffscreenBench.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "common/Process.h"
#include "platform/Platform.h"

namespace orvo::bench {

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns at every window mask and raise; the figures are what
// a benchmark is for.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    if (standardHandler) standardHandler(type, context, text);
}

}  // namespace

void useOffscreenPlatform() {
    standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char home[] = "/tmp/orvo-bench-XXXXXX";
    ::setenv("HOME", ::mkdtemp(home), 1);
    ::unsetenv("XDG_CONFIG_HOME");
}

void useBuiltProgram() {
    platform::setProgramFolder(ORVO_BENCH_PROGRAM_DIR);
    setEndProcessHandler([] {});
}

void inEventLoop(const std::function<void()>& action) {
    QTimer::singleShot(0, [&] {
        action();
        QCoreApplication::exit(0);  // quit() would close every window
    });
    QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace orvo::bench
