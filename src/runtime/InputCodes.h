#pragma once

#include <Qt>

namespace orvo {

// Mouse-button mask: 1 left, 2 right, 4 middle.
int buttonMask(Qt::MouseButtons buttons);
// Modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
int shiftMask(Qt::KeyboardModifiers modifiers);
// Wheel mouse-key mask: 1 left, 2 right, 4 Shift, 8 Ctrl, 16 middle.
int mouseKeyMask(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The Windows virtual-key code of a key (16 Shift, 116 F5, 65 'A'); 0 when none.
int virtualKeyCode(int qtKey);

}  // namespace orvo
