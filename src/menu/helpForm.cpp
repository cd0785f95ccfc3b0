/*
 * Shows the one-page help as a frameless picture window and hides it on a click. helpForm owns the
 * HelpPicture window and works in twips, converting through the screen's twips-per-pixel values.
 * The single helpForm lives in a static slot: helpFormInstance creates it on first use, and
 * unloadHelpForm hands it to deleteWhenIdle, after which the next use builds a fresh one. A click
 * on the picture calls picHelp_Click, which hides the form and plays a sound.
 */
#include "menu/helpForm.h"

#include <QMouseEvent>
#include <QPainter>
#include <memory>

#include "common/Procedure.h"
#include "menu/Sounds.h"
#include "platform/Platform.h"
#include "runtime/DeferredDelete.h"
#include "runtime/X11Connection.h"
#include "settings/Globals.h"

namespace orvo {

namespace {

constexpr Unit kUnit{UnitKind::Form, "helpForm"};

std::unique_ptr<helpForm>& loadedHelpForm() {
    static std::unique_ptr<helpForm> form;
    return form;
}

double twipsX() {
    // Until the global holds a positive value, 15 twips per pixel is assumed, so the conversions
    // below never divide by zero.
    return gblScreenTwipsPerPixelX > 0 ? gblScreenTwipsPerPixelX : 15;
}
double twipsY() {
    return gblScreenTwipsPerPixelY > 0 ? gblScreenTwipsPerPixelY : 15;
}

}  // namespace

// A picture on top of the desktop, closed by a click. Where it can, it is a window no
// window manager manages: none draws a frame around it or places it elsewhere.
HelpPicture::HelpPicture()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                           (unmanagedWindowsKeepTheirPlace() ? Qt::X11BypassWindowManagerHint
                                                             : Qt::WindowFlags())) {
    setWindowTitle("Orvo One-Page Help");
    setFixedSize(helpForm::kPictureWidth, helpForm::kPictureHeight);
    // With a translucent background, the transparent parts of the picture show what lies beneath.
    setAttribute(Qt::WA_TranslucentBackground);
    const std::string file =
        platform::resolvePath(platform::programFolder() + "\\Resources\\images\\help.png");
    picture_.load(QString::fromStdString(file));
    setCursor(Qt::PointingHandCursor);
}

void HelpPicture::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture that failed to load leaves a plain panel with the title, so the window is never
    // blank.
    if (picture_.isNull()) {
        painter.fillRect(rect(), QColor(245, 245, 240));
        painter.drawText(rect(), Qt::AlignCenter, "Orvo One-Page Help");
        return;
    }
    // The picture is scaled to the window's fixed size.
    painter.drawPixmap(rect(), picture_);
}

void HelpPicture::mousePressEvent(QMouseEvent* event) {
    leftPressed_ = event->button() == Qt::LeftButton;
}

// A click is a left press and release on the picture.
void HelpPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = leftPressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Any left release ends the press, so a later release without a new press is not a click;
    // pressing, moving off the picture and releasing cancels it.
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    if (click) picHelp_Click();
}

// The helpForm owns this window and deletes it with itself. The methods below do nothing, or
// report zero, when there is no window.
helpForm::helpForm() : window_(new HelpPicture) {}

helpForm::~helpForm() {
    delete window_;
}

void helpForm::Show() {
    if (!window_) return;
    window_->show();
    window_->raise();
}

void helpForm::Hide() {
    if (window_) window_->hide();
}

QWidget* helpForm::window() const {
    return window_;
}

bool helpForm::Visible() const {
    return window_ && window_->isVisible();
}

int helpForm::WindowState() const {
    // 1 means minimized; any other state, or no window, reads as 0.
    return window_ && window_->isMinimized() ? 1 : 0;
}

void helpForm::setWindowState(int state) {
    if (!window_) return;
    if (state == 1)
        window_->showMinimized();
    else
        window_->showNormal();
}

double helpForm::widthTwips() const {
    return (window_ ? window_->width() : 0) * twipsX();
}

double helpForm::heightTwips() const {
    return (window_ ? window_->height() : 0) * twipsY();
}

void helpForm::setLeftTwips(double left) {
    // Converts twips to pixels, truncating: 3,000 twips at 15 per pixel puts the left edge at
    // pixel 200, and the top stays where it is.
    if (window_) window_->move(static_cast<int>(left / twipsX()), window_->y());
}

void helpForm::setTopTwips(double top) {
    if (window_) window_->move(window_->x(), static_cast<int>(top / twipsY()));
}

helpForm& helpFormInstance() {
    if (!loadedHelpForm()) loadedHelpForm() = std::make_unique<helpForm>();
    return *loadedHelpForm();
}

bool helpFormLoaded() {
    return loadedHelpForm() != nullptr;
}

void unloadHelpForm() {
    deleteWhenIdle(std::move(loadedHelpForm()));
}

void picHelp_Click() {
    Procedure{"picHelp_Click", kUnit}.run([] {
        // Checked first so that a click does not create a help form merely to hide it.
        if (helpFormLoaded()) helpFormInstance().Hide();
        playSound("ting.wav");
    });
}

}  // namespace orvo
