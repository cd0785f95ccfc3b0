#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace orvo {

// While it lives, keeps a window of the desktop type above the desktop windows of other
// programs, which window managers raise over it when they are clicked.
class DesktopLayerWatch : public QAbstractNativeEventFilter {
  public:
    explicit DesktopLayerWatch(QWidget& window);
    ~DesktopLayerWatch() override;
    DesktopLayerWatch(const DesktopLayerWatch&) = delete;
    DesktopLayerWatch& operator=(const DesktopLayerWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QWidget& window_;
    void* connection_;
    int unansweredRequests_ = 0;
};

}  // namespace orvo
