#include "prefs/PrefsShade.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

#include "common/Procedure.h"
#include "prefs/ControlValues.h"
#include "prefs/PrefsControls.h"

namespace orvo {

namespace {

const QColor kFieldColour(Qt::white);

void setBackground(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

}  // namespace

void PrefsShade::paint(const QColor& colour, Procedure& procedure) {
    procedure.step([&] {
        setBackground(window_, QPalette::Window, colour);
        window_.setAutoFillBackground(true);
    });
    for (QWidget* control : controls_.all())
        procedure.step([&] { paintControl(*control, colour); });
}

void PrefsShade::paintControl(QWidget& control, const QColor& colour) {
    switch (controls_.kind(control)) {
        case ControlKind::CommandButton: {
            setBackground(control, QPalette::Button, colour);
            // Button text stays dark on either shade, whatever the desktop's scheme, and
            // grey on a disabled button.
            QPalette palette = control.palette();
            setTextColour(palette, QPalette::ButtonText, Qt::black);
            control.setPalette(palette);
            break;
        }
        case ControlKind::CheckBox:
            setBackground(control, control.backgroundRole(), colour);
            setBackground(control, QPalette::Base, kFieldColour);  // the box of the tick
            break;
        case ControlKind::Label:
            // Drawn over their frame, which has the same colour: they are not filled, so
            // a frame's own shading shows through them evenly.
            setBackground(control, control.backgroundRole(), colour);
            break;
        case ControlKind::Frame:
            setBackground(control, QPalette::Window, colour);
            control.setAutoFillBackground(true);
            break;
        case ControlKind::TextBox:
            setBackground(control, QPalette::Base, kFieldColour);
            break;
        case ControlKind::MultiLineText:
            // A text to read, not a field to type in: it lies on the page's shade.
            setBackground(control, QPalette::Base, colour);
            break;
        case ControlKind::Slider:
            setBackground(control, QPalette::Window, colour);
            setBackground(control, QPalette::Button, colour);  // the handle
            control.setAutoFillBackground(true);
            break;
        case ControlKind::ComboBox: {
            // A closed list is drawn as a button; its open list is a field.
            setBackground(control, QPalette::Button, colour);
            QAbstractItemView& list = *static_cast<QComboBox&>(control).view();
            setBackground(list, QPalette::Base, kFieldColour);
            setBackground(list, QPalette::Text, control.palette().color(QPalette::Text));
            break;
        }
        default:
            break;
    }
}

}  // namespace orvo
