// New game and the three buttons that start one.

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace kesta::testing {
namespace {

// Checks what NewGame resets, what it keeps, and how the three buttons wrap it. The tests bring
// the game into a known state, run one entry point and compare the resulting state, often with the
// recorded writes in order. Several put the focus on a button beforehand, since NewGame gives cell
// 0 the focus and that event paints the frame there. With the computer on the first side, two
// scripted draws feed its opening move.
constexpr Id kMainCommand{Name::MainCommand, 0};
constexpr Id kReset{Name::Re_set, 0};
constexpr Id kEndCommand{Name::EndCommand, 0};
constexpr Id kPanel{Name::Picture1, 0};
constexpr Id kText4{Name::Text4, 0};

// Listed in the order in which the game writes TabStop, the same for switching on and off, since
// the tests compare sequences.
[[nodiscard]] std::vector<Id> boardTabStops() {
  std::vector<Id> ids{kMainCommand, kReset, kEndCommand};
  for (int c = 0; c < 9; ++c) ids.push_back(picture4(c));
  return ids;
}

// The window writes of a new game without a computer move, the frame of cell 0
// that the focus brings included.
[[nodiscard]] std::vector<Write> resetWrites(bool traceShown) {
  std::vector<Write> w{textWrite(kText8, "")};
  for (int c = 0; c < 9; ++c) {
    w.push_back(visibleWrite(circles(c), true));
    w.push_back(visibleWrite(circles(9 + c), false));
    w.push_back(visibleWrite(circles(18 + c), false));
    w.push_back(colourWrite(picture4(c), kButtonFace));
  }
  w.push_back(visibleWrite({Name::NextCircle, 0}, false));
  // NextCircle is indexed by side, Picture2 by side - 1: the first side is to move, so circle 1
  // shows and box 0 is red.
  w.push_back(visibleWrite({Name::NextCircle, 1}, true));
  w.push_back(visibleWrite({Name::NextCircle, 2}, false));
  w.push_back(colourWrite({Name::Picture2, 1}, kDarkGrey));
  w.push_back(colourWrite({Name::Picture2, 0}, kRed));
  w.push_back(textWrite(kText6, ""));
  for (int i = 0; i < 18; ++i) w.push_back(textWrite(label2(i), ""));
  w.push_back(textWrite(kText4, ""));
  for (int i = 0; i < 20; ++i) w.push_back(textWrite(text5(i), ""));
  w.push_back(visibleWrite(kText4, traceShown));
  for (int i = 0; i < 20; ++i) w.push_back(visibleWrite(text5(i), traceShown));
  // Comes last, from the focus on cell 0. It is the only frame write after the squares are
  // cleared, so both focus fields must be NoCell before the focus moves; a stale one would add a
  // write for its square.
  w.push_back(colourWrite(picture4(0), kRed));
  return w;
}

class NewGameTest : public GameTest {
 public:
  // A running vanishing-kind game with age numbers, a full trace row and frames.
  void playSomething() {
    startGame(0, 1, 4);
    play({0, 1, 5, 3, 7, 8, 2, 0, 1, 5, 4});
    ASSERT_EQ(s().GameOver, False);
    // These texts are set by hand, so the reset has something to clear whatever the game itself
    // wrote.
    controls.setText(kText8, "hint");
    controls.setText(kText4, "L1ab");
    controls.setText(text5(0), "3");
    // After eleven moves the second side is to move, so this gives it a frame on 6 that the reset
    // must drop.
    game.BackColor_change(6);
    controls.setFocus(kMainCommand);  // as a click on the button would
  }
};

class NewGameLevelTest : public NewGameTest, public ::testing::WithParamInterface<int16> {};

TEST_P(NewGameLevelTest, ClearsEverythingAndShowsTheTraceOnlyForAnalysis) {
  playSomething();
  // Set after playSomething, whose startGame puts the level at 4.
  s().Level = GetParam();
  s().MoveCell = 3;
  controls.clearWrites();
  game.NewGame();

  const bool traceShown = GetParam() >= 4;
  EXPECT_EQ(controls.writes(), resetWrites(traceShown));

  EXPECT_EQ(s().GameOver, False);
  EXPECT_EQ(s().MoveCount, 0);
  EXPECT_EQ(s().Board, (std::array<int16, 9>{}));
  EXPECT_EQ(s().Turn, 1);
  for (const int16 slot : s().History) EXPECT_EQ(slot, NoCell);
  EXPECT_EQ(s().HistoryPos, 0);
  EXPECT_EQ(s().MoveCell, 3);  // left for the next placement to set
  EXPECT_EQ(s().FocusFirst, 0);
  EXPECT_EQ(s().FocusSecond, NoCell);
  EXPECT_EQ(controls.focus(), std::optional<Id>(picture4(0)));
  expectPicturesMirrorBoard();
  for (int c = 1; c < 9; ++c) EXPECT_EQ(controls.backColor(picture4(c)), kButtonFace);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(controls.text(label2(i)), "");
  EXPECT_EQ(controls.visible(kText4), traceShown);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(controls.text(text5(i)), "");
    EXPECT_EQ(controls.visible(text5(i)), traceShown);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, NewGameLevelTest, ::testing::Values(1, 2, 3, 4));

TEST_F(NewGameTest, KeepsWinCountsNamesAndTheirBoxes) {
  startGame(0);
  play({0, 3, 1, 4, 2});  // first side wins
  ASSERT_EQ(controls.text(kText8), "次のゲームを選んでください");
  startGame(0);
  play({0, 3, 1, 4, 8, 5});  // second side wins
  play({0, 3});              // ignored: the game is over
  startGame(0);
  play({4, 0});  // a running game, ended by the next new game without a result

  controls.setFocus(kMainCommand);
  controls.clearWrites();
  game.NewGame();
  EXPECT_EQ(s().FirstWins, 1);
  EXPECT_EQ(s().SecondWins, 1);
  EXPECT_EQ(controls.text({Name::Text3, 0}), "1");
  EXPECT_EQ(controls.text({Name::Text3, 1}), "1");
  EXPECT_EQ(controls.text({Name::Text2, 0}), "Man 1");
  EXPECT_EQ(controls.text({Name::Text2, 1}), "Man 2");
  // Equal text alone would not show this: the boxes are not even rewritten.
  EXPECT_TRUE(writesTo(controls.writes(), Name::Text3).empty());
  EXPECT_TRUE(writesTo(controls.writes(), Name::Text2).empty());
  EXPECT_EQ(controls.text(kText8), "");
}

struct OpeningCase {
  const char* what;
  int16 kind;
  int16 level;
  // Times 9 with the fraction dropped gives the cell: 0.3 makes 2.7, so 2; 0.9 makes 8.1, so 8.
  float cellDraw;
  int cell;
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.what;
}

class ComputerOpensTest : public NewGameTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ComputerOpensTest, FirstMoveLandsInTheClearedWindow) {
  const OpeningCase& c = GetParam();
  s().GameKind = c.kind;
  // startGame would put ComSide back to 0, so the fields are set here and NewGame is called
  // directly.
  s().ComSide = 1;
  s().Level = c.level;
  // One such move takes two draws, first the cell, then the comment.
  random.script({c.cellDraw, 0.0F});
  game.NewGame();

  EXPECT_EQ(random.remaining(), 0U);
  EXPECT_EQ(s().MoveCount, 1);
  EXPECT_EQ(s().Turn, 2);
  EXPECT_EQ(s().GameOver, False);
  EXPECT_EQ(std::count(s().Board.begin(), s().Board.end(), 1), 1);
  EXPECT_EQ(s().Board[static_cast<std::size_t>(c.cell)], 1);
  expectPicturesMirrorBoard();
  EXPECT_EQ(controls.text(kText8), "");
  EXPECT_EQ(controls.text(text5(16)), "1");
  EXPECT_EQ(controls.text(text5(6)), std::to_string(c.cell));
  EXPECT_NE(controls.text(kText4), "");  // the computer's trace survives the reset
  EXPECT_EQ(controls.visible(kText4), c.level >= 4);
  // The computer's frame stays on its cell; the person's frame comes to cell 0 and
  // shows there even when both share it.
  EXPECT_EQ(s().FocusFirst, c.cell);
  EXPECT_EQ(s().FocusSecond, 0);
  EXPECT_EQ(controls.backColor(picture4(0)), kSecondFrame);
  // On cell 0 the person's frame, painted later, covers the red one.
  if (c.cell != 0) {
    EXPECT_EQ(controls.backColor(picture4(c.cell)), kRed);
  }
  EXPECT_TRUE(controls.visible({Name::NextCircle, 2}));
  EXPECT_FALSE(controls.visible({Name::NextCircle, 1}));
}

INSTANTIATE_TEST_SUITE_P(FirstSide, ComputerOpensTest,
                         ::testing::Values(OpeningCase{"analysisCentre", 0, 4, 0.5F, 4},
                                           OpeningCase{"analysisCorner", 0, 4, 0.0F, 0},
                                           OpeningCase{"beginnerVanishing", 0, 1, 0.9F, 8},
                                           OpeningCase{"classicBeginner", 1, 1, 0.3F, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NewGameTest, Start0HidesThePanelAndTurnsTabStopsOnBeforeTheGame) {
  s().ComSide = 0;
  controls.clearWrites();
  game.start0_Click();
  const std::vector<Write>& w = controls.writes();
  // One panel write and twelve tab stops, so the new game's first write is at index 13.
  std::vector<Write> expected{visibleWrite(kPanel, false)};
  for (const Id id : boardTabStops()) expected.push_back(Write{id, Prop::TabStop, "", True});
  // Ends the test before the range and the index below could run past the recorded writes.
  ASSERT_GT(w.size(), expected.size());
  EXPECT_EQ(std::vector<Write>(w.begin(), w.begin() + static_cast<long>(expected.size())),
            expected);
  EXPECT_EQ(w[expected.size()], textWrite(kText8, ""));  // then the new game
  EXPECT_FALSE(controls.visible(kPanel));
  for (const Id id : boardTabStops()) EXPECT_TRUE(controls.tabStop(id));
  EXPECT_EQ(controls.focus(), std::optional<Id>(picture4(0)));
}

// Reset works in the opposite order to start0: the new game runs first, computer move included,
// then the tab stops go off and the panel appears last.
TEST_F(NewGameTest, ResetPlaysTheNewGameBehindThePanel) {
  s().ComSide = 1;
  random.script({0.5F, 0.0F});
  game.start0_Click();
  ASSERT_EQ(s().MoveCount, 1);
  random.script({0.9F, 0.0F});  // the first move of the game behind the panel
  // Takes the focus off cell 0, so that the new game's focus there is a change again.
  controls.setFocus(kReset);
  controls.clearWrites();
  game.Re_set_Click();

  EXPECT_EQ(random.remaining(), 0U);
  EXPECT_EQ(s().MoveCount, 1);
  EXPECT_EQ(s().Board[8], 1);
  EXPECT_EQ(controls.focus(), std::optional<Id>(picture4(0)));
  std::vector<Write> expected;
  for (const Id id : boardTabStops()) expected.push_back(Write{id, Prop::TabStop, "", False});
  expected.push_back(visibleWrite(kPanel, true));
  const std::vector<Write>& w = controls.writes();
  ASSERT_GT(w.size(), expected.size());
  // Compared from the end, so the test does not depend on how many writes the new game makes
  // before them.
  EXPECT_EQ(std::vector<Write>(w.end() - static_cast<long>(expected.size()), w.end()), expected);
  EXPECT_EQ(w.front(), textWrite(kText8, ""));  // the new game comes first
  EXPECT_TRUE(controls.visible(kPanel));
  for (const Id id : boardTabStops()) EXPECT_FALSE(controls.tabStop(id));

  // Starting again replaces the game behind the panel.
  random.script({0.0F, 0.0F});
  controls.setFocus(Id{Name::start0, 0});
  game.start0_Click();
  EXPECT_EQ(s().MoveCount, 1);
  EXPECT_EQ(s().Board[0], 1);
  // Cell 8 held the opening of the game behind the panel; 0 shows that this game was dropped, not
  // continued.
  EXPECT_EQ(s().Board[8], 0);
  for (const Id id : boardTabStops()) EXPECT_TRUE(controls.tabStop(id));
}

TEST_F(NewGameTest, MainCommandStartsANewGame) {
  startGame(0);
  play({4, 0, 8});
  // Goes through FrameHandlers::click, unlike the direct calls above. The computer plays no side
  // here, so the board stays empty.
  controls.userClick(kMainCommand);
  EXPECT_EQ(s().MoveCount, 0);
  EXPECT_EQ(s().Board, (std::array<int16, 9>{}));
  EXPECT_EQ(s().FocusFirst, 0);
}

}  // namespace
}  // namespace kesta::testing
