/*
 * Shows a message request as a modal QMessageBox. Each icon kind maps to a Qt icon, and the
 * buttons are either Yes and No or a single OK.
 */
#include "runtime/QtMessageBox.h"

#include <QMessageBox>

namespace orvo {

MsgResult QtMessageBox::show(const MessageRequest& request) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setText(QString::fromStdString(request.text));
    // A message names files and errors: its text can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    switch (request.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    // Any button set other than YesNo falls through to a lone OK button.
    if (request.buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Yes is the default button. Any other way of closing the box, including No or Escape,
        // returns No.
        return box.exec() == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    // What closed the box does not matter; the result is always Ok.
    box.exec();
    return MsgResult::Ok;
}

}  // namespace orvo
