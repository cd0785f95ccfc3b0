#pragma once

#include <QCoreApplication>
#include <QObject>
#include <memory>

namespace orvo {

// Destroys an object once the event being handled has returned, since that event's
// handler may belong to it (a menu command that reloads the widget, say).
template <class T>
void deleteWhenIdle(std::unique_ptr<T> object) {
    if (!object) return;
    struct Holder : QObject {
        std::unique_ptr<T> held;
    };
    if (!QCoreApplication::instance()) return;  // nothing runs any more: let it go with the process
    auto* holder = new Holder;
    holder->held = std::move(object);
    holder->deleteLater();
}

}  // namespace orvo
