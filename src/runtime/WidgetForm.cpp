#include "runtime/WidgetForm.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <algorithm>

#include "common/NumberText.h"
#include "platform/Platform.h"
#include "runtime/FormWindow.h"
#include "runtime/X11Connection.h"

namespace orvo {

namespace {

// How long work waiting for the first frame waits at most.
constexpr int kFirstFrameWaitMs = 1000;

// Keeps widget objects alive until the event being handled has returned, since the
// handler may belong to one of them.
class DeferredWidgets : public QObject {
  public:
    explicit DeferredWidgets(std::vector<std::unique_ptr<WidgetUser>> users)
        : users_(std::move(users)) {}

  private:
    std::vector<std::unique_ptr<WidgetUser>> users_;
};

}  // namespace

WidgetForm::WidgetForm(const std::string& caption, int clientWidth, int clientHeight,
                       ImageList& images)
    : caption_(caption), clientSize_(clientWidth, clientHeight), images_(images) {
    window_ = new FormWindow(*this, Qt::Tool);
    window_->setWindowTitle(QString::fromStdString(caption));
    window_->setFixedSize(clientSize_);
    x11_ = x11Connection() != nullptr;
    wmComposites_ = x11_ && !unmanagedWindowsKeepTheirPlace();
    keeper_ = std::make_unique<LevelKeeper>(
        *window_, [this](bool showing) { showingDesktopChanged(showing); });
    showingDesktop_ = keeper_->showingDesktop();
    applyWindowFlags();
}

WidgetForm::~WidgetForm() {
    Close();
    RemoveAllWidgets();
}

void WidgetForm::addUser(std::unique_ptr<WidgetUser> user, const std::string& key, int x, int y,
                         int width, int height, bool visible) {
    WidgetBase& base = user->Widget();
    base.attach(this, QRect(x, y, width, height));
    base.setVisible(visible);
    widgets_.push_back(Item{key, std::move(user)});
    widgetShapeChanged();
    repaintWidget(base);
}

void WidgetForm::RemoveAllWidgets() {
    std::vector<std::unique_ptr<WidgetUser>> users;
    for (Item& item : widgets_) {
        item.user->Widget().detach();
        users.push_back(std::move(item.user));
    }
    widgets_.clear();
    if (users.empty()) return;
    if (QCoreApplication::instance()) (new DeferredWidgets(std::move(users)))->deleteLater();
    if (window_) {
        widgetShapeChanged();
        window_->update();
    }
}

double WidgetForm::Left() const {
    return window_ ? window_->x() : 0;
}
double WidgetForm::Top() const {
    return window_ ? window_->y() : 0;
}
double WidgetForm::Width() const {
    return window_ ? clientSize_.width() : 0;
}
double WidgetForm::Height() const {
    return window_ ? clientSize_.height() : 0;
}

void WidgetForm::setLeft(double left) {
    Move(left, Top());
}
void WidgetForm::setTop(double top) {
    Move(Left(), top);
}

unsigned long long WidgetForm::hWnd() const {
    return window_ ? static_cast<unsigned long long>(window_->winId()) : 0;
}

int WidgetForm::WindowState() const {
    return window_ && window_->isMinimized() ? 1 : 0;
}

void WidgetForm::setWindowState(int state) {
    if (!window_) return;
    if (state == 1)
        window_->showMinimized();
    else if (window_->isMinimized())
        window_->showNormal();
}

void WidgetForm::setShowInTaskbar(bool show) {
    if (show == showInTaskbar_) return;
    showInTaskbar_ = show;
    applyWindowFlags();
}

void WidgetForm::Move(double left, double top) {
    if (window_) window_->place(QPoint(toPixelCoordinate(left), toPixelCoordinate(top)));
}

void WidgetForm::Prepare() {
    if (window_) window_->winId();  // creates the native window
}

void WidgetForm::Show(int /*modal*/, void* /*owner*/) {
    if (!window_) return;
    window_->show();
    widgetShapeChanged();
}

void WidgetForm::Hide() {
    if (window_) window_->hide();
}

void WidgetForm::Close() {
    if (!window_) return;
    FormWindow* window = window_;
    window_ = nullptr;
    keeper_.reset();
    window->detach();
    window->hide();
    window->deleteLater();
}

bool WidgetForm::Visible() const {
    return window_ && window_->isVisible();
}

QWidget* WidgetForm::window() const {
    return window_;
}

void WidgetForm::windowShown(bool byProgram) {
    shapeAnnounced_ = false;
    // Window managers can lose a level given to a window before they took it.
    levelPending_ = true;
    // Some keep a new window below the active one; at the normal level it comes up on
    // top. One the window manager shows again (after Show Desktop) stays where it put it.
    raisePending_ = byProgram && !keepsItsOwnLevel() && zOrder_ == ZOrder::Top;
    widgetShapeChanged();
}

void WidgetForm::afterFirstFrame(std::function<void()> action) {
    if (!window_) return;
    if (exposed_) {
        QTimer::singleShot(0, window_, std::move(action));
        return;
    }
    afterFirstFrame_.push_back(std::move(action));
    QTimer::singleShot(kFirstFrameWaitMs, window_, [window = window_.data()] {
        if (WidgetForm* form = window->form()) form->runAfterFirstFrame();
    });
}

void WidgetForm::runAfterFirstFrame() {
    std::vector<std::function<void()>> actions;
    actions.swap(afterFirstFrame_);
    for (auto& action : actions) action();
}

void WidgetForm::windowExposed() {
    if (keeper_) keeper_->windowMapped();
    if (!exposed_) {
        exposed_ = true;
        // Queued: the frame of this exposure is painted first.
        if (!afterFirstFrame_.empty()) {
            QTimer::singleShot(0, window_, [window = window_.data()] {
                if (WidgetForm* form = window->form()) form->runAfterFirstFrame();
            });
        }
    }
    if (!shapeAnnounced_) {
        // Window managers that frame a window copy its input shape onto the frame when
        // they hear of a change, and some only then: a shape given before they took
        // the window would leave the whole frame taking the clicks.
        shapeAnnounced_ = true;
        shapedWindow_ = 0;
        widgetShapeChanged();
    }
    if (raisePending_) {
        raisePending_ = false;
        if (void* connection = x11Connection())
            platform::raiseWithinLayer(connection, window_->windowHandle()->winId());
    }
    if (!levelPending_) return;
    levelPending_ = false;
    reassertLevel();
}

void WidgetForm::reassertLevel() {
    QWindow* handle = window_ ? window_->windowHandle() : nullptr;
    if (!handle) return;
    const Qt::WindowFlags level = Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint;
    const Qt::WindowFlags flags = window_->windowFlags();
    if (!(flags & level)) return;
    // Taken away and given again, so the window system hears of it either way.
    handle->setFlags(flags & ~level);
    handle->setFlags(flags);
}

void WidgetForm::repaintWidget(WidgetBase& widget) {
    if (!window_) return;
    QRegion area = widget.contentRegion().boundingRect().translated(widget.geometry().topLeft());
    area += widget.lastPainted_;
    window_->update(area);
}

QRegion WidgetForm::shape(bool mouseOnly) const {
    QRegion region;
    for (const Item& item : widgets_) {
        const WidgetBase& base = item.user->Widget();
        if (base.visible() && (base.takesMouse() || !mouseOnly))
            region += base.contentRegion().translated(base.geometry().topLeft());
    }
    return region;
}

void WidgetForm::fitNativeSize(const QRegion& drawn) {
    // Only widgets that say what they draw make the window smaller than its client size.
    const bool allSay = std::all_of(widgets_.begin(), widgets_.end(), [](const Item& item) {
        return !item.user->Widget().visible() || item.user->Widget().hasContentRegion();
    });
    const QRect box =
        allSay ? drawn.boundingRect() | QRect(0, 0, 1, 1) : QRect(QPoint(0, 0), clientSize_);
    const QSize size(std::min(clientSize_.width(), box.right() + 1),
                     std::min(clientSize_.height(), box.bottom() + 1));
    if (window_->size() != size) window_->setFixedSize(size);
}

void WidgetForm::widgetShapeChanged() {
    if (!window_) return;
    const QRegion client(QRect(QPoint(0, 0), clientSize_));
    QRegion region = shape() & client;
    // A window with no widget keeps a one-pixel shape: an empty one would mean none.
    if (region.isEmpty()) region = QRegion(0, 0, 1, 1);
    // Only the input shape may be empty: then no pixel takes the mouse.
    const QRegion input = shape(true) & client;
    if (x11_) fitNativeSize(region);
    // A window without its native window yet takes its shape when it is shown: made
    // here, the native window would come before the type and level it is to be made with.
    if (!window_->testAttribute(Qt::WA_WState_Created)) return;
    // The window handle's own number: the platform may have replaced the native window
    // under the widget, whose cached number then names a window that is gone.
    const QWindow* handle = window_->windowHandle();
    const auto nativeWindow =
        static_cast<std::uint64_t>(handle ? handle->winId() : window_->winId());
    if (region == appliedShape_ && input == appliedInput_ && nativeWindow == shapedWindow_) return;
    appliedShape_ = region;
    appliedInput_ = input;
    shapedWindow_ = nativeWindow;
    // Only the pointer needs the shape: the alpha channel already shows the desktop
    // through, and an unshaped window is redrawn as one rectangle, not as one per
    // scan line of the shape. (A window region would also keep the system from
    // clearing what the window drew outside it before, a ring at each size.)
    void* connection = x11Connection();
    // The shape is in the window system's pixels: scaled screens have more of them.
    const qreal ratio = window_->devicePixelRatio();
    const auto rects = [ratio](const QRegion& from) {
        std::vector<platform::ShapeRect> to;
        for (const QRect& r : from) {
            const int left = qFloor(r.left() * ratio), top = qFloor(r.top() * ratio);
            to.push_back({left, top, qCeil((r.left() + r.width()) * ratio) - left,
                          qCeil((r.top() + r.height()) * ratio) - top});
        }
        return to;
    };
    // A frame of a window manager that does not composite follows the window's
    // outline, and some follow only that, not its input shape: the outline is what
    // takes the mouse (nothing while the widgets are hidden).
    const bool bounding = connection && !keepsItsOwnLevel() && !wmComposites_;
    const std::vector<platform::ShapeRect> outline = rects(input);
    switch (platform::setWindowInputShape(connection, nativeWindow, rects(input),
                                          bounding ? &outline : nullptr)) {
        case platform::InputShapeResult::Applied:
            if (!window_->mask().isEmpty()) window_->clearMask();
            return;
        case platform::InputShapeResult::Failed:
            shapedWindow_ = 0;  // tried again when the window shows
            return;
        case platform::InputShapeResult::Unsupported:
            break;
    }
    window_->setMask(region);
}

WidgetBase* WidgetForm::widgetAt(const QPoint& point) {
    for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
        WidgetBase& base = it->user->Widget();
        if (base.visible() && base.takesMouse() &&
            base.contentRegion().translated(base.geometry().topLeft()).contains(point)) {
            return &base;
        }
    }
    return nullptr;
}

}  // namespace orvo
