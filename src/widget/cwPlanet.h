#pragma once

#include <cstdint>
#include <string>

#include "runtime/WidgetBase.h"

namespace orvo {

// The planet picture: its zoom, wheel direction, opacity, lock and hidden state.
class cwPlanet : public WidgetUser {
  public:
    cwPlanet();

    WidgetBase& Widget() override { return W; }

    double Zoom() const { return zoom_; }
    void setZoom(double value);
    const std::string& ZoomDirection() const { return zoomDirection_; }
    void setZoomDirection(const std::string& direction);
    double opacity() const { return opacity_; }
    void setOpacity(double value);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    bool Hidden() const { return hidden_; }
    void setHidden(bool hidden);

    void Draw(DrawingContext& CC, double dx, double dy, double mOpacity);

    void W_Paint(DrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned) override;
    void W_MouseDown(int Button, int Shift, double x, double y) override;
    void W_MouseWheel(int MouseKeys, int Rotation, int LineOffset, double xAbs,
                      double yAbs) override;

    // Repaint requests so far (each one a changed value).
    int repaintRequests() const { return repaints_; }

    static constexpr double kMinZoom = 0.05;
    static constexpr double kMaxZoom = 1.2;
    static constexpr double kPictureSize = 570;

  private:
    void requestRepaint();
    void updateContentRegion();

    WidgetBase W{*this};
    double zoom_ = 0.1;
    std::string zoomDirection_;
    double opacity_ = 0;
    bool locked_ = false;
    bool hidden_ = false;
    std::int16_t imageLeft_ = 15;
    std::int16_t imageTop_ = 27;
    int repaints_ = 0;
};

// The rectangle the planet covers on screen at a zoom, in window pixels, rounded out.
struct PixelRect {
    int left, top, width, height;
};
PixelRect planetScreenRect(double zoom);

}  // namespace orvo
