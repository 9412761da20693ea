#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <vector>

#include "contrast.h"
#include "window_fixture.h"

namespace kesta::testing {
namespace {

using AgeLabels = WindowTest;

// The median, so a few antialiased edge pixels neither make nor break the result.
double medianContrast(const QImage& image, const QRect& box, const QColor& text) {
  std::vector<double> ratios;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      ratios.push_back(contrastRatio(text, image.pixelColor(x, y)));
  const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
  std::nth_element(ratios.begin(), middle, ratios.end());
  return *middle;
}

// The age digit is drawn straight onto the piece picture, so what lies under its box
// must leave the digit readable: 4.5:1 is the WCAG floor for normal text.
TEST_F(AgeLabels, DigitsStandOutFromThePictureUnderThem) {
  struct Piece {
    const char* name;
    int firstBox;    // Circles(firstBox + c) shows the piece on cell c
    int firstLabel;  // Label2(firstLabel + c) is its age
    QColor centre;   // the piece's own colour, to show the grab holds the picture
  };
  const Piece pieces[] = {
      {"red disc", 9, 9, QColor(255, 0, 0)},
      {"yellow cross", 18, 0, QColor(255, 255, 0)},
  };
  for (const Piece& piece : pieces) {
    double lowest = 21.0;
    for (int c = 0; c < 9; ++c) {
      SCOPED_TRACE(std::string(piece.name) + " on cell " + std::to_string(c));
      QWidget* pictureBox = widget(at(Name::Circles, piece.firstBox + c));
      auto* label = qobject_cast<QLabel*>(widget(at(Name::Label2, piece.firstLabel + c)));
      ASSERT_NE(label, nullptr);
      ASSERT_EQ(label->parentWidget(), pictureBox);
      // An empty transparent label adds nothing to the grab, so it shows the picture.
      ASSERT_TRUE(label->text().isEmpty());

      const QImage shot = pictureBox->grab().toImage();
      ASSERT_EQ(shot.size(), pictureBox->size());
      ASSERT_EQ(shot.pixelColor(pictureBox->rect().center()), piece.centre);
      const QRect box = label->geometry();
      ASSERT_TRUE(shot.rect().contains(box));

      const QColor text = label->palette().color(QPalette::WindowText);
      const double median = medianContrast(shot, box, text);
      lowest = std::min(lowest, median);
      EXPECT_GE(median, 4.5) << "text " << text.name().toStdString();
    }
    RecordProperty(std::string("lowest median contrast on the ") + piece.name,
                   std::to_string(lowest));
  }
}

}  // namespace
}  // namespace kesta::testing
