/*
 * Installs itself as a native event filter only when an X11 connection exists, and removes itself
 * on destruction. On each window-stack change it checks whether another desktop window lies above
 * the visible watched window, and if so asks for a raise within its layer. The filter never
 * consumes an event.
 */
#include "runtime/DesktopLayerWatch.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "platform/Platform.h"
#include "runtime/X11Connection.h"

namespace orvo {

namespace {
// A window manager that will not restack the window is not asked again and again.
constexpr int kMaxUnansweredRequests = 3;
}  // namespace

DesktopLayerWatch::DesktopLayerWatch(QWidget& window)
    : window_(window), connection_(x11Connection()) {
    if (connection_) QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopLayerWatch::~DesktopLayerWatch() {
    if (connection_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DesktopLayerWatch::nativeEventFilter(const QByteArray& /*eventType*/, void* message,
                                          qintptr* /*result*/) {
    if (!platform::isWindowStackChange(connection_, message)) return false;
    const QWindow* handle = window_.windowHandle();
    if (!handle || !window_.isVisible()) return false;
    if (!platform::desktopWindowAbove(connection_, handle->winId())) {
        unansweredRequests_ = 0;
        return false;
    }
    // After three raises in a row that leave a desktop window still above, further changes are
    // ignored until one arrives with nothing above, which resets the count.
    if (unansweredRequests_ >= kMaxUnansweredRequests) return false;
    ++unansweredRequests_;
    platform::raiseWithinLayer(connection_, handle->winId());
    return false;
}

}  // namespace orvo
