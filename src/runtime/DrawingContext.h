#pragma once

#include <QColor>
#include <QFont>
#include <string>

class QPainter;

namespace orvo {

class ImageList;

// The drawing context handed to a widget's paint event: a Cairo-style interface
// over a painter, with the image registry at hand.
class DrawingContext {
  public:
    DrawingContext(QPainter& painter, ImageList& images) : painter_(painter), images_(images) {}

    void TranslateDrawings(double x, double y);
    void ScaleDrawings(double sx, double sy);
    void Save();
    void Restore();

    // Draws the registered image into the rectangle, smoothly scaled, with the given
    // alpha. A width or height of 0 takes the picture's own size.
    void RenderSurfaceContent(const std::string& key, double x, double y, double width,
                              double height, int filter = 1, double alpha = 1, int reserved = 0);

    // Draws text into a rectangle with the current font and colour, inset by one em
    // on the left and right. `hAlign` 0 left, 1 centre, 2 right; `vAlign` 0 top,
    // 1 centre, 2 bottom; `trimBlanks` drops blanks around the text first.
    void DrawText(double x, double y, double width, double height, const std::string& text,
                  bool singleLine, int hAlign, int vAlign, bool trimBlanks, double alpha);

    void setFont(const QFont& font, const QColor& colour);

    QPainter& painter() { return painter_; }

  private:
    QPainter& painter_;
    ImageList& images_;
    QColor textColour_ = Qt::black;
};

}  // namespace orvo
