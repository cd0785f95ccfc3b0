#include "runtime/X11Connection.h"

#include <QGuiApplication>

namespace orvo {

void* x11Connection() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
#endif
    return nullptr;
}

}  // namespace orvo
