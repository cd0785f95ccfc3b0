// The floor for the side-by-side benchmark: the plainest Qt program that shows the same
// picture the same way. A frameless translucent 1200 x 1200 window draws the planet
// picture at zoom 0.25 where the widget draws it, with timers of 2.5 s and 6 s; a drag
// moves it, Ctrl+wheel changes the zoom by 0.02 a line, F5 reads the picture again.
//
//   orvo_floor_window PICTURE LEFT TOP
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace {

class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(QString picture) : picture_(std::move(picture)) {
        setWindowFlags(Qt::FramelessWindowHint);
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowTitle("floor");
        resize(1200, 1200);
        image_.load(picture_);
        auto* fast = new QTimer(this);
        fast->start(2500);
        auto* slow = new QTimer(this);
        slow->start(6000);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(15 * zoom_, 27 * zoom_, 570 * zoom_, 570 * zoom_), image_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        pressOffset_ = event->globalPosition().toPoint() - pos();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPosition().toPoint() - pressOffset_);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (!(event->modifiers() & Qt::ControlModifier)) return;
        const double lines = event->angleDelta().y() / 120.0;
        zoom_ = std::clamp(zoom_ + 0.02 * lines, 0.05, 1.2);
        update();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_F5) return;
        image_.load(picture_);
        update();
    }

  private:
    QString picture_;
    QImage image_;
    QPoint pressOffset_;
    double zoom_ = 0.25;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 4) return 2;
    FloorWindow window(QString::fromLocal8Bit(argv[1]));
    window.move(std::atoi(argv[2]), std::atoi(argv[3]));
    window.show();
    return application.exec();
}
