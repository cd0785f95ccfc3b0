/*
 * Lists the screens with the primary one first and turns one of them, chosen by a 1-based index,
 * into a Display with Qt's work area, full size and logical DPI. Each call asks Qt for the screens
 * afresh.
 */
#include "runtime/Displays.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/RuntimeError.h"

namespace orvo {

namespace {

QList<QScreen*> orderedScreens() {
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // removeAll and then prepend move the primary to the front: screens [A, P, B] become [P,
        // A, B], so Item(1) is the primary whenever Qt reports one.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    return screens;
}

}  // namespace

int Displays::Count() const {
    return static_cast<int>(orderedScreens().size());
}

Display Displays::Item(int index) const {
    const QList<QScreen*> screens = orderedScreens();
    // For two screens, 1 and 2 are valid, while 0 or 3 raise kErrSubscriptOutOfRange.
    if (index < 1 || index > screens.size()) raiseError(kErrSubscriptOutOfRange);
    const QScreen* screen = screens[index - 1];
    Display display;
    const QRect work = screen->availableGeometry();
    display.WorkLeft = work.left();
    display.WorkTop = work.top();
    display.WorkWidth = work.width();
    display.WorkHeight = work.height();
    display.Width = screen->geometry().width();
    display.Height = screen->geometry().height();
    display.DpiX = screen->logicalDotsPerInchX();
    display.DpiY = screen->logicalDotsPerInchY();
    return display;
}

}  // namespace orvo
