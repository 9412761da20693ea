// Cases the random run found, kept as plain tests so that they read as what they are.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>

#include "tests/support/test_random.h"
#include "window/qt/program.h"

namespace kesta {
namespace {

using testing::SteadyRandom;

constexpr Id at(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

[[nodiscard]] std::string describe(std::optional<Id> id) {
  if (!id) return "nothing";
  return std::string(nameOf(id->name)) + "(" + std::to_string(id->index) + ")";
}

class NoShell final : public Shell {
 public:
  std::intptr_t ShellExecuteA(std::intptr_t, const char*, const char*, const char*, const char*,
                              int) override {
    return 0;
  }
};

class FoundByMonkey : public ::testing::Test {
 protected:
  void SetUp() override {
    program.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.form()));
    QWidget* start = program.form().widget(at(Name::start0));
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
    ASSERT_FALSE(program.controls().visible(at(Name::Picture1)));
    ASSERT_EQ(program.controls().focus(), at(Name::Picture4, 0));
  }

  [[nodiscard]] std::optional<Id> qtFocus() {
    return program.form().controlOf(QApplication::focusWidget());
  }

  NoShell shell;
  SteadyRandom random{0.3};
  Program program{random, shell, [] {}};
};

// A text box takes Qt's focus as soon as a mouse button goes down on it; the model
// must move its focus along, or keys go to the cell while the box shows the cursor.
TEST_F(FoundByMonkey, MouseButtonDownOnATextBoxMovesBothFocuses) {
  struct Case {
    const char* what;
    Qt::MouseButton button;
    bool releaseOutside;
  };
  for (const Case& c : {Case{"right click", Qt::RightButton, false},
                        Case{"left press, let go outside", Qt::LeftButton, true}}) {
    SCOPED_TRACE(c.what);
    QWidget* cell = program.form().widget(at(Name::Picture4, 4));
    cell->setFocus();  // back to a cell in both records
    program.controls().setFocus(at(Name::Picture4, 4));
    ASSERT_EQ(qtFocus(), at(Name::Picture4, 4));

    QWidget* box = program.form().widget(at(Name::Text6));
    const QPoint inside = box->rect().center();
    QTest::mousePress(box, c.button, Qt::NoModifier, inside);
    QTest::mouseRelease(box, c.button, Qt::NoModifier,
                        c.releaseOutside ? inside + QPoint(box->width(), 0) : inside);
    EXPECT_EQ(describe(qtFocus()), describe(program.controls().focus()));

    // Whatever is typed now lands where the cursor is, and the model knows it.
    const std::string before = program.controls().text(at(Name::Text6));
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    const std::string after = program.controls().text(at(Name::Text6));
    EXPECT_EQ(after.size(), before.size() + 2) << after;
    EXPECT_EQ(after, qobject_cast<QLineEdit*>(box)->text().toStdString());
  }
}

// The help covers the whole panel, and leaving it must find the settings as they
// were; so the keys may not reach the covered options and buttons either.
TEST_F(FoundByMonkey, HelpKeepsTheCoveredPanelOutOfReach) {
  auto clickOn = [this](Id id) {
    QWidget* w = program.form().widget(id);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  };
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  clickOn(at(Name::Re_set));
  ASSERT_TRUE(program.controls().visible(at(Name::Picture1)));
  clickOn(at(Name::Helpcommand));
  ASSERT_TRUE(program.controls().visible(at(Name::Picture3)));
  ASSERT_EQ(describe(program.controls().focus()), "Command1(0)");

  const GameState before = program.board().game().state();
  for (int i = 0; i < 20; ++i) {
    key(Qt::Key_Tab);
    const std::optional<Id> focus = program.controls().focus();
    ASSERT_TRUE(focus);
    EXPECT_NE(program.controls().design(*focus).container, at(Name::Picture1))
        << "Tab " << i + 1 << " put the focus on " << describe(focus) << " under the help";
    key(Qt::Key_Right);  // would choose another option of a focused group
    // Return on "戻る" leaves the help, which is its job; on a covered button it
    // would press that button.
    if (!(program.controls().focus() == at(Name::Command1))) key(Qt::Key_Return);
  }
  EXPECT_TRUE(program.controls().visible(at(Name::Picture3)));
  EXPECT_TRUE(program.controls().visible(at(Name::Picture1))) << "a game started under the help";
  const GameState& after = program.board().game().state();
  EXPECT_EQ(after.GameKind, before.GameKind);
  EXPECT_EQ(after.ComSide, before.ComSide);
  EXPECT_EQ(after.Level, before.Level);
  EXPECT_EQ(after.ShowOrder, before.ShowOrder);
}

}  // namespace
}  // namespace kesta
