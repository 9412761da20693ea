// What single widgets show and take: focus marks, the link label's area and its
// clicks.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "window_fixture.h"

namespace kesta::testing {
namespace {

class Widgets : public WindowTest {
 protected:
  [[nodiscard]] QImage picture(Id id) { return widget(id)->grab().toImage(); }

  void tabTo(Id target) {
    for (int i = 0; i < 40 && controls().focus() != target; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(controls().focus(), target);
  }

  // Through the window, as the platform delivers them: Qt picks the receiver and
  // makes the double-click of two quick clicks.
  void windowClick(QPoint point) {
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
  }
  void windowDoubleClick(QPoint point) {
    QTest::mouseDClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
  }
};

TEST_F(Widgets, TheControlWithTheFocusShowsAMark) {
  // Start-up itself gave the focus to "人 対 Ｃｏｍ".
  ASSERT_EQ(controls().focus(), at(Name::Option1, 0));
  const QImage optionFocused = picture(at(Name::Option1, 0));
  const QImage nextUnfocused = picture(at(Name::Option2, 0));
  key(Qt::Key_Tab);
  ASSERT_EQ(controls().focus(), at(Name::Option2, 0));
  EXPECT_TRUE(picture(at(Name::Option1, 0)) != optionFocused);
  EXPECT_TRUE(picture(at(Name::Option2, 0)) != nextUnfocused);

  const QImage buttonUnfocused = picture(at(Name::start0));
  tabTo(at(Name::start0));
  const QImage buttonFocused = picture(at(Name::start0));
  EXPECT_TRUE(buttonFocused != buttonUnfocused);
  key(Qt::Key_Tab);
  EXPECT_TRUE(picture(at(Name::start0)) == buttonUnfocused);

  // Also after the mouse has been used: the mark follows the focus, however it moved.
  click(at(Name::Option4, 1));
  tabTo(at(Name::start0));
  EXPECT_TRUE(picture(at(Name::start0)) == buttonFocused);
}

TEST_F(Widgets, TheLinkTakesClicksOnItsCaptionOnly) {
  const Id link = at(Name::LblHTTP, 1);
  const ControlDesign& design = controls().design(link);
  auto* label = qobject_cast<QLabel*>(widget(link));
  ASSERT_NE(label, nullptr);
  const int captionWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
  const int boxRight = twipsToPixels(design.left + design.width);
  ASSERT_LT(twipsToPixels(design.left) + captionWidth, boxRight - 8) << "no blank strip to try";

  EXPECT_EQ(label->pos(), QPoint(twipsToPixels(design.left), twipsToPixels(design.top)));
  EXPECT_EQ(label->size(), label->sizeHint());
  const int middle = label->geometry().center().y();
  windowClick({boxRight - 4, middle});  // blank, though inside the table's box
  EXPECT_TRUE(shell.calls.empty());
  windowClick({twipsToPixels(design.left) + captionWidth / 2, middle});
  EXPECT_EQ(shell.calls.size(), 1U);
}

TEST_F(Widgets, ADoubleClickOnTheLinkOpensItOnce) {
  const QPoint caption = centreOf(at(Name::LblHTTP, 1));
  windowDoubleClick(caption);
  EXPECT_EQ(shell.calls.size(), 1U);
  windowClick(caption);
  EXPECT_EQ(shell.calls.size(), 2U);
}

// Buttons keep their Click for each click of a double-click, as before.
TEST_F(Widgets, ADoubleClickOnAButtonIsTwoClicks) {
  click(at(Name::Option1, 1));
  click(at(Name::start0));
  controls().setRecording(true);
  windowDoubleClick(centreOf(at(Name::MainCommand)));
  int newGames = 0;  // each new game hides the empty next-piece marker
  for (const Write& w : controls().writes()) {
    if (w.id == at(Name::NextCircle, 0) && w.prop == Prop::Visible && w.value == False) ++newGames;
  }
  EXPECT_EQ(newGames, 2);
}

}  // namespace
}  // namespace kesta::testing
