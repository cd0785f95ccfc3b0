/*
 * Gets the X server connection through Qt's native interface, and from it whether unmanaged
 * windows keep their stack level.
 */
#include "runtime/X11Connection.h"

#include <QGuiApplication>

#include "platform/Platform.h"

namespace orvo {

void* x11Connection() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
#endif
    return nullptr;
}

bool unmanagedWindowsKeepTheirPlace() {
    void* connection = x11Connection();
    return connection && !platform::windowManagerComposites(connection);
}

}  // namespace orvo
