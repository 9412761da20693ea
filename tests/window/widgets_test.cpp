// What single widgets show and take: focus marks, the link label's area and its
// clicks.

#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "game/game.h"
#include "window/qt/text.h"
#include "window/text_limit.h"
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

// A name pasted beyond what the box takes: box and model keep the same start of it,
// typing adds nothing more, and a win still shows the whole name and " win!".
TEST_F(Widgets, ALongNameIsKeptAlikeByBoxAndModelAndStillWins) {
  click(at(Name::Option1, 1));  // two people, so the first side's clicks can win
  click(at(Name::start0));
  const Id nameBox = at(Name::Text2, 0);
  auto* edit = qobject_cast<QLineEdit*>(widget(nameBox));
  ASSERT_NE(edit, nullptr);
  const int limit = static_cast<int>(kTextBoxLimit - utf16Length(kWinSuffix));

  QApplication::clipboard()->setText(QString(limit + 1000, QLatin1Char('N')));
  click(nameBox);
  ASSERT_EQ(QApplication::focusWidget(), edit);
  key(Qt::Key_End);
  key(Qt::Key_V, Qt::ControlModifier);
  key(Qt::Key_Z);
  const QString kept = QString(limit - 5, QLatin1Char('N'));  // after "Man 1"
  EXPECT_EQ(edit->text(), QStringLiteral("Man 1") + kept);
  EXPECT_EQ(QString::fromStdString(controls().text(nameBox)), edit->text());

  for (const int cell : {0, 3, 1, 4, 2}) click(at(Name::Circles, cell));
  ASSERT_EQ(state().GameOver, True);
  const QString message = QStringLiteral("Man 1") + kept + QStringLiteral(" win!");
  EXPECT_EQ(shownText(at(Name::Text6)), message.toStdString());
  EXPECT_EQ(controls().text(at(Name::Text6)), message.toStdString());
}

// A character pasted across the box's limit: the line edit keeps only the first half
// of its surrogate pair, which must not reach the model as "?".
TEST_F(Widgets, ACharacterAcrossTheLimitIsDroppedWhole) {
  click(at(Name::start0));
  const Id nameBox = at(Name::Text2, 0);
  auto* edit = qobject_cast<QLineEdit*>(widget(nameBox));
  ASSERT_NE(edit, nullptr);
  const qsizetype limit = static_cast<qsizetype>(controls().design(nameBox).maxLength);
  ASSERT_EQ(edit->maxLength(), limit);
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  const auto a = [](qsizetype n) { return QString(n, QLatin1Char('a')); };
  struct Case {
    const char* what;
    bool atStart;  // pasted before the name rather than over it
    QString pasted;
    QString kept;
    qsizetype caret;
  };
  const Case cases[] = {
      {"one unit short of room", false, a(limit - 1) + smile, a(limit - 1), limit - 1},
      {"fits exactly", false, a(limit - 2) + smile, a(limit - 2) + smile, limit},
      {"before the name", true, a(limit - 4) + smile, a(limit - 4) + QStringLiteral("Com"),
       limit - 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controls().setText(nameBox, "Com");
    click(nameBox);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    if (c.atStart) {
      key(Qt::Key_Home);
    } else {
      key(Qt::Key_A, Qt::ControlModifier);
    }
    QApplication::clipboard()->setText(c.pasted);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text().size(), c.kept.size());
    // Whole texts compared as one truth, so a failure prints no 32,767 units.
    EXPECT_TRUE(edit->text() == c.kept);
    EXPECT_TRUE(qText(controls().text(nameBox)) == c.kept);
    EXPECT_EQ(edit->cursorPosition(), c.caret);
  }
}

}  // namespace
}  // namespace kesta::testing
