/*
 * Paints a widget in layers: the back colour over its whole area, the picture clipped to the space
 * inside the border, then the border lines. The setters only store state and request a repaint,
 * which Qt later delivers through paintEvent.
 */
#include "window/qt/picture_box.h"

#include <QPainter>

namespace kesta {

PictureBox::PictureBox(Border border, QWidget* parent) : QWidget(parent), border_(border) {}

void PictureBox::setBackColour(const QColor& colour) {
  // An unchanged colour ends here, so repeating it costs no repaint.
  if (colour == back_) return;
  back_ = colour;
  update();
}

void PictureBox::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

int PictureBox::borderWidth() const noexcept {
  switch (border_) {
    case Border::Flat: return 1;
    case Border::Sunken: return 2;
    case Border::None:
    default: return 0;
  }
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(all, back_);
  const int b = borderWidth();
  // A 20 by 20 sunken box leaves 16 by 16 from (2, 2).
  const QRect inside = all.adjusted(b, b, -b, -b);
  if (!picture_.isNull()) {
    painter.save();
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), picture_);
    painter.restore();
  }
  switch (border_) {
    case Border::Flat:
      painter.setPen(palette().color(QPalette::WindowText));
      // A one-pixel pen draws one pixel past the rectangle's size, so unshrunk right and bottom
      // lines would be cut off.
      painter.drawRect(all.adjusted(0, 0, -1, -1));
      break;
    case Border::Sunken: {
      // The classic two-pixel sunken edge: shadow top and left, light bottom and right.
      const QPalette& p = palette();
      const int r = all.right();
      const int bt = all.bottom();
      painter.setPen(p.color(QPalette::Mid));
      painter.drawLine(0, 0, r - 1, 0);
      painter.drawLine(0, 0, 0, bt - 1);
      painter.setPen(p.color(QPalette::Shadow));
      painter.drawLine(1, 1, r - 2, 1);
      painter.drawLine(1, 1, 1, bt - 2);
      // The dark lines stop one pixel short, leaving the shared corners light.
      painter.setPen(p.color(QPalette::Light));
      painter.drawLine(0, bt, r, bt);
      painter.drawLine(r, 0, r, bt);
      painter.setPen(p.color(QPalette::Midlight));
      painter.drawLine(1, bt - 1, r - 1, bt - 1);
      painter.drawLine(r - 1, 1, r - 1, bt - 1);
      break;
    }
    case Border::None:
    default: break;
  }
}

}  // namespace kesta
