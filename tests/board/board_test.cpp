/*
 * Tests the board against a model of the window instead of a real one. A Rig joins the Controls
 * model, scripted random draws, a shell that records its calls, and the Board; events raised by
 * the controls pass through a Forwarder, which logs them and hands them on to the board. Tests act
 * through the controls' user methods, or call the board directly to aim at one handler, and then
 * compare the game state, the recorded writes and the logged events. Most of them call load first,
 * which runs the start-up and then empties both records, so that what a test finds there is its
 * own doing.
 */
#include "window/board.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/board/probe.h"
#include "tests/support/scripted_random.h"

namespace kesta {
namespace {

using testing::Event;
using testing::id;
using testing::Probe;
using testing::show;
using W = Event::What;

// Stands in for the system call that opens the link. It opens nothing and keeps the arguments of
// each call for the tests to compare.
class FakeShell final : public Shell {
 public:
  struct Call {
    // Text is copied into strings, so a recorded call stays valid after the caller's pointers are
    // gone.
    std::intptr_t owner;
    std::string operation, file;
    // A null pointer and an empty string are different arguments, and a plain string could not
    // tell them apart; directory is optional for the same reason.
    bool parametersNull;
    std::optional<std::string> directory;
    int showCommand;
  };
  std::intptr_t ShellExecuteA(std::intptr_t owner, const char* operation, const char* file,
                              const char* parameters, const char* directory,
                              int showCommand) override {
    calls.push_back({owner, operation, file, parameters == nullptr,
                     directory ? std::optional<std::string>(directory) : std::nullopt,
                     showCommand});
    return 2;  // a failure code: nobody may look at it
  }
  std::vector<Call> calls;
};

// Logs every event on its way to the board, including the nested ones that the
// board's own focus moves cause.
class Forwarder final : public Handlers {
 public:
  // Keeps a reference, so the board must outlive the forwarder.
  explicit Forwarder(Board& board) : board_(board) {}
  void click(Id i) override {
    // Logged before it is passed on, as in the other handlers, so an event stands in the log ahead
    // of the nested events it causes.
    log.click(i);
    board_.click(i);
  }
  void gotFocus(Id i) override {
    log.gotFocus(i);
    board_.gotFocus(i);
  }
  void keyPress(Id i, int k) override {
    log.keyPress(i, k);
    board_.keyPress(i, k);
  }
  void mouseMove(Id i) override {
    log.mouseMove(i);
    board_.mouseMove(i);
  }
  Probe log;

 private:
  Board& board_;
};

// Draws spread over [0, 1) so that a search for an empty cell ends soon.
std::vector<float> spreadDraws() {
  std::vector<float> draws;
  // Multiples of this fraction scatter evenly once their whole part is cut off: 0.618, 0.236,
  // 0.854, 0.472. Times nine these fall on 5, 2, 7 and 4, four different cells in four draws.
  for (int k = 1; k <= 2000; ++k) {
    const double x = k * 0.6180339887;
    // Up to k = 2000 the fraction stays far enough below 1 that narrowing it to float cannot round
    // it up to 1, which would break the range promised for a draw.
    draws.push_back(static_cast<float>(x - static_cast<int>(x)));
  }
  return draws;
}

// One program: the model window, a scripted random source and the board on them.
struct Rig {
  // The hooks capture this object's address, so a Rig must stay where it was built; code that has
  // to pass one around holds it by pointer.
  Rig()
      : random(spreadDraws()),
        board(controls, random, shell,
              WindowHooks{[this] {
                            // Notes the focus and the panel's visibility at the very moment the
                            // window is shown, because the start-up goes on to change the focus
                            // afterwards.
                            ++shows;
                            focusAtShow = controls.focus();
                            panelShownAtShow = controls.visible(id(Name::Picture1));
                          },
                          [this] { ++ends; }}),
        forwarder(board) {
    // Connected in the constructor's body, when both the board and the forwarder exist, so no
    // event can reach a half-built object.
    controls.setHandlers(&forwarder);
    controls.setRecording(true);
  }
  void load() {
    // Runs the real start-up and then drops its events and writes. The counters shows and ends,
    // and the seeding of the random source, are not reset.
    board.Form_Load();
    forwarder.log.events.clear();
    controls.clearWrites();
  }
  // Hands out the live state, which lets tests plant values such as win counts without playing the
  // games.
  [[nodiscard]] GameState& state() { return board.game().state(); }
  // Goes through the controls, so the model decides whether the click selects anything and runs a
  // handler, as it would for a person.
  void choose(Id option) { controls.userClick(option); }
  // Counts since the log was last emptied, nested clicks included.
  [[nodiscard]] int clicks(Id i) const { return forwarder.log.count(W::Click, i); }
  [[nodiscard]] std::vector<Write> writesTo(Id box) const {
    std::vector<Write> out;
    for (const Write& w : controls.writes()) {
      if (w.id == box) out.push_back(w);
    }
    return out;
  }

  // The order of the members matters: the controls, the random source, the shell and the values
  // the hooks write come before the board, so they exist when it is built and are still there when
  // it is destroyed.
  Controls controls;
  kesta::testing::ScriptedRandom random;
  FakeShell shell;
  int shows = 0;
  int ends = 0;
  // Empty when nothing had the focus, but also when the hook never ran, so a test must check shows
  // as well.
  std::optional<Id> focusAtShow;
  bool panelShownAtShow = false;
  Board board;
  Forwarder forwarder;
};

// The options of all five groups. The helpers below and the search over the settings walk this
// list, so an option missing here would go unchecked.
const Id kAllOptions[] = {
    id(Name::Option5, 0), id(Name::Option5, 1), id(Name::Option1, 0), id(Name::Option1, 1),
    id(Name::Option2, 0), id(Name::Option2, 1), id(Name::Option3, 0), id(Name::Option3, 1),
    id(Name::Option3, 2), id(Name::Option3, 3), id(Name::Option4, 0), id(Name::Option4, 1),
};
const Id kFrames[] = {id(Name::Frame1), id(Name::ManorComFrame), id(Name::AttackFrame),
                      id(Name::LevelFrame), id(Name::Dispframe)};

// Asks usable rather than enabled, and so answers what a person could really click. For the
// levels, {0, 2} means that options 0 and 2 are open and 1 and 3 are blocked.
[[nodiscard]] std::set<int> choosable(const Controls& c, Name group) {
  std::set<int> out;
  for (const Id& o : kAllOptions) {
    if (o.name == group && c.usable(o)) out.insert(o.index);
  }
  return out;
}

[[nodiscard]] int selectedIndex(const Controls& c, Name group) {
  // Both failures give a number that is no option index, -1 for no selection and -2 for two, so a
  // comparison with the expected index fails in either case.
  int found = -1;
  for (const Id& o : kAllOptions) {
    if (o.name != group || !c.selected(o)) continue;
    if (found != -1) return -2;  // two selected in one group
    found = o.index;
  }
  return found;
}

// The framework builds a new fixture for each test, so no settings or records carry over. The rig
// is not loaded yet; the tests do that themselves.
class BoardTest : public ::testing::Test {
 protected:
  Rig r;
};

// ---- start-up ----------------------------------------------------------------

TEST_F(BoardTest, StartUpRunsEachSelectionHandlerOnceInOrder) {
  // Called directly instead of through load, which would throw away the events and writes examined
  // below.
  r.board.Form_Load();
  EXPECT_EQ(r.random.seeds(), 1);
  EXPECT_EQ(r.state().Lines, kLines);
  EXPECT_EQ(r.shows, 1);
  EXPECT_FALSE(r.focusAtShow.has_value());  // the focus moves only after the window shows
  EXPECT_TRUE(r.panelShownAtShow);

  // The clicks come from the start-up itself, since no user has acted. Their order is part of the
  // check: game kind, order display, level, first move and last the opponent.
  std::vector<std::string> clicks;
  for (const Event& e : r.forwarder.log.events) {
    if (e.what == W::Click) clicks.push_back(show(e.id));
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"Option5(0)", "Option4(0)", "Option3(0)",
                                              "Option2(0)", "Option1(0)"}));
  EXPECT_EQ(r.forwarder.log.count(W::GotFocus, id(Name::Picture1)), 1);

  const GameState& s = r.state();
  EXPECT_EQ(s.GameKind, 0);
  EXPECT_EQ(s.ComSide, 1);
  EXPECT_EQ(s.Level, 1);
  EXPECT_EQ(s.ShowOrder, 0);
  EXPECT_EQ(s.FirstWins, 0);
  EXPECT_EQ(s.SecondWins, 0);

  EXPECT_EQ(r.controls.focus(), id(Name::Option1, 0));
  for (Name g : {Name::Option5, Name::Option1, Name::Option2, Name::Option3, Name::Option4}) {
    EXPECT_EQ(selectedIndex(r.controls, g), 0) << nameOf(g);
  }
  for (const Id& o : kAllOptions) EXPECT_TRUE(r.controls.usable(o)) << show(o);
  for (const Id& f : kFrames) EXPECT_TRUE(r.controls.enabled(f)) << show(f);
  // The checks above see only the final state. This one looks through the recorded writes, so a
  // control that was disabled for a moment during start-up is caught too.
  for (const Write& w : r.controls.writes()) {
    if (w.prop == Prop::Enabled) {
      EXPECT_EQ(w.value, True) << show(w.id);
    }
  }
  // The keys must be spelled as show prints an id, because the loop below finds the control by
  // comparing these names.
  const std::map<std::string, std::string> texts = {
      {"Text9(0)", "Kesta"}, {"Text1(0)", "初級"},
      {"Text2(0)", "Com"},   {"Text2(1)", "Man"},
      {"Text3(0)", ""},      {"Text3(1)", ""},
      {"Text8(0)", ""},      {"Text7(0)", "ゲームを始めるときは<開始>ボタンを押してね。"},
  };
  for (const auto& [box, text] : texts) {
    for (const ControlDesign& design : layout()) {
      if (show(design.id) == box) {
        EXPECT_EQ(r.controls.text(design.id), text) << box;
      }
    }
  }
  // Of the two pictures that cover the board, the settings panel is up and the help is not; the
  // trace box is hidden as well.
  EXPECT_TRUE(r.controls.shown(id(Name::Picture1)));
  EXPECT_FALSE(r.controls.shown(id(Name::Picture3)));
  EXPECT_FALSE(r.controls.visible(id(Name::Text4)));
  EXPECT_TRUE(r.controls.visible(id(Name::NextCircle, 0)));
}

TEST_F(BoardTest, TabBeforeTheFirstGameVisitsOnlyThePanel) {
  r.load();
  std::set<std::string> visited;
  // Every third key goes backwards, so 30 keys make 20 steps forward and 10 back. The net 10 steps
  // are more than the 8 stops, so the walk passes the whole circle and turns round many times on
  // the way.
  for (int i = 0; i < 30; ++i) {
    r.controls.userKey(i % 3 == 2 ? Key::BackTab : Key::Tab);
    visited.insert(show(*r.controls.focus()));
  }
  // An option group is one stop, at its selected option, which is why index 0 alone appears for
  // the five groups.
  EXPECT_EQ(visited,
            (std::set<std::string>{"Option5(0)", "Option1(0)", "Option2(0)", "Option3(0)",
                                   "Option4(0)", "start0(0)", "Helpcommand(0)", "EndCommand0(0)"}));
  // Moving the focus onto an option must not choose it.
  for (const Event& e : r.forwarder.log.events) EXPECT_NE(e.what, W::Click) << show(e.id);
}

TEST_F(BoardTest, StartAndChangeSettingsSwitchWhatTabReaches) {
  r.load();
  r.controls.userClick(id(Name::start0));
  std::set<std::string> visited;
  // The board has 12 stops, 3 buttons and 9 cells, so 24 keys go round twice and would show a
  // stray stop.
  for (int i = 0; i < 24; ++i) {
    r.controls.userKey(Key::Tab);
    visited.insert(show(*r.controls.focus()));
  }
  std::set<std::string> board = {"MainCommand(0)", "Re_set(0)", "EndCommand(0)"};
  for (int c = 0; c < 9; ++c) board.insert("Picture4(" + std::to_string(c) + ")");
  EXPECT_EQ(visited, board);

  r.controls.userClick(id(Name::Re_set));
  visited.clear();
  // Twice round the 8 stops of the panel.
  for (int i = 0; i < 16; ++i) {
    r.controls.userKey(Key::Tab);
    visited.insert(show(*r.controls.focus()));
  }
  // Back on the panel, the cells and buttons beneath it must be out of reach of the keyboard
  // again.
  EXPECT_EQ(visited.count("Picture4(0)") + visited.count("MainCommand(0)"), 0u);
  EXPECT_TRUE(visited.contains("start0(0)"));
}

// ---- settings panel ------------------------------------------------------------

TEST_F(BoardTest, TwoPeopleAfterPersonFirst) {
  r.load();
  // Moves away from the start-up choices first, so the resets caused by choosing two people have
  // something to undo.
  r.choose(id(Name::Option2, 1));
  EXPECT_EQ(r.state().ComSide, 2);
  r.choose(id(Name::Option3, 2));
  // Non-zero counts are planted so that a missing reset shows.
  r.state().FirstWins = 4;
  r.state().SecondWins = 2;
  r.choose(id(Name::Option1, 1));

  EXPECT_EQ(r.clicks(id(Name::Option2, 0)), 1);  // "Ｃｏｍ" got selected on the way
  EXPECT_EQ(r.clicks(id(Name::Option3, 0)), 1);
  const GameState& s = r.state();
  EXPECT_EQ(s.ComSide, 0);
  EXPECT_EQ(s.Level, 1);
  EXPECT_EQ(s.FirstWins, 0);
  EXPECT_EQ(s.SecondWins, 0);
  EXPECT_EQ(r.controls.text(id(Name::Text2, 0)), "Man 1");
  EXPECT_EQ(r.controls.text(id(Name::Text2, 1)), "Man 2");
  EXPECT_EQ(r.controls.text(id(Name::Text1)), "初級");
  EXPECT_EQ(selectedIndex(r.controls, Name::Option2), 0);
  EXPECT_EQ(selectedIndex(r.controls, Name::Option3), 0);
  EXPECT_TRUE(choosable(r.controls, Name::Option2).empty());
  EXPECT_TRUE(choosable(r.controls, Name::Option3).empty());
  EXPECT_FALSE(r.controls.enabled(id(Name::AttackFrame)));
  EXPECT_FALSE(r.controls.enabled(id(Name::LevelFrame)));
  EXPECT_EQ(r.controls.focus(), id(Name::Option1, 1));

  // A new game then gives the computer no move.
  r.controls.userClick(id(Name::start0));
  EXPECT_EQ(r.state().MoveCount, 0);
  // No draw was taken from the random source, so no move was sought even at the level that plays
  // by chance.
  EXPECT_EQ(r.random.used(), 0u);
}

TEST_F(BoardTest, ClassicKindFromAHigherLevel) {
  // Option index n stands for level n + 1, so these are levels 2 and 4. The classic kind offers
  // neither, and the switch must fall back to level 1.
  for (int level : {1, 3}) {  // "中級" and "解析モード"
    SCOPED_TRACE(level);
    // A new rig for each level, because the first pass leaves the classic kind selected and the
    // second has to start from the vanishing one.
    Rig rig;
    rig.load();
    rig.choose(id(Name::Option3, level));
    // Turns the order display on, so that its return to 0 below is a real change.
    rig.choose(id(Name::Option4, 1));
    rig.choose(id(Name::Option5, 1));
    const GameState& s = rig.state();
    EXPECT_EQ(s.GameKind, 1);
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.ShowOrder, 0);
    EXPECT_EQ(rig.controls.text(id(Name::Text9)), "普通");
    EXPECT_EQ(rig.controls.text(id(Name::Text1)), "初級");
    EXPECT_EQ(selectedIndex(rig.controls, Name::Option3), 0);
    EXPECT_EQ(selectedIndex(rig.controls, Name::Option4), 0);
    EXPECT_EQ(choosable(rig.controls, Name::Option3), (std::set<int>{0, 2}));
    EXPECT_TRUE(choosable(rig.controls, Name::Option4).empty());
    EXPECT_FALSE(rig.controls.enabled(id(Name::Dispframe)));
  }
}

TEST_F(BoardTest, BackToTheVanishingKindKeepsLevelAndOrderDisplay) {
  r.load();
  r.choose(id(Name::Option5, 1));
  // Index 2 is level 3, one of the two that the classic kind offers, so it is a valid choice on
  // both sides of the switch back.
  r.choose(id(Name::Option3, 2));
  r.choose(id(Name::Option5, 0));
  EXPECT_EQ(r.controls.text(id(Name::Text9)), "Kesta");
  EXPECT_EQ(r.state().Level, 3);
  EXPECT_EQ(r.state().ShowOrder, 0);
  EXPECT_EQ(selectedIndex(r.controls, Name::Option3), 2);
  EXPECT_EQ(selectedIndex(r.controls, Name::Option4), 0);
  EXPECT_EQ(choosable(r.controls, Name::Option3), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(choosable(r.controls, Name::Option4), (std::set<int>{0, 1}));
}

TEST_F(BoardTest, TwoPeopleThenClassicThenVanishing) {
  r.load();
  r.choose(id(Name::Option1, 1));
  // Choosing two people closes the level frame together with its options; the steps below show
  // that the frame and the options can then part ways.
  EXPECT_FALSE(r.controls.enabled(id(Name::LevelFrame)));
  r.choose(id(Name::Option5, 1));
  EXPECT_TRUE(choosable(r.controls, Name::Option3).empty());
  EXPECT_TRUE(r.controls.enabled(id(Name::LevelFrame)));  // the classic branch opened it
  EXPECT_TRUE(choosable(r.controls, Name::Option4).empty());
  r.choose(id(Name::Option5, 0));
  // The switch back must not open the levels, since there is still no computer to play at them.
  EXPECT_TRUE(choosable(r.controls, Name::Option3).empty());
  EXPECT_TRUE(r.controls.enabled(id(Name::LevelFrame)));
  EXPECT_EQ(choosable(r.controls, Name::Option4), (std::set<int>{0, 1}));
  EXPECT_EQ(r.state().ComSide, 0);

  // Back to the computer: it moves first, "初級" stays, and levels open again.
  r.choose(id(Name::Option1, 0));
  EXPECT_EQ(r.state().ComSide, 1);
  EXPECT_EQ(selectedIndex(r.controls, Name::Option2), 0);
  EXPECT_EQ(selectedIndex(r.controls, Name::Option3), 0);
  EXPECT_EQ(choosable(r.controls, Name::Option2), (std::set<int>{0, 1}));
  EXPECT_EQ(choosable(r.controls, Name::Option3), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(r.controls.text(id(Name::Text2, 0)), "Com");
  EXPECT_EQ(r.controls.focus(), id(Name::Option1, 0));
}

TEST_F(BoardTest, FirstMoveSetsSideNamesAndResetsCounts) {
  r.load();
  struct Step {
    int option;
    int16 comSide;
    const char* first;
    const char* second;
  };
  // Starts with option 1 because option 0 is selected after loading, and clicking a selected
  // option runs nothing. The second step then returns to option 0.
  for (const Step& st : {Step{1, 2, "Man", "Com"}, Step{0, 1, "Com", "Man"}}) {
    // Planted anew in each step, as the step before has just cleared them.
    r.state().FirstWins = 3;
    r.state().SecondWins = 1;
    r.choose(id(Name::Option2, st.option));
    EXPECT_EQ(r.state().ComSide, st.comSide);
    EXPECT_EQ(r.controls.text(id(Name::Text2, 0)), st.first);
    EXPECT_EQ(r.controls.text(id(Name::Text2, 1)), st.second);
    EXPECT_EQ(r.state().FirstWins, 0);
    EXPECT_EQ(r.state().SecondWins, 0);
  }
}

TEST_F(BoardTest, KindLevelAndOrderDisplayLeaveTheCountsAlone) {
  r.load();
  r.state().FirstWins = 3;
  r.state().SecondWins = 1;
  // The order matters: index 3 of the levels and the order display can be chosen only in the
  // vanishing kind, so the return to it comes first.
  for (const Id& o : {id(Name::Option5, 1), id(Name::Option3, 2), id(Name::Option5, 0),
                      id(Name::Option3, 3), id(Name::Option4, 1)}) {
    r.choose(o);
  }
  EXPECT_EQ(r.state().FirstWins, 3);
  EXPECT_EQ(r.state().SecondWins, 1);
  // The last two clicks must have taken effect, or unchanged counts would prove nothing.
  EXPECT_EQ(r.state().Level, 4);
  EXPECT_EQ(r.controls.text(id(Name::Text1)), "解析");
  EXPECT_EQ(r.state().ShowOrder, 1);
}

TEST_F(BoardTest, ChoosingTheSelectedOptionAgainChangesNothing) {
  r.load();
  // Index 0 of each group is what start-up selected, so none of these clicks changes a selection.
  for (const Id& o : {id(Name::Option5, 0), id(Name::Option1, 0), id(Name::Option2, 0),
                      id(Name::Option3, 0), id(Name::Option4, 0)}) {
    r.choose(o);
  }
  EXPECT_TRUE(r.controls.writes().empty());
  for (const Event& e : r.forwarder.log.events) EXPECT_NE(e.what, W::Click) << show(e.id);
}

// The count boxes follow the counts: where a panel choice resets them, both boxes
// empty, as at start-up; nothing else of the panel, no new game and no visit to the
// help touches them.
TEST(Scoreboard, BoxesEmptyWithEveryResetOfTheCountsAndOnlyThen) {
  const Id com = id(Name::Option1, 0), people = id(Name::Option1, 1);
  const Id comFirst = id(Name::Option2, 0), manFirst = id(Name::Option2, 1);
  struct Case {
    const char* what;
    std::vector<Id> clicks;  // after 設定変更
    bool reset;
  };
  const Case cases[] = {
      {"人 対 Ｃｏｍ", {com}, true},
      {"人 対 Ｃｏｍ, then 人 first", {com, manFirst}, true},
      {"人 対 Ｃｏｍ, 人 first, Ｃｏｍ first again", {com, manFirst, comFirst}, true},
      {"人 対 人 again: the selected option runs nothing", {people}, false},
      {"普通のＯＸ and back", {id(Name::Option5, 1), id(Name::Option5, 0)}, false},
      {"the order display", {id(Name::Option4, 1), id(Name::Option4, 0)}, false},
      {"the help and back", {id(Name::Helpcommand), id(Name::Command1)}, false},
      {"開始, then 再ゲーム", {id(Name::start0), id(Name::MainCommand)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.load();
    // With two people no computer moves come in between, so the clicks below decide both games
    // completely.
    r.choose(people);
    r.controls.userClick(id(Name::start0));
    // The first side completes the top row, then the second side the middle one.
    for (int cell : {0, 3, 1, 4, 2}) r.controls.userClick(id(Name::Circles, cell));
    r.controls.userClick(id(Name::MainCommand));
    // The first side takes 0, 1 and 8 and the second 3, 4 and 5, so the sixth move wins for the
    // second side. Nobody places a fourth piece, so nothing vanishes on the way.
    for (int cell : {0, 3, 1, 4, 8, 5}) r.controls.userClick(id(Name::Circles, cell));
    // Both counts must stand at 1 first, or empty boxes at the end would not show a reset.
    ASSERT_EQ(r.state().FirstWins, 1);
    ASSERT_EQ(r.state().SecondWins, 1);

    r.controls.userClick(id(Name::Re_set));
    for (const Id& click : c.clicks) r.controls.userClick(click);
    // After a reset both counts are 0 and both boxes blank, not "0"; otherwise each still holds
    // its one win.
    const int16 wins = c.reset ? 0 : 1;
    const char* shown = c.reset ? "" : "1";
    EXPECT_EQ(r.state().FirstWins, wins);
    EXPECT_EQ(r.state().SecondWins, wins);
    EXPECT_EQ(r.controls.text(id(Name::Text3, 0)), shown);
    EXPECT_EQ(r.controls.text(id(Name::Text3, 1)), shown);
  }
}

// Walks every combination of settings that clicks on choosable options reach
// and checks what can be chosen there, and that the selections show the state.
TEST(SettingsPanel, WhatCanBeChosenInEveryReachableCombination) {
  using Path = std::vector<Id>;
  // Rebuilds a combination by clicking its path from start-up again, because a Rig cannot simply
  // be duplicated: its hooks hold its own address.
  const auto replay = [](const Path& path) {
    auto rig = std::make_unique<Rig>();
    rig->load();
    for (const Id& o : path) rig->choose(o);
    return rig;
  };
  // Writes everything that decides what can be chosen next as one string: selected and enabled for
  // each option, enabled for each frame, then the four settings. After start-up it begins with
  // SE-E, for the chosen kind and the other one.
  const auto key = [](Rig& rig) {
    std::string k;
    for (const Id& o : kAllOptions) {
      k += rig.controls.selected(o) ? 'S' : '-';
      k += rig.controls.enabled(o) ? 'E' : '-';
    }
    for (const Id& f : kFrames) k += rig.controls.enabled(f) ? 'E' : '-';
    const GameState& s = rig.state();
    // Each of the four values is a single digit, so they need no separator to stay distinct.
    for (int v : {int{s.GameKind}, int{s.ComSide}, int{s.Level}, int{s.ShowOrder}}) {
      k += std::to_string(v);
    }
    return k;
  };

  std::set<std::string> seen;
  // One empty path, which is the state right after start-up.
  std::vector<Path> frontier{{}};
  std::set<std::tuple<int, int, int, int>> settings;
  while (!frontier.empty()) {
    std::vector<Path> next;
    for (const Path& path : frontier) {
      auto rig = replay(path);
      // A state reached before by another path is neither checked nor extended again; without this
      // the search would go round for ever, since most choices can be undone.
      if (!seen.insert(key(*rig)).second) continue;
      const Controls& c = rig->controls;
      const GameState& s = rig->state();
      // Counts the settings alone, as states can differ in their frames while the four values
      // agree.
      settings.insert({s.GameKind, s.ComSide, s.Level, s.ShowOrder});
      std::string where;
      // The clicks that led here go into any failure message, so the state can be reached again by
      // hand.
      for (const Id& o : path) where += show(o) + " ";
      SCOPED_TRACE(where);

      const bool twoPeople = s.ComSide == 0;
      const bool classic = s.GameKind == 1;
      EXPECT_EQ(choosable(c, Name::Option5), (std::set<int>{0, 1}));
      EXPECT_EQ(choosable(c, Name::Option1), (std::set<int>{0, 1}));
      EXPECT_EQ(choosable(c, Name::Option2), (twoPeople ? std::set<int>{} : std::set<int>{0, 1}));
      const std::set<int> levels = twoPeople ? std::set<int>{}
                                   : classic ? std::set<int>{0, 2}
                                             : std::set<int>{0, 1, 2, 3};
      EXPECT_EQ(choosable(c, Name::Option3), levels);
      EXPECT_EQ(choosable(c, Name::Option4), (classic ? std::set<int>{} : std::set<int>{0, 1}));

      EXPECT_EQ(selectedIndex(c, Name::Option5), s.GameKind);
      EXPECT_EQ(selectedIndex(c, Name::Option1), twoPeople ? 1 : 0);
      // ComSide 1 and 2 are options 0 and 1. With two people ComSide is 0, and the group rests on
      // option 0.
      EXPECT_EQ(selectedIndex(c, Name::Option2), twoPeople ? 0 : s.ComSide - 1);
      EXPECT_EQ(selectedIndex(c, Name::Option3), s.Level - 1);
      EXPECT_EQ(selectedIndex(c, Name::Option4), s.ShowOrder);
      if (classic) {
        EXPECT_TRUE(s.Level == 1 || s.Level == 3);
        EXPECT_EQ(s.ShowOrder, 0);
      }
      if (twoPeople) {
        EXPECT_EQ(s.Level, 1);
      }
      EXPECT_EQ(c.text(id(Name::Text9)), classic ? "普通" : "Kesta");

      for (const Id& o : kAllOptions) {
        // Follows what a person could click with effect: blocked options take no click and the
        // selected one runs nothing.
        if (!c.usable(o) || c.selected(o)) continue;
        // A copy, because the same path is extended once for each open option.
        Path longer = path;
        longer.push_back(o);
        next.push_back(std::move(longer));
      }
    }
    // Each round holds paths one click longer than the last, so a state is first met by a shortest
    // path. The search ends when a round brings nothing new.
    frontier = std::move(next);
  }
  // vanishing: 2 sides x 4 levels x 2 displays + 2 for two people;
  // classic: 2 sides x 2 levels + 1 for two people.
  EXPECT_EQ(settings.size(), 18u + 5u);
}

// ---- hover hints ---------------------------------------------------------------

TEST_F(BoardTest, HoverHintsOfThePanelAndTheColumn) {
  r.load();
  struct Row {
    Id area;
    // Matters for the new-game button alone. The rows for True and 1 expect different texts, so
    // the code must compare with True itself and not merely with zero.
    int16 gameOver;
    Id line;
    std::string text;
  };
  const Id t7 = id(Name::Text7);
  const Id t8 = id(Name::Text8);
  // Two rows use indexes that their groups do not have: Option2(5) must answer like Option2(1),
  // and Option3(7) like Option3(0). They fix what happens to an index that matches no case.
  const std::vector<Row> rows = {
      {id(Name::Option5, 0), 0, t7, "Ｋｅｓｔａです。"},
      {id(Name::Option5, 1), 0, t7, "普通です。"},
      {id(Name::ManorComFrame), 0, t7,
       "人対人にすると、「先手」と「レベル」は設定できなくなります。"},
      {id(Name::Option1, 0), 0, t7, "コンピュータがお相手します。"},
      {id(Name::AttackFrame), 0, t7, "先手を決めてください。先手は赤い駒を使います。"},
      {id(Name::Option2, 0), 0, t7, "コンピュータが先手（赤）。"},
      {id(Name::Option2, 1), 0, t7, "コンピュータが後手（黄）。"},
      {id(Name::Option2, 5), 0, t7, "コンピュータが後手（黄）。"},
      {id(Name::LevelFrame), 0, t7, "レベルを選んでください。思考の深さが変わります。"},
      {id(Name::Option3, 0), 0, t7, "勝ち負けをチェックする程度です。"},
      {id(Name::Option3, 1), 0, t7, "コンピュータの勝ちパターンを考えます。"},
      {id(Name::Option3, 2), 0, t7, "あなたの勝ちパターンをも阻止します。"},
      {id(Name::Option3, 3), 0, t7, "「上級」＋画面下部に思考パターンが表示されます。"},
      {id(Name::Option3, 7), 0, t7, "勝ち負けをチェックする程度です。"},
      {id(Name::Dispframe), 0, t7, "駒を置いた順序を表示すると、とても簡単になります。"},
      {id(Name::Option4, 1), 0, t7, "初心者には、大変便利です。"},
      {id(Name::start0), 0, t7, "このボタンを押すとゲーム開始です。"},
      {id(Name::Helpcommand), 0, t7, "ゲームの簡単な説明をします。"},
      {id(Name::EndCommand0), 0, t7, "このゲームを終了します。"},
      {id(Name::Picture1), 0, t7, "ゲームを始めるときは<開始>ボタン"},
      {id(Name::MainCommand), True, t8, "次のゲームに進みます。"},
      {id(Name::MainCommand), 0, t8, "まだゲーム中ですよ！"},
      {id(Name::MainCommand), 1, t8, "まだゲーム中ですよ！"},
      {id(Name::Re_set), 0, t8, "設定を変更しますか？"},
      {id(Name::EndCommand), 0, t8, "ゲームを終わりますか？"},
      {id(Name::BoardForm), 0, t8, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(show(row.area));
    // The state is planted and the board called directly, so a row can use an area or an index
    // that the mouse could not reach at this moment.
    r.state().GameOver = row.gameOver;
    r.controls.clearWrites();
    // Twice: every movement writes again, also the same text.
    r.board.mouseMove(row.area);
    r.board.mouseMove(row.area);
    // Comparing the whole record also proves that the movement wrote nothing besides its hint.
    const Write w{row.line, Prop::Text, row.text, 0};
    EXPECT_EQ(r.controls.writes(), (std::vector<Write>{w, w}));
  }
}

TEST_F(BoardTest, AreasWithoutAHintWriteNothing) {
  r.load();
  // Picture4(4) is a cell's square, which is silent by itself; the hints over a cell come from the
  // circles lying on it.
  std::vector<Id> silent = {id(Name::Frame1),      id(Name::Option1, 1),    id(Name::Option4, 0),
                            id(Name::Picture3),    id(Name::Command1),      id(Name::Picture2, 0),
                            id(Name::Picture4, 4), id(Name::NextCircle, 1), id(Name::Label1, 0),
                            id(Name::Label3, 1),   id(Name::Label2, 12),    id(Name::LblHTTP, 1),
                            id(Name::LblHTTP, 0)};
  // Adds the text boxes from the layout, so a box added later is covered without a change here.
  for (const ControlDesign& s : layout()) {
    if (s.kind == Kind::TextBox) silent.push_back(s.id);
  }
  for (const Id& area : silent) {
    SCOPED_TRACE(show(area));
    r.board.mouseMove(area);
    EXPECT_TRUE(r.controls.writes().empty());
    // Unlike a movement over a cell, these must leave the focus alone.
    EXPECT_EQ(r.controls.focus(), id(Name::Option1, 0));
  }
}

TEST_F(BoardTest, HoverOverABlockedOptionGivesThePanelsHint) {
  r.load();
  r.choose(id(Name::Option1, 1));
  r.controls.clearWrites();
  // Sent through the controls this time, because the point is which area gets the movement when
  // the option under the mouse is blocked. The text expected is the one of Picture1 in the table
  // of hints.
  r.controls.userMouseMove(id(Name::Option3, 2));
  EXPECT_EQ(
      r.writesTo(id(Name::Text7)),
      (std::vector<Write>{{id(Name::Text7), Prop::Text, "ゲームを始めるときは<開始>ボタン", 0}}));
}

TEST_F(BoardTest, WhileTheHelpIsShownMovesOverItChangeNeitherLine) {
  r.load();
  r.controls.userClick(id(Name::Helpcommand));
  r.controls.clearWrites();
  r.controls.userMouseMove(id(Name::Picture3));
  r.controls.userMouseMove(id(Name::Command1));
  EXPECT_TRUE(r.controls.writes().empty());
}

// ---- help ----------------------------------------------------------------------

TEST(Help, ReturnsTheFocusToTheSelectedOpponentWithoutRunningItsClick) {
  struct Case {
    Id opponentChoice;
    // Two people have no first move to choose, so that case repeats its opponent option, a click
    // that runs nothing.
    Id firstMoveChoice;
    Id expectedFocus;
  };
  const Case cases[] = {
      {id(Name::Option1, 1), id(Name::Option1, 1), id(Name::Option1, 1)},
      {id(Name::Option1, 0), id(Name::Option2, 0), id(Name::Option1, 0)},
      {id(Name::Option1, 0), id(Name::Option2, 1), id(Name::Option1, 0)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(show(k.firstMoveChoice));
    Rig r;
    r.load();
    r.choose(k.opponentChoice);
    r.choose(k.firstMoveChoice);
    // Display and counts are moved off their start-up values, so a handler run by mistake on the
    // way back would leave a visible difference.
    r.choose(id(Name::Option4, 1));
    r.state().FirstWins = 2;
    r.state().SecondWins = 5;
    // A copy, not a reference, so the later play cannot change it.
    const GameState before = r.state();
    r.forwarder.log.events.clear();
    r.controls.clearWrites();

    r.controls.userClick(id(Name::Helpcommand));
    EXPECT_TRUE(r.controls.tabStop(id(Name::Command1)));
    EXPECT_TRUE(r.controls.shown(id(Name::Command1)));
    EXPECT_EQ(r.controls.focus(), id(Name::Command1));
    // Exactly these two writes in this order: the button becomes a tab stop, then the help
    // appears.
    EXPECT_EQ(r.controls.writes(),
              (std::vector<Write>{{id(Name::Command1), Prop::TabStop, "", True},
                                  {id(Name::Picture3), Prop::Visible, "", True}}));

    r.controls.userClick(id(Name::Command1));
    EXPECT_FALSE(r.controls.tabStop(id(Name::Command1)));
    EXPECT_FALSE(r.controls.shown(id(Name::Picture3)));
    // The focus follows the opponent option, whichever side moves first.
    EXPECT_EQ(r.controls.focus(), k.expectedFocus);
    std::vector<std::string> clicks;
    for (const Event& e : r.forwarder.log.events) {
      if (e.what == W::Click) clicks.push_back(show(e.id));
    }
    // The returning focus must not count as choosing the option: its click handler would reset the
    // counts and the first move.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Helpcommand(0)", "Command1(0)"}));
    const GameState& after = r.state();
    EXPECT_EQ(after.ComSide, before.ComSide);
    EXPECT_EQ(after.Level, before.Level);
    EXPECT_EQ(after.ShowOrder, before.ShowOrder);
    EXPECT_EQ(after.GameKind, before.GameKind);
    EXPECT_EQ(after.FirstWins, 2);
    EXPECT_EQ(after.SecondWins, 5);
  }
}

// ---- quitting and the link ------------------------------------------------------

TEST(Quit, EveryPathEndsAtOnceAndNothingRunsAfter) {
  enum class Path { EndCommand0, EndCommand, Unload, Terminate };
  for (Path p : {Path::EndCommand0, Path::EndCommand, Path::Unload, Path::Terminate}) {
    SCOPED_TRACE(static_cast<int>(p));
    Rig r;
    r.load();
    // The first button lies on the settings panel, so it is tried there; the other three paths are
    // tried with a game running.
    if (p != Path::EndCommand0) r.controls.userClick(id(Name::start0));  // mid-game
    switch (p) {
      case Path::EndCommand0: r.controls.userClick(id(Name::EndCommand0)); break;
      case Path::EndCommand: r.controls.userClick(id(Name::EndCommand)); break;
      case Path::Unload: r.board.Form_Unload(); break;
      case Path::Terminate: r.board.Form_Terminate(); break;
    }
    EXPECT_EQ(r.ends, 1);
    EXPECT_TRUE(r.controls.ended());
    // Taken after the end, so the inputs below, which cover clicks, mouse movement and keys, must
    // add nothing to it.
    const std::size_t events = r.forwarder.log.events.size();
    r.controls.clearWrites();
    r.controls.userClick(id(Name::Circles, 4));
    r.controls.userClick(id(Name::MainCommand));
    r.controls.userClick(id(Name::start0));
    r.controls.userMouseMove(id(Name::Picture1));
    r.controls.userKey(Key::Tab);
    r.controls.userChar(13);
    EXPECT_EQ(r.forwarder.log.events.size(), events);
    EXPECT_TRUE(r.controls.writes().empty());
  }
}

// A double-click on the link opens it once; on a cell it is two clicks, the second
// on the piece that the first placed, which places nothing.
TEST_F(BoardTest, ADoubleClickOpensTheLinkOnceAndClicksACellTwice) {
  r.load();
  r.choose(id(Name::Option1, 1));
  r.controls.userClick(id(Name::start0));
  // A double-click by hand arrives as a click followed by a double-click, so the pair stands for
  // one such gesture.
  r.controls.userClick(id(Name::LblHTTP, 1));
  r.controls.userDoubleClick(id(Name::LblHTTP, 1));
  EXPECT_EQ(r.shell.calls.size(), 1u);

  r.controls.userClick(id(Name::Circles, 4));
  r.controls.userDoubleClick(id(Name::Circles, 13));  // the red disc now on that cell
  r.controls.userClick(id(Name::Circles, 0));
  r.controls.userDoubleClick(id(Name::Circles, 18));  // the yellow cross now on cell 0
  EXPECT_EQ(r.state().MoveCount, 2);
  // The second click did arrive at the piece, so the unchanged move count comes from the board
  // refusing it and not from a lost event.
  EXPECT_EQ(r.clicks(id(Name::Circles, 13)), 1);
  EXPECT_EQ(r.clicks(id(Name::Circles, 18)), 1);
  EXPECT_EQ(r.shell.calls.size(), 1u);
}

TEST_F(BoardTest, LinkHandsTheCaptionToTheShellAsItReadsThen) {
  r.load();
  r.controls.userClick(id(Name::start0));
  r.controls.userClick(id(Name::Circles, 8));
  // Copied after the move, to show that opening the link leaves the game as it is.
  const GameState before = r.state();
  r.controls.clearWrites();

  r.controls.userClick(id(Name::LblHTTP, 1));
  // The caption is changed between two clicks, which shows that it is read at the click and not
  // remembered. The space and the non-ASCII letter must reach the shell unaltered.
  r.controls.setText(id(Name::LblHTTP, 1), "http://kesta-ox.example.org/other page?q=あ");
  r.controls.userClick(id(Name::LblHTTP, 1));
  // Must stop here if a call is missing, because the loop reads both entries.
  ASSERT_EQ(r.shell.calls.size(), 2u);
  const std::string files[] = {"http://kesta-ox.example.org/",
                               "http://kesta-ox.example.org/other page?q=あ"};
  for (std::size_t i = 0; i < 2; ++i) {
    const FakeShell::Call& call = r.shell.calls[i];
    EXPECT_EQ(call.owner, 0);
    EXPECT_EQ(call.operation, "open");
    EXPECT_EQ(call.file, files[i]);
    EXPECT_TRUE(call.parametersNull);
    // An empty directory, not a null one; the optional keeps the two apart.
    EXPECT_EQ(call.directory, std::optional<std::string>(""));
    EXPECT_EQ(call.showCommand, 1);
  }
  EXPECT_EQ(r.controls.writes().size(), 1u);  // only the test's own caption change
  EXPECT_EQ(r.state().Board, before.Board);
  EXPECT_EQ(r.state().MoveCount, before.MoveCount);
  EXPECT_EQ(r.state().Turn, before.Turn);
}

// ---- the cells and the buttons beside the board --------------------------------

class CellTest : public BoardTest {
 protected:
  // Puts the tests on the board with an empty game between two people, the first side to move.
  // Writes are dropped, but the event log still holds these clicks.
  void SetUp() override {
    r.load();
    r.choose(id(Name::Option1, 1));  // two people: no computer moves
    r.controls.userClick(id(Name::start0));
    r.controls.clearWrites();
  }
};

TEST_F(CellTest, MouseOverACellHintsAndTakesTheFocus) {
  r.controls.userClick(id(Name::Circles, 4));  // first side on cell 4
  ASSERT_EQ(r.state().Board[4], 1);
  struct Row {
    // Circles 0 to 8 are the empty pictures, 9 to 17 the discs and 18 to 26 the crosses, in cell
    // order. So 13 is the disc of cell 4 (13 - 9), 22 its cross (22 - 18) and 25 the cross of cell
    // 7.
    int circle;
    const char* hint;
    int cell;
  };
  const Row rows[] = {
      {13, "ここは選べません", 4},  // the red disc on cell 4
      {22, "ここは選べません", 4},  // the hidden cross of cell 4 names the same cell
      {7, "クリック又は<Enter>を押す。", 7},
      {25, "クリック又は<Enter>を押す。", 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.circle);
    // Called directly, since the mouse could not reach a hidden picture such as circle 22.
    r.board.mouseMove(id(Name::Circles, row.circle));
    EXPECT_EQ(r.controls.text(id(Name::Text8)), row.hint);
    EXPECT_EQ(r.controls.focus(), id(Name::Picture4, row.cell));
  }
  // The second side is to move, so its frame followed the mouse.
  EXPECT_EQ(r.state().FocusSecond, 7);
  EXPECT_EQ(r.controls.backColor(id(Name::Picture4, 7)), kSecondFrame);

  // Where the square has the focus already, only the hint is written again.
  r.controls.clearWrites();
  // A second movement within one cell must not move the focus or repaint the frame again.
  r.board.mouseMove(id(Name::Circles, 7));
  EXPECT_EQ(r.controls.writes(),
            (std::vector<Write>{{id(Name::Text8), Prop::Text, "クリック又は<Enter>を押す。", 0}}));
}

TEST_F(CellTest, EnterOnAnEmptyCellPlaysOtherKeysOnlyMoveTheFrame) {
  r.controls.setFocus(id(Name::Picture4, 2));
  // Any key brings the mover's frame to the focused cell, but a letter places nothing.
  r.controls.userChar('a');
  EXPECT_EQ(r.state().MoveCount, 0);
  EXPECT_EQ(r.controls.backColor(id(Name::Picture4, 2)), kRed);

  // 13 is Enter, the one key here that plays the cell.
  r.controls.userChar(13);
  EXPECT_EQ(r.state().Board[2], 1);
  EXPECT_EQ(r.state().MoveCount, 1);
  // Circle 11 is the disc of cell 2: 2 + 9.
  EXPECT_TRUE(r.controls.visible(id(Name::Circles, 11)));

  // Enter on the occupied cell: the second side's frame comes there, nothing placed.
  r.controls.userChar(13);
  EXPECT_EQ(r.state().MoveCount, 1);
  EXPECT_EQ(r.state().FocusSecond, 2);
  EXPECT_EQ(r.controls.backColor(id(Name::Picture4, 2)), kSecondFrame);

  r.controls.setFocus(id(Name::Picture4, 5));
  // The space bar does not play either, though it would press a button; the Enter after it shows
  // that the cell was free.
  r.controls.userChar(32);
  EXPECT_EQ(r.state().MoveCount, 1);
  r.controls.userChar(13);
  EXPECT_EQ(r.state().Board[5], 2);
}

TEST_F(CellTest, ClickOnAnEmptyCellPlaysIt) {
  r.controls.userClick(id(Name::Circles, 6));
  EXPECT_EQ(r.state().Board[6], 1);
  // The turn has passed to the second side.
  EXPECT_EQ(r.state().Turn, 2);
}

TEST_F(CellTest, ButtonsBesideTheBoardHintThenTakeTheFrameAway) {
  r.controls.setFocus(id(Name::Picture4, 3));  // red frame on cell 3
  struct Row {
    Name button;
    const char* hint;
  };
  const Row rows[] = {{Name::MainCommand, "まだゲーム中ですよ！"},
                      {Name::Re_set, "設定を変更しますか？"},
                      {Name::EndCommand, "ゲームを終わりますか？"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(nameOf(row.button)));
    // Set again for each row, because the row before took the frame away and left the focus on its
    // button.
    r.controls.setFocus(id(Name::Picture4, 3));
    r.controls.clearWrites();
    r.controls.setFocus(id(row.button));
    // The hint comes first and then the cell goes back to the button colour; no other cell is
    // touched.
    EXPECT_EQ(r.controls.writes(), (std::vector<Write>{{id(Name::Text8), Prop::Text, row.hint, 0},
                                                       {id(Name::Picture4, 3), Prop::BackColor, "",
                                                        static_cast<std::int64_t>(kButtonFace)}}));
    // The first side's frame is now recorded as nowhere, so a later move of the focus has no old
    // cell to repaint.
    EXPECT_EQ(r.state().FocusFirst, NoCell);
  }
}

TEST_F(CellTest, NewGameButtonHintAfterAWin) {
  // The first side takes 0, 1 and 2 and so completes the top row with the fifth move.
  for (int cell : {0, 3, 1, 4, 2}) r.controls.userClick(id(Name::Circles, cell));
  ASSERT_EQ(r.state().GameOver, True);
  // The hint must be the same by keyboard focus here and by mouse below, with the blank line of
  // the form in between to prove that it was written again.
  r.controls.setFocus(id(Name::MainCommand));
  EXPECT_EQ(r.controls.text(id(Name::Text8)), "次のゲームに進みます。");
  r.controls.userMouseMove(id(Name::BoardForm));
  EXPECT_EQ(r.controls.text(id(Name::Text8)), "");
  r.controls.userMouseMove(id(Name::MainCommand));
  EXPECT_EQ(r.controls.text(id(Name::Text8)), "次のゲームに進みます。");
  // Enter on an empty cell after the win moves the frame and places nothing.
  r.controls.setFocus(id(Name::Picture4, 7));
  // Cell 7 is still empty, so it is the finished game that stops this move and not a piece in the
  // way.
  r.controls.userChar(13);
  EXPECT_EQ(r.state().Board[7], 0);
}

}  // namespace
}  // namespace kesta
