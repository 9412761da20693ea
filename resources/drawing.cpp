#include "resources/drawing.h"

#include <QPainter>
#include <array>

#include "resources/help_picture.h"

namespace kesta {
namespace {

constexpr QRgb kDarkBlue = qRgb(0, 64, 128);
constexpr QRgb kLightCyan = qRgb(128, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Converts to 8-bit indexed. The pieces hold far fewer than 256 colours, so Qt builds
// an exact colour table and no pixel changes.
QImage indexed(const QImage& image) {
  return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// The piece pictures are drawn on a 80-unit square and scaled to their size, with
// line widths kept at least about a pixel so the small ones stay visible.
void pieceCanvas(int size, QPainter& painter, QImage& image) {
  image = QImage(size, size, QImage::Format_RGB32);
  image.fill(kDarkBlue);
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 80.0, size / 80.0);
}

QImage drawEmpty(int size, bool withCross) {
  QImage image;
  QPainter painter;
  pieceCanvas(size, painter, image);
  const qreal unit = 80.0 / size;  // one pixel in drawing units
  QPen pen{QColor(kLightCyan), 1.2 * unit};
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  if (withCross) {
    // The circle stays inside x 14..66, so the ground at (10,40) is untouched.
    painter.drawEllipse(QPointF(40, 40), 25, 25);
    painter.drawLine(QPointF(15, 15), QPointF(65, 65));
    painter.drawLine(QPointF(65, 15), QPointF(15, 65));
  } else {
    painter.drawEllipse(QPointF(40, 40), 26, 26);
  }
  painter.end();
  return indexed(image);
}

QImage drawDisc(int size) {
  QImage image;
  QPainter painter;
  pieceCanvas(size, painter, image);
  const qreal unit = 80.0 / size;
  painter.setPen(QPen(QColor(kBlack), 1.5 * unit));
  painter.setBrush(QColor(kRed));
  // Radius 30 keeps the bottom right corner, where the age label sits, on the ground.
  painter.drawEllipse(QPointF(40, 40), 30, 30);
  painter.end();
  return indexed(image);
}

QImage drawCross(int size) {
  QImage image;
  QPainter painter;
  pieceCanvas(size, painter, image);
  // The arms run corner to corner and the square caps carry them past the edge, so the
  // corners are filled: the black age digit in the bottom right corner sits on yellow.
  QPen pen{QColor(kYellow), 17, Qt::SolidLine, Qt::SquareCap};
  painter.setPen(pen);
  painter.drawLine(QPointF(0, 0), QPointF(80, 80));
  painter.drawLine(QPointF(80, 0), QPointF(0, 80));
  painter.end();
  return indexed(image);
}

// The icon: pixel art from a 16-colour table, no antialiasing, so every pixel is
// one of the table's colours. Index 0 is transparent (outside the shadow).
QImage drawIcon() {
  const QList<QRgb> table = {
      qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),     qRgb(128, 0, 0),     qRgb(0, 128, 0),
      qRgb(128, 128, 0),   qRgb(0, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(0, 255, 255), qRgb(255, 255, 255), qRgb(128, 0, 128),
  };
  enum : uchar { Clear = 0, Black = 1, Grey = 8, Red = 9, Yellow = 11, Blue = 12 };

  QImage image(32, 32, QImage::Format_Indexed8);
  image.setColorTable(table);
  image.fill(Clear);
  const auto put = [&image](int x, int y, uchar index) { image.setPixel(x, y, index); };

  // Board 0..29: three 9-pixel cells with black lines after each, then a two-pixel
  // shadow below and to the right.
  for (int y = 2; y < 32; ++y)
    for (int x = 2; x < 32; ++x) put(x, y, Grey);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) put(x, y, (x % 10 == 9 || y % 10 == 9) ? Black : Yellow);

  constexpr std::array<const char*, 7> disc = {
      "..XXX..", ".XXXXX.", "XXXXXXX", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..",
  };
  constexpr std::array<const char*, 7> cross = {
      "XX...XX", "XXX.XXX", ".XXXXX.", "..XXX..", ".XXXXX.", "XXX.XXX", "XX...XX",
  };
  // Red along the falling diagonal, crosses beside it.
  constexpr std::array<char, 9> cells = {'O', 'X', ' ', ' ', 'O', 'X', 'X', ' ', 'O'};
  for (int c = 0; c < 9; ++c) {
    if (cells[c] == ' ') continue;
    const int left = 1 + 10 * (c % 3);
    const int top = 1 + 10 * (c / 3);
    const auto& shape = cells[c] == 'O' ? disc : cross;
    const uchar colour = cells[c] == 'O' ? Red : Blue;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (shape[y][x] == 'X') put(left + x, top + y, colour);
  }
  return image;
}

}  // namespace

QImage drawPicture(Picture picture) {
  switch (picture) {
    case Picture::None: return {};
    case Picture::Icon: return drawIcon();
    case Picture::Help: return drawHelp();
    case Picture::EmptyCell: return drawEmpty(80, true);
    case Picture::RedDisc: return drawDisc(80);
    case Picture::YellowCross: return drawCross(80);
    case Picture::EmptyMarker: return drawEmpty(40, false);
    case Picture::SmallRedDisc: return drawDisc(40);
    case Picture::SmallYellowCross: return drawCross(40);
  }
  return {};
}

}  // namespace kesta
