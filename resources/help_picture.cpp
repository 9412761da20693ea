/*
 * Paints the help picture: a small copy of the game window at the top left, captions with arrows
 * to its right, a note under the board and the rules at the bottom. drawHelp owns the image and
 * the painter; drawMiniature paints the window and returns its frame, from which the note and then
 * the rules are placed downwards. Places inside the small window are given in the real window's
 * pixels and converted by one Miniature, while text sizes and margins are in picture pixels. The
 * helpers change pen, brush and font without restoring them, so what follows a call must set its
 * own.
 */
#include "resources/help_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <array>
#include <cmath>

#include "resources/drawing.h"

namespace kesta {
namespace {

constexpr QRgb kGround = qRgb(208, 255, 208);  // light green
constexpr QRgb kFace = qRgb(212, 208, 200);    // the window's button face
constexpr QRgb kInk = qRgb(0, 0, 96);
constexpr QRgb kArrow = qRgb(200, 0, 0);

QFont font(qreal pixels, bool bold = false) {
  QFont f(QStringLiteral("IPAGothic"));
  // Pixel sizes must be whole, so fractions are rounded, halves upwards: the 11.5 asked for by the
  // captions is drawn at 12.
  f.setPixelSize(static_cast<int>(std::lround(pixels)));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Maps the window's own pixel coordinates onto the small image of it.
struct Miniature {
  QPointF origin;
  // Picture pixels per window pixel, the same both ways. With scale 0.54 and origin (6, 16),
  // window point (400, 54) lands at (222, 45.16).
  qreal scale;
  [[nodiscard]] QRectF rect(qreal x, qreal y, qreal w, qreal h) const {
    return {origin.x() + x * scale, origin.y() + y * scale, w * scale, h * scale};
  }
  [[nodiscard]] QPointF point(qreal x, qreal y) const {
    return {origin.x() + x * scale, origin.y() + y * scale};
  }
};

void sunkenBox(QPainter& p, const QRectF& r, const QString& text, qreal textPixels,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  p.setPen(QColor(128, 128, 128));
  p.setBrush(Qt::white);
  // The outline pen is one pixel wide, so the right and bottom edges are pulled in to keep it
  // within r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
  if (text.isEmpty()) return;
  p.setFont(font(textPixels));
  p.setPen(Qt::black);
  // Centred text gets the full box; other text starts 2 pixels in, clear of the left border.
  p.drawText(align & Qt::AlignHCenter ? r : r.adjusted(2, 0, -1, 0), align, text);
}

void button(QPainter& p, const QRectF& r, const QString& text, qreal textPixels) {
  p.setPen(QColor(64, 64, 64));
  p.setBrush(QColor(kFace));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.setPen(Qt::white);
  // White lines just inside the top and left edges make the button look raised.
  p.drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
  p.drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.left() + 1, r.bottom() - 2));
  p.setFont(font(textPixels));
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, text);
}

void label(QPainter& p, const QRectF& r, const QString& text, qreal textPixels) {
  p.setFont(font(textPixels));
  p.setPen(Qt::black);
  // A 41 x 17 caption box shrinks to about 22 x 9 pixels, so text may run past it instead of being
  // cut.
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
}

// The window during a game: the computer on the first side (red), the person to move.
// Ages as the order display shows them: 3 the newest piece, 1 the next to vanish.
QRectF drawMiniature(QPainter& p, const Miniature& m) {
  // drawPicture leads back to drawHelp for Picture::Help, so this function must never ask for that
  // picture, or the calls would not end.
  const QImage empty = drawPicture(Picture::EmptyCell);
  const QImage disc = drawPicture(Picture::RedDisc);
  const QImage cross = drawPicture(Picture::YellowCross);
  const QImage nextCross = drawPicture(Picture::SmallYellowCross);

  const QRectF client = m.rect(0, 0, 458, 317);
  // In picture pixels, not scaled, so the title stays legible; the frame therefore reaches 13
  // pixels above the client area.
  const qreal titleHeight = 11;
  const QRectF frame = client.adjusted(-2, -titleHeight - 2, 2, 2);

  // Window frame and title bar.
  p.setPen(QColor(64, 64, 64));
  p.setBrush(QColor(kFace));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  const QRectF title(frame.left() + 1, frame.top() + 1, frame.width() - 2, titleHeight);
  QLinearGradient titleFill(title.topLeft(), title.topRight());
  titleFill.setColorAt(0, QColor(0, 0, 128));
  titleFill.setColorAt(1, QColor(16, 132, 208));
  p.setPen(Qt::NoPen);
  p.setBrush(titleFill);
  p.drawRect(title);
  p.setFont(font(8, true));
  p.setPen(Qt::white);
  p.drawText(title.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Kesta OX  Ver.  1.02"));

  // Board: cell squares, then the pictures inside them.
  constexpr std::array<char, 9> cells = {'O', 'X', ' ', ' ', 'X', 'O', 'X', 'O', ' '};
  // Goes with cells position by position, blank where there is no piece. Three pieces a side with
  // the cross to move fits the moment after the first side placed its fourth disc and lost its
  // oldest.
  constexpr std::array<char, 9> ages = {'1', '1', ' ', ' ', '3', '3', '2', '2', ' '};
  // The 80-pixel pictures shrink to 43.2 pixels here; without smoothing their thin lines would
  // break up.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int c = 0; c < 9; ++c) {
    const qreal x = 88.0 * (c % 3);
    const qreal y = 88.0 * (c / 3);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(QColor(kFace));
    // Cells are 88 apart but 89 wide, so neighbours share a border line.
    p.drawRect(m.rect(x, y, 89, 89).adjusted(0, 0, -0.5, -0.5));
    const QRectF picture = m.rect(x + 5, y + 5, 80, 80);
    const QImage& image = cells[c] == 'O' ? disc : cells[c] == 'X' ? cross : empty;
    p.drawImage(picture, image);
    if (ages[c] != ' ') {
      p.setFont(font(8, true));
      p.setPen(cells[c] == 'X' ? QColor(0, 0, 0) : QColor(192, 255, 192));
      p.drawText(m.rect(x + 64, y + 62, 17, 17), Qt::AlignCenter, QString(QChar(ages[c])));
    }
  }

  // The column beside the board.
  const qreal small = 10;  // what must be read: names, counts, comment, buttons
  const qreal tiny = 7;    // fixed captions, at about their true scale
  sunkenBox(p, m.rect(272, 8, 153, 18), {}, small);
  label(p, m.rect(272, 36, 41, 17), QStringLiteral("Next :"), tiny);
  p.setPen(QColor(128, 128, 128));
  p.setBrush(Qt::NoBrush);
  p.drawImage(m.rect(274, 58, 40, 40), nextCross);
  label(p, m.rect(320, 36, 41, 17), QStringLiteral("先手"), tiny + 1);
  label(p, m.rect(400, 36, 41, 17), QStringLiteral("勝数"), tiny + 1);
  label(p, m.rect(320, 78, 41, 17), QStringLiteral("後手"), tiny + 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(64, 64, 64));
  p.drawRect(m.rect(320, 56, 9, 17));
  // The red mark stands in the row of the side to move, the dark one in the other row.
  p.setBrush(QColor(255, 0, 0));
  p.drawRect(m.rect(320, 96, 9, 17));
  sunkenBox(p, m.rect(330, 54, 65, 20), QStringLiteral("Com"), small);
  sunkenBox(p, m.rect(400, 54, 25, 20), QStringLiteral("1"), small);
  sunkenBox(p, m.rect(330, 94, 65, 20), QStringLiteral("Man"), small);
  sunkenBox(p, m.rect(400, 94, 25, 20), QStringLiteral("2"), small);
  sunkenBox(p, m.rect(272, 104, 41, 20), QStringLiteral("Kesta"), tiny, Qt::AlignCenter);
  sunkenBox(p, m.rect(280, 128, 33, 20), QStringLiteral("初級"), tiny + 1, Qt::AlignCenter);
  sunkenBox(p, m.rect(320, 134, 105, 20), QStringLiteral("勝つぞ！"), small);
  button(p, m.rect(320, 166, 105, 27), QStringLiteral("再ゲーム"), small);
  button(p, m.rect(320, 206, 105, 27), QStringLiteral("設定変更"), small);
  button(p, m.rect(320, 238, 105, 27), QStringLiteral("やめる"), small);

  // The link at the window's foot.
  QFont link = font(7);
  link.setUnderline(true);
  p.setFont(link);
  p.setPen(QColor(255, 0, 0));
  p.drawText(m.rect(8, 296, 250, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("http://kesta-ox.example.org/"));
  // The frame includes the title bar and tells drawHelp where the free space below the window
  // begins.
  return frame;
}

void arrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(QColor(kArrow), 1.4, Qt::SolidLine, Qt::RoundCap));
  const QLineF line(from, to);
  const qreal head = 6;
  // The shaft stops 6 pixels short of the tip, at the base of the head, so its round cap does not
  // blunt the point. The two ends must differ, because the length is a divisor here and below.
  const QPointF back = to + (from - to) / line.length() * head;
  p.drawLine(from, back);
  // The direction turned by a quarter, scaled to half the head's width: 6 * 0.45 = 2.7 pixels to
  // either side.
  const QPointF normal = QPointF(-(to - from).y(), (to - from).x()) / line.length() * (head * 0.45);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kArrow));
  p.drawPolygon(QPolygonF{to, back + normal, back - normal});
}

void caption(QPainter& p, const QRectF& r, const QString& text, qreal pixels) {
  p.setFont(font(pixels));
  p.setPen(QColor(kInk));
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

QImage drawHelp() {
  QImage image(460, 300, QImage::Format_RGB888);
  image.fill(kGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  const Miniature m{QPointF(6, 16), 0.54};
  const QRectF frame = drawMiniature(p, m);

  // What each part does: captions on the right, arrows to the parts of the small window.
  const qreal captionLeft = 264;
  const qreal captionPixels = 11.5;
  p.setFont(font(14, true));
  p.setPen(QColor(kInk));
  p.drawText(QRectF(captionLeft - 6, 8, 110, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("各部の説明"));

  struct Part {
    QString caption;
    qreal captionY;             // centre of the caption, picture pixels
    std::array<qreal, 2> tips;  // the parts' right edges, window y; 0 for none
  };
  // The boxes and buttons pointed at end at window x 425, so the tips stop just right of them, at
  // 6 + 427 * 0.54 = 236.58.
  const qreal tipX = m.point(427, 0).x();
  const Part parts[] = {
      {QStringLiteral("それぞれの名前と勝った数"), m.point(0, 84).y(), {64, 104}},
      {QStringLiteral("コンピュータのひとこと"), m.point(0, 144).y(), {144, 0}},
      {QStringLiteral("次のゲームをする"), m.point(0, 180).y(), {180, 0}},
      {QStringLiteral("レベルなどの設定を変える"), m.point(0, 220).y(), {220, 0}},
      {QStringLiteral("このゲームをやめる"), m.point(0, 252).y() + 2, {252, 0}},
  };
  for (const Part& part : parts) {
    caption(p, QRectF(captionLeft, part.captionY - 8, 460 - captionLeft - 4, 16), part.caption,
            captionPixels);
    // Tips are still window positions and are converted here, while captionY already was in the
    // table. The first part has tips 64 and 104, so its one caption gets an arrow to both count
    // boxes.
    for (const qreal tip : part.tips)
      if (tip > 0)
        arrow(p, QPointF(captionLeft - 3, part.captionY), QPointF(tipX, m.point(0, tip).y()));
  }

  // The board: click an empty place.
  const QPointF emptyCell = m.point(88 * 2 + 45, 88 * 2 + 62);
  const QRectF boardNote(frame.left() + 4, frame.bottom() + 3, 250, 16);
  caption(p, boardNote, QStringLiteral("空いている所をクリックしてコマを置く"), captionPixels);
  // The arrow ends in cell 8, which the cells table of drawMiniature must leave empty for the note
  // to be true.
  arrow(p, QPointF(emptyCell.x() + 30, boardNote.top() + 3), emptyCell);

  // How to play.
  const QRectF how(8, boardNote.bottom() + 8, 446, 300 - boardNote.bottom() - 10);
  p.setFont(font(12));
  p.setPen(Qt::black);
  p.drawText(how, Qt::TextWordWrap,
             QStringLiteral(
                 "【遊び方】普通のＯＸゲームとほぼ同じで、縦・横・ななめのどれかに自分のコマを"
                 "３つ並べたら勝ちです。ただし、４つ目のコマを置くと自分のいちばん古いコマが消える"
                 "ので、ずっと難しくなります。入力順表示を「表示する」にすると、３がいちばん新しい"
                 "コマ、１が次に消えるコマです。表示しないととても難しいので、慣れるまでは表示した"
                 "まま遊ぶのがおすすめです。"));
  // The painter must let go of the image before it is handed out.
  p.end();
  return image;
}

}  // namespace kesta
