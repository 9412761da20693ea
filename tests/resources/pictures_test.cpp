#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include "resources/drawing.h"
#include "resources/picture_names.h"

namespace kesta {
namespace {

QSet<QRgb> coloursOf(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours;
}

struct Stored {
  Picture picture;
  QSize size;
  int maxColours;  // 0: 24-bit, not indexed
};

const Stored kStored[] = {
    {Picture::Icon, {32, 32}, 16},          {Picture::Help, {460, 300}, 0},
    {Picture::EmptyCell, {80, 80}, 256},    {Picture::RedDisc, {80, 80}, 256},
    {Picture::YellowCross, {80, 80}, 256},  {Picture::EmptyMarker, {40, 40}, 256},
    {Picture::SmallRedDisc, {40, 40}, 256}, {Picture::SmallYellowCross, {40, 40}, 256},
};

// Loading through picturePath() also shows that the resources survived being linked
// from a static library.
TEST(Pictures, EveryPictureIsCompiledInWithItsSizeAndColours) {
  for (const Stored& s : kStored) {
    SCOPED_TRACE(picturePath(s.picture).toStdString());
    ASSERT_TRUE(QFile::exists(picturePath(s.picture)));
    const QImage image(picturePath(s.picture));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), s.size);
    if (s.maxColours == 0) {
      EXPECT_NE(image.format(), QImage::Format_Indexed8);
      EXPECT_FALSE(image.hasAlphaChannel());
    } else {
      EXPECT_EQ(image.format(), QImage::Format_Indexed8);
      EXPECT_LE(image.colorCount(), s.maxColours);
      EXPECT_LE(coloursOf(image).size(), s.maxColours);
    }
  }
  EXPECT_EQ(sizeof(kStored) / sizeof(kStored[0]), std::size(kAllPictures));
  EXPECT_TRUE(picturePath(Picture::None).isEmpty());
}

TEST(Pictures, SamplePointsHoldTheirExactColours) {
  struct Sample {
    Picture picture;
    QPoint at;
    QRgb colour;
  };
  constexpr QRgb blue = qRgb(0, 64, 128), red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
  // The cross runs into the corners, so its ground is sampled between the arms, and its
  // bottom right corner, under the age digit, is yellow.
  const Sample samples[] = {
      {Picture::RedDisc, {40, 40}, red},          {Picture::SmallRedDisc, {20, 20}, red},
      {Picture::YellowCross, {40, 40}, yellow},   {Picture::SmallYellowCross, {20, 20}, yellow},
      {Picture::EmptyCell, {10, 40}, blue},       {Picture::EmptyMarker, {4, 20}, blue},
      {Picture::EmptyCell, {2, 2}, blue},         {Picture::RedDisc, {2, 2}, blue},
      {Picture::SmallRedDisc, {2, 2}, blue},      {Picture::EmptyMarker, {2, 2}, blue},
      {Picture::YellowCross, {40, 2}, blue},      {Picture::YellowCross, {2, 40}, blue},
      {Picture::SmallYellowCross, {20, 1}, blue}, {Picture::SmallYellowCross, {1, 20}, blue},
      {Picture::YellowCross, {79, 79}, yellow},   {Picture::SmallYellowCross, {39, 39}, yellow},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(picturePath(s.picture).toStdString());
    const QImage image(picturePath(s.picture));
    EXPECT_EQ(image.pixel(s.at) & 0xFFFFFF, s.colour & 0xFFFFFF)
        << "at " << s.at.x() << "," << s.at.y();
  }
}

// A change to the drawing that was not followed by `--target pictures` leaves stale files.
// The help picture is left out: its text depends on the installed font's rasteriser.
TEST(Pictures, CommittedPicturesMatchTheDrawing) {
  for (const Picture picture : kAllPictures) {
    if (picture == Picture::Help) continue;
    SCOPED_TRACE(picturePath(picture).toStdString());
    const QImage stored = QImage(picturePath(picture)).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = drawPicture(picture).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(stored, drawn);
  }
}

TEST(Pictures, WindowIconComesFromTheIconPicture) {
  const QIcon icon = windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

}  // namespace
}  // namespace kesta

int main(int argc, char* argv[]) {
  // Nothing here needs a screen; test discovery runs without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
