#pragma once
// A picture box: a label that shows a pixmap (stretched when scaled contents
// is on) and tells which mouse button was released over it.
#include <QLabel>
#include <QMouseEvent>

namespace tessaly {

class PictureBox : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void released(Qt::MouseButton button);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    emit released(event->button());
  }
};

}  // namespace tessaly
