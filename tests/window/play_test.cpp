#include <QRadioButton>
#include <set>

#include "window_fixture.h"

namespace kesta::testing {
namespace {

const QColor kRedFrame(255, 0, 0);
const QColor kYellowFrame(255, 255, 15);
const QColor kGreyLight(64, 64, 64);

class Play : public WindowTest {
 protected:
  [[nodiscard]] QColor buttonFace() { return form().palette().color(QPalette::Button); }
  [[nodiscard]] QColor sideColour(int side) { return side == 1 ? kRedFrame : kYellowFrame; }
  [[nodiscard]] bool checked(Id id) { return qobject_cast<QRadioButton*>(widget(id))->isChecked(); }

  // The pictures on the board show exactly what the game holds.
  void expectBoardMirrorsState() {
    for (int c = 0; c < 9; ++c) {
      for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(showing(at(Name::Circles, 9 * s + c)), state().Board[c] == s)
            << "cell " << c << " side " << s;
      }
    }
  }

  // Frames: each side's colour on its focus cell, button face elsewhere.
  void expectFramesMirrorState() {
    const GameState& s = state();
    for (int c = 0; c < 9; ++c) {
      const QColor shown = backColour(at(Name::Picture4, c));
      const bool first = s.FocusFirst == c;
      const bool second = s.FocusSecond == c;
      if (first && second) {
        EXPECT_TRUE(shown == kRedFrame || shown == kYellowFrame) << "cell " << c;
      } else if (first) {
        EXPECT_EQ(shown, kRedFrame) << "cell " << c;
      } else if (second) {
        EXPECT_EQ(shown, kYellowFrame) << "cell " << c;
      } else {
        EXPECT_EQ(shown, buttonFace()) << "cell " << c;
      }
    }
  }

  void expectTurnLightsOn(int side) {
    EXPECT_EQ(backColour(at(Name::Picture2, side - 1)), kRedFrame);
    EXPECT_EQ(backColour(at(Name::Picture2, 2 - side)), kGreyLight);
    EXPECT_TRUE(showing(at(Name::NextCircle, side)));
    EXPECT_FALSE(showing(at(Name::NextCircle, 3 - side)));
  }

  // Hover over a cell and click it, as the person to move.
  void playByMouse(int cell) {
    const int side = state().Turn;
    moveOver(at(Name::Circles, cell));
    EXPECT_EQ(shownText(at(Name::Text8)), "クリック又は<Enter>を押す。");
    EXPECT_EQ(backColour(at(Name::Picture4, cell)), sideColour(side));
    EXPECT_EQ(qtFocus(), at(Name::Picture4, cell));
    click(at(Name::Circles, cell));
  }

  void tabUntil(Id target, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < 40 && controls().focus() != target; ++i) key(Qt::Key_Tab, modifiers);
    ASSERT_EQ(controls().focus(), target);
    EXPECT_EQ(qtFocus(), target);
  }

  void tabToCell(int cell) {
    tabUntil(at(Name::Picture4, cell));
    EXPECT_EQ(backColour(at(Name::Picture4, cell)), sideColour(state().Turn));
  }

  [[nodiscard]] int firstEmptyCell() {
    for (int c = 0; c < 9; ++c) {
      if (state().Board[c] == 0) return c;
    }
    return -1;
  }
};

TEST_F(Play, TwoPeopleByMouse) {
  click(at(Name::Option1, 1));
  EXPECT_TRUE(checked(at(Name::Option1, 1)));
  EXPECT_FALSE(checked(at(Name::Option1, 0)));
  EXPECT_FALSE(widget(at(Name::AttackFrame))->isEnabled());
  EXPECT_EQ(shownText(at(Name::Text2, 0)), "Man 1");
  click(at(Name::start0));
  ASSERT_FALSE(showing(at(Name::Picture1)));
  EXPECT_EQ(state().ComSide, 0);
  expectTurnLightsOn(1);
  EXPECT_EQ(backColour(at(Name::Picture4, 0)), kRedFrame);  // the new game's focus on cell 0

  // The first player renames themselves; the win message reads the box.
  click(at(Name::Text2, 0));
  key(Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), "X");
  EXPECT_EQ(controls().text(at(Name::Text2, 0)), "Man 1X");

  const int moves[] = {0, 3, 1, 4, 2};
  for (const int cell : moves) {
    const int side = state().Turn;
    playByMouse(cell);
    EXPECT_EQ(state().Board[cell], side);
    expectBoardMirrorsState();
    expectFramesMirrorState();
    if (state().GameOver == 0) expectTurnLightsOn(3 - side);
  }
  EXPECT_EQ(state().GameOver, True);
  EXPECT_EQ(shownText(at(Name::Text6)), "Man 1X win!");
  EXPECT_EQ(shownText(at(Name::Text3, 0)), "1");
  EXPECT_EQ(shownText(at(Name::Text3, 1)), "");
  EXPECT_EQ(shownText(at(Name::Text8)), "次のゲームを選んでください");
  expectTurnLightsOn(1);  // the winner keeps the turn

  moveOver(at(Name::Circles, 9));  // the red disc on cell 0
  EXPECT_EQ(shownText(at(Name::Text8)), "ここは選べません");
  click(at(Name::Circles, 5));  // the game is over: nothing is placed
  EXPECT_EQ(state().Board[5], 0);
  moveOver(at(Name::MainCommand));
  EXPECT_EQ(shownText(at(Name::Text8)), "次のゲームに進みます。");

  click(at(Name::MainCommand));
  EXPECT_EQ(state().GameOver, 0);
  expectBoardMirrorsState();
  EXPECT_EQ(shownText(at(Name::Text3, 0)), "1");
  EXPECT_EQ(shownText(at(Name::Text6)), "");
}

// After a win, choosing the computer as the opponent resets the counts, and the
// scoreboard shows no number that is not a count.
TEST_F(Play, ANewOpponentEmptiesTheScoreboard) {
  click(at(Name::Option1, 1));
  click(at(Name::start0));
  for (const int cell : {0, 3, 1, 4, 2}) click(at(Name::Circles, cell));
  ASSERT_EQ(state().GameOver, True);
  ASSERT_EQ(shownText(at(Name::Text3, 0)), "1");

  click(at(Name::Re_set));
  click(at(Name::Option1, 0));  // 人 対 Ｃｏｍ
  click(at(Name::start0));
  EXPECT_EQ(state().FirstWins, 0);
  EXPECT_EQ(shownText(at(Name::Text3, 0)), "");
  EXPECT_EQ(shownText(at(Name::Text3, 1)), "");
}

TEST_F(Play, AgainstTheComputerByMouseClassicKind) {
  click(at(Name::Option5, 1));
  EXPECT_EQ(shownText(at(Name::Text9)), "普通");
  EXPECT_FALSE(widget(at(Name::Dispframe))->isEnabled());
  click(at(Name::start0));
  // The computer plays the first side and has moved already.
  EXPECT_EQ(state().MoveCount, 1);
  expectBoardMirrorsState();
  expectFramesMirrorState();
  expectTurnLightsOn(2);
  EXPECT_FALSE(showing(at(Name::Text5, 16)));  // no trace row below the analysis level
  EXPECT_EQ(controls().text(at(Name::Text5, 16)), "1");

  for (int turn = 0; turn < 5 && state().GameOver == 0; ++turn) {
    const int cell = firstEmptyCell();
    ASSERT_GE(cell, 0);
    const std::int64_t before = state().MoveCount;
    playByMouse(cell);
    EXPECT_EQ(state().Board[cell], 2);
    expectBoardMirrorsState();
    expectFramesMirrorState();
    // The person's frame stays on the cell just played unless the computer's
    // newest piece shares it (it cannot: the cell is taken).
    EXPECT_EQ(state().FocusSecond, cell);
    if (state().GameOver == 0) {
      EXPECT_EQ(state().MoveCount, before + 2);  // the computer answered inside the click
      EXPECT_EQ(backColour(at(Name::Picture4, state().FocusFirst)), kRedFrame);
      expectTurnLightsOn(2);
    }
  }
  ASSERT_EQ(state().GameOver, True);
  EXPECT_EQ(shownText(at(Name::Text8)), "次のゲームを選んでください");
  const std::string comment = shownText(at(Name::Text6));
  if (state().FirstWins == 1) {
    EXPECT_EQ(comment, "Com win!");
    EXPECT_EQ(shownText(at(Name::Text3, 0)), "1");
  } else if (state().SecondWins == 1) {
    EXPECT_EQ(comment, "Man win!");
    EXPECT_EQ(shownText(at(Name::Text3, 1)), "1");
  } else {
    EXPECT_EQ(comment, "引き分けです");
  }
}

TEST_F(Play, TwoPeopleByKeyboardOnly) {
  key(Qt::Key_Right);  // "人 対 人" in the opponent group
  EXPECT_TRUE(checked(at(Name::Option1, 1)));
  EXPECT_EQ(shownText(at(Name::Text2, 1)), "Man 2");
  tabUntil(at(Name::start0));
  key(Qt::Key_Return);
  ASSERT_FALSE(showing(at(Name::Picture1)));
  EXPECT_EQ(qtFocus(), at(Name::Picture4, 0));

  key(Qt::Key_Return);  // cell 0, first side
  EXPECT_EQ(state().Board[0], 1);
  tabToCell(3);
  key(Qt::Key_Enter);  // the keypad's Enter plays as well
  EXPECT_EQ(state().Board[3], 2);
  tabUntil(at(Name::Picture4, 1), Qt::ShiftModifier);
  key(Qt::Key_A);  // any other key only brings the frame
  EXPECT_EQ(backColour(at(Name::Picture4, 1)), kRedFrame);
  EXPECT_EQ(state().Board[1], 0);
  key(Qt::Key_Return);
  tabToCell(4);
  key(Qt::Key_Return);
  tabUntil(at(Name::Picture4, 2), Qt::ShiftModifier);
  key(Qt::Key_Return);

  expectBoardMirrorsState();
  expectFramesMirrorState();
  EXPECT_EQ(state().GameOver, True);
  EXPECT_EQ(shownText(at(Name::Text6)), "Man 1 win!");
  EXPECT_EQ(shownText(at(Name::Text3, 0)), "1");

  // Enter on a free cell after the win places nothing.
  tabToCell(5);
  key(Qt::Key_Return);
  EXPECT_EQ(state().Board[5], 0);

  // The buttons beside the board take the frame away and give their hint.
  tabUntil(at(Name::MainCommand));
  EXPECT_EQ(shownText(at(Name::Text8)), "次のゲームに進みます。");
  expectFramesMirrorState();
  key(Qt::Key_Space);  // a button is pressed by Space once
  EXPECT_EQ(state().GameOver, 0);
  EXPECT_EQ(state().MoveCount, 0);
  EXPECT_EQ(qtFocus(), at(Name::Picture4, 0));
}

TEST_F(Play, AgainstTheComputerByKeyboardAtTheAnalysisLevel) {
  tabUntil(at(Name::Option3, 0));
  for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
  EXPECT_TRUE(checked(at(Name::Option3, 3)));
  EXPECT_EQ(shownText(at(Name::Text1)), "解析");
  tabUntil(at(Name::start0));
  key(Qt::Key_Return);

  EXPECT_TRUE(showing(at(Name::Text4)));
  for (int k = 0; k < 20; ++k) EXPECT_TRUE(showing(at(Name::Text5, k))) << k;
  EXPECT_EQ(shownText(at(Name::Text5, 16)), "1");
  const int opening = state().History[0];
  EXPECT_EQ(shownText(at(Name::Text5, 6)), std::to_string(opening));
  EXPECT_EQ(backColour(at(Name::Picture4, opening)), opening == 0 ? kYellowFrame : kRedFrame);
  EXPECT_EQ(backColour(at(Name::Picture4, 0)), kYellowFrame);

  std::vector<int> cells{opening};
  for (int turn = 0; turn < 6 && state().GameOver == 0; ++turn) {
    const int cell = firstEmptyCell();
    ASSERT_GE(cell, 0);
    tabToCell(cell);
    key(Qt::Key_Return);
    EXPECT_EQ(state().Board[cell], 2);
    expectBoardMirrorsState();
    expectFramesMirrorState();
    EXPECT_EQ(shownText(at(Name::Text5, 16)), std::to_string(state().MoveCount));
  }
  // Boxes 6 to 15 hold the cells of the moves so far, oldest on the left.
  const std::int64_t count = state().MoveCount;
  ASSERT_LE(count, 10);
  for (std::int64_t m = 1; m <= count; ++m) {
    EXPECT_FALSE(shownText(at(Name::Text5, static_cast<int>(m + 5))).empty()) << m;
  }
}

TEST_F(Play, TabBeforeTheFirstGameStaysOnThePanel) {
  std::set<std::pair<int, int>> visited;
  for (int i = 0; i < 24; ++i) {
    key(Qt::Key_Tab);
    const auto focus = qtFocus();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus, controls().focus());
    visited.insert({static_cast<int>(focus->name), focus->index});
  }
  const std::set<std::pair<int, int>> panel{
      {static_cast<int>(Name::Option5), 0},     {static_cast<int>(Name::Option1), 0},
      {static_cast<int>(Name::Option2), 0},     {static_cast<int>(Name::Option3), 0},
      {static_cast<int>(Name::Option4), 0},     {static_cast<int>(Name::start0), 0},
      {static_cast<int>(Name::Helpcommand), 0}, {static_cast<int>(Name::EndCommand0), 0},
  };
  EXPECT_EQ(visited, panel);
  EXPECT_EQ(ends, 0);
}

TEST_F(Play, OptionButtonsFollowTheModelOnly) {
  click(at(Name::Option3, 0));  // the selected one: nothing changes
  EXPECT_TRUE(checked(at(Name::Option3, 0)));
  click(at(Name::Option3, 1));
  EXPECT_TRUE(checked(at(Name::Option3, 1)));
  EXPECT_FALSE(checked(at(Name::Option3, 0)));
  EXPECT_EQ(shownText(at(Name::Text1)), "中級");
  EXPECT_EQ(qtFocus(), at(Name::Option3, 1));
  key(Qt::Key_Left);
  EXPECT_TRUE(checked(at(Name::Option3, 0)));
  EXPECT_FALSE(checked(at(Name::Option3, 1)));
  key(Qt::Key_Left);  // wraps to the last of the group
  EXPECT_TRUE(checked(at(Name::Option3, 3)));

  // A disabled group takes no click.
  click(at(Name::Option1, 1));
  click(at(Name::Option2, 1));
  EXPECT_TRUE(checked(at(Name::Option2, 0)));
  EXPECT_FALSE(checked(at(Name::Option2, 1)));
  EXPECT_EQ(state().ComSide, 0);
}

TEST_F(Play, CommandButtonsRunTheirClickOnce) {
  controls().setRecording(true);
  click(at(Name::Helpcommand));
  int shows = 0;
  for (const Write& w : controls().writes()) {
    if (w.id == at(Name::Picture3) && w.prop == Prop::Visible) ++shows;
  }
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(showing(at(Name::Picture3)));
  EXPECT_EQ(qtFocus(), at(Name::Command1));
  EXPECT_FALSE(qobject_cast<QAbstractButton*>(widget(at(Name::Helpcommand)))->isDown());

  controls().clearWrites();
  key(Qt::Key_Space);  // "戻る" has the focus
  EXPECT_FALSE(showing(at(Name::Picture3)));
  EXPECT_EQ(qtFocus(), at(Name::Option1, 0));
  int hides = 0;
  for (const Write& w : controls().writes()) {
    if (w.id == at(Name::Picture3) && w.prop == Prop::Visible) ++hides;
  }
  EXPECT_EQ(hides, 1);
}

TEST_F(Play, HoverHintsFromRealMouseMoves) {
  struct Case {
    Id over;
    const char* text7;
  };
  const Case cases[] = {
      {at(Name::start0), "このボタンを押すとゲーム開始です。"},
      {at(Name::Option3, 2), "あなたの勝ちパターンをも阻止します。"},
      {at(Name::Picture1), "ゲームを始めるときは<開始>ボタン"},
      {at(Name::Option2, 1), "コンピュータが後手（黄）。"},
      {at(Name::Text7), "コンピュータが後手（黄）。"},  // text boxes have no hint
  };
  for (const Case& c : cases) {
    if (c.over == at(Name::Picture1)) {
      moveAt(QPoint(440, 280));  // the panel's free surface, bottom right
    } else {
      moveOver(c.over);
    }
    EXPECT_EQ(shownText(at(Name::Text7)), c.text7) << nameOf(c.over.name);
  }
  // A frame's caption has its own hint, not the panel's.
  const QWidget* frame = widget(at(Name::LevelFrame));
  moveAt(frame->mapTo(&form(), QPoint(frame->width() - 4, 4)));
  EXPECT_EQ(shownText(at(Name::Text7)), "レベルを選んでください。思考の深さが変わります。");

  // The options of a closed group report to the panel.
  click(at(Name::Option1, 1));
  moveOver(at(Name::Option2, 1));
  EXPECT_EQ(shownText(at(Name::Text7)), "ゲームを始めるときは<開始>ボタン");

  // Over the help picture no line changes.
  moveOver(at(Name::Helpcommand));
  click(at(Name::Helpcommand));
  moveAt(QPoint(100, 100));
  EXPECT_EQ(shownText(at(Name::Text7)), "ゲームの簡単な説明をします。");
}

TEST_F(Play, LinkOpensItsCaption) {
  click(at(Name::LblHTTP, 1));
  ASSERT_EQ(shell.calls.size(), 1U);
  EXPECT_EQ(shell.calls[0].operation, "open");
  EXPECT_EQ(shell.calls[0].file, controls().text(at(Name::LblHTTP, 1)));
  EXPECT_EQ(shell.calls[0].file, shownText(at(Name::LblHTTP, 1)));
  EXPECT_TRUE(shell.calls[0].parametersNull);
  EXPECT_EQ(shell.calls[0].directory, "");
  EXPECT_EQ(ends, 0);
}

TEST_F(Play, QuitButtonsAndClosingEndAtOnce) {
  struct Case {
    const char* how;
    bool inGame;
  };
  for (const Case c : {Case{"panel", false}, Case{"board", true}, Case{"close", true}}) {
    SCOPED_TRACE(c.how);
    Program other(random, shell, [this] { ++ends; });
    other.start();
    ends = 0;
    BoardForm& f = other.form();
    auto clickOn = [&f](Id id) {
      QWidget* w = f.widget(id);
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    };
    if (c.inGame) clickOn(at(Name::start0));
    const std::string how = c.how;
    if (how == "panel") clickOn(at(Name::EndCommand0));
    if (how == "board") clickOn(at(Name::EndCommand));
    if (how == "close") f.close();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(other.controls().ended());
    // Nothing runs any more.
    const std::int64_t moves = other.board().game().state().MoveCount;
    clickOn(at(Name::Helpcommand));
    clickOn(at(Name::Circles, 4));
    EXPECT_EQ(other.board().game().state().MoveCount, moves);
    EXPECT_FALSE(f.widget(at(Name::Picture3))->isVisibleTo(&f));
    f.close();
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
}  // namespace kesta::testing
