/*
 * Turns control events into game moves, setting changes and hint texts. The Board registers itself
 * with the Controls, whose events arrive in click, gotFocus, keyPress and mouseMove; these switch
 * on the control's name and either call the game or run an option handler. The option handlers
 * write the shared GameState and enable, disable or retitle controls to match. Giving an option
 * the focus can select it and run its handler in the middle of another one, so the order of focus
 * moves, state writes and disabling matters throughout.
 */
#include "window/board.h"

#include <string>
#include <string_view>
#include <utility>

namespace kesta {

namespace {

constexpr Id id(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

constexpr int kShowNormal = 1;  // the shell's normal-window show command

constexpr int kEnter = 13;

// Hints of the column beside the board, shared by the mouse-move and the
// got-focus handlers of the three buttons.
constexpr std::string_view kHintNextGame = "次のゲームに進みます。";
constexpr std::string_view kHintInGame = "まだゲーム中ですよ！";
constexpr std::string_view kHintReset = "設定を変更しますか？";
constexpr std::string_view kHintEnd = "ゲームを終わりますか？";
constexpr std::string_view kHintCellFree = "クリック又は<Enter>を押す。";
constexpr std::string_view kHintCellTaken = "ここは選べません";

// Levels are option indexes plus one, so the fourth option gives level 4 and falls to the default
// text, as any value outside 1 to 3 does.
[[nodiscard]] std::string_view levelText(int16 level) noexcept {
  switch (level) {
    case 1: return "初級";
    case 2: return "中級";
    case 3: return "上級";
    default: return "解析";
  }
}

// The panel's hint for the area under the pointer; empty where the area writes none.
[[nodiscard]] std::string_view panelHint(Id area) noexcept {
  const int16 i = area.index;
  switch (area.name) {
    case Name::Option5: return i == 0 ? "Ｋｅｓｔａです。" : "普通です。";
    case Name::ManorComFrame: return "人対人にすると、「先手」と「レベル」は設定できなくなります。";
    case Name::Option1: return i == 0 ? "コンピュータがお相手します。" : "";
    case Name::AttackFrame: return "先手を決めてください。先手は赤い駒を使います。";
    case Name::Option2: return i == 0 ? "コンピュータが先手（赤）。" : "コンピュータが後手（黄）。";
    case Name::LevelFrame: return "レベルを選んでください。思考の深さが変わります。";
    case Name::Option3:
      switch (i) {
        case 1: return "コンピュータの勝ちパターンを考えます。";
        case 2: return "あなたの勝ちパターンをも阻止します。";
        case 3: return "「上級」＋画面下部に思考パターンが表示されます。";
        default: return "勝ち負けをチェックする程度です。";
      }
    case Name::Dispframe: return "駒を置いた順序を表示すると、とても簡単になります。";
    case Name::Option4: return i == 1 ? "初心者には、大変便利です。" : "";
    case Name::start0: return "このボタンを押すとゲーム開始です。";
    case Name::Helpcommand: return "ゲームの簡単な説明をします。";
    case Name::EndCommand0: return "このゲームを終了します。";
    case Name::Picture1: return "ゲームを始めるときは<開始>ボタン";
    default: return "";
  }
}

}  // namespace

Board::Board(Controls& controls, Random& random, Shell& shell, WindowHooks hooks)
    : controls_(controls), shell_(shell), hooks_(std::move(hooks)), game_(controls, random) {
  // Registration waits for the constructor's body, when game_ and the hooks already exist for a
  // handler to use.
  controls_.setHandlers(this);
}

Board::~Board() {
  // Controls is only referenced, not owned, so it must not keep a pointer to a Board that is gone.
  controls_.setHandlers(nullptr);
}

void Board::Form_Load() {
  game_.random().seedFromClock();
  game_.fillLines();
  GameState& s = game_.state();
  // The state is filled before the window shows and the focus moves, because the handlers run by
  // those moves read it: Option5_Click looks at ComSide and Option1_Click at GameKind.
  s.GameKind = 0;
  s.ComSide = 1;
  s.Level = 1;
  s.ShowOrder = 0;
  s.FirstWins = 0;
  s.SecondWins = 0;
  controls_.setVisible(id(Name::Picture1), true);
  if (hooks_.show) hooks_.show();
  controls_.setFocus(id(Name::Picture1));
  // Each focus move selects its group's default and so runs the group's handler.
  for (Name group : {Name::Option5, Name::Option4, Name::Option3, Name::Option2, Name::Option1}) {
    // Option1 comes last, so the focus ends on its first option. On the way the handlers also fill
    // the texts that go with the defaults, such as level 1 in Text1.
    controls_.setFocus(id(group, 0));
  }
}

void Board::Form_Unload() {
  End();
}

void Board::Form_Terminate() {
  End();
}

// Unloading, terminating and both end buttons lead here. The controls are ended before the hook is
// told, and an empty hook is skipped.
void Board::End() {
  controls_.end();
  if (hooks_.end) hooks_.end();
}

// Index 0 opens all levels and the order display; another index restricts both. The restricted
// branch first moves each group back to its first option and only then disables it, so Level and
// ShowOrder are not left at a value the player can no longer change.
void Board::Option5_Click(int16 index) {
  GameState& s = game_.state();
  s.GameKind = index;
  if (index == 0) {
    controls_.setText(id(Name::Text9), "Kesta");
    controls_.setEnabled(id(Name::Dispframe), true);
    // ComSide 0 means two people play, and then the levels stay disabled whatever the kind of
    // game.
    if (s.ComSide != 0) {
      for (int i = 3; i >= 0; --i) controls_.setEnabled(id(Name::Option3, i), true);
    }
    controls_.setEnabled(id(Name::Option4, 1), true);
    controls_.setEnabled(id(Name::Option4, 0), true);
    return;
  }
  controls_.setText(id(Name::Text9), "普通");
  // Enable before giving the focus: a disabled option or frame takes none.
  controls_.setEnabled(id(Name::LevelFrame), true);
  controls_.setEnabled(id(Name::Option3, 0), true);
  controls_.setFocus(id(Name::Option3, 0));
  for (int i = 3; i >= 0; --i) controls_.setEnabled(id(Name::Option3, i), false);
  // With a computer side, only the first and third levels come back, which are levels 1 and 3.
  if (s.ComSide != 0) {
    controls_.setEnabled(id(Name::Option3, 0), true);
    controls_.setEnabled(id(Name::Option3, 2), true);
  }
  controls_.setEnabled(id(Name::Dispframe), true);
  // Selecting the first option runs Option4_Click(0), which turns a ShowOrder of 1 back to 0
  // before the group is locked.
  controls_.setFocus(id(Name::Option4, 0));
  controls_.setEnabled(id(Name::Option4, 1), false);
  controls_.setEnabled(id(Name::Option4, 0), false);
  controls_.setEnabled(id(Name::Dispframe), false);
}

void Board::Option1_Click(int16 index) {
  GameState& s = game_.state();
  if (index == 1) {
    // Selecting "Ｃｏｍ" may run the first-move handler, which sets ComSide 1;
    // two people override it right after.
    controls_.setFocus(id(Name::Option2, 0));
    s.ComSide = 0;
    controls_.setEnabled(id(Name::Option2, 1), false);
    controls_.setEnabled(id(Name::Option2, 0), false);
    controls_.setEnabled(id(Name::AttackFrame), false);
    // The level returns to the first option while the group can still take the focus; the loop
    // below then disables it.
    controls_.setFocus(id(Name::Option3, 0));
    for (int i = 3; i >= 0; --i) controls_.setEnabled(id(Name::Option3, i), false);
    controls_.setEnabled(id(Name::LevelFrame), false);
    // The names are written after the focus moves, since Option2_Click, if it ran, has put "Com"
    // and "Man" in these boxes.
    controls_.setText(id(Name::Text2, 0), "Man 1");
    controls_.setText(id(Name::Text2, 1), "Man 2");
    // The moves above took the focus away from the option the player chose, so it is given back.
    controls_.setFocus(id(Name::Option1, 1));
  } else {
    s.ComSide = 1;
    controls_.setEnabled(id(Name::AttackFrame), true);
    controls_.setEnabled(id(Name::Option2, 0), true);
    controls_.setEnabled(id(Name::Option2, 1), true);
    // Both options are enabled by now, so the focus can land here. If the second was selected,
    // Option2_Click(0) runs and agrees with the ComSide of 1 set above.
    controls_.setFocus(id(Name::Option2, 0));
    controls_.setEnabled(id(Name::Option3, 2), true);
    controls_.setEnabled(id(Name::Option3, 0), true);
    // The second and fourth levels belong to kind 0 only, the same restriction Option5_Click
    // applies.
    if (s.GameKind == 0) {
      controls_.setEnabled(id(Name::Option3, 3), true);
      controls_.setEnabled(id(Name::Option3, 1), true);
    }
    controls_.setEnabled(id(Name::LevelFrame), true);
    controls_.setFocus(id(Name::Option1, 0));
    controls_.setText(id(Name::Text2, 0), "Com");
    controls_.setText(id(Name::Text2, 1), "Man");
  }
  resetWinCounts();
}

// ComSide names the side the computer plays: 1 for the first, 2 for the second. Text2 0 is the
// first side's name box, so "Com" moves between the boxes with it.
void Board::Option2_Click(int16 index) {
  GameState& s = game_.state();
  if (index == 0) {
    s.ComSide = 1;
    controls_.setText(id(Name::Text2, 0), "Com");
    controls_.setText(id(Name::Text2, 1), "Man");
  } else {
    s.ComSide = 2;
    controls_.setText(id(Name::Text2, 0), "Man");
    controls_.setText(id(Name::Text2, 1), "Com");
  }
  resetWinCounts();
}

void Board::resetWinCounts() {
  GameState& s = game_.state();
  s.SecondWins = 0;
  s.FirstWins = 0;
  // The boxes empty with the counts, as at start-up: a box that kept its number
  // would show a count that no longer is, and the side's next win would read 1.
  controls_.setText(id(Name::Text3, 1), "");
  controls_.setText(id(Name::Text3, 0), "");
}

void Board::Option3_Click(int16 index) {
  GameState& s = game_.state();
  s.Level = static_cast<int16>(index + 1);
  controls_.setText(id(Name::Text1), levelText(s.Level));
}

void Board::Option4_Click(int16 index) {
  game_.state().ShowOrder = index;
}

// Circles go to PlayCell with their full index and without a test for a free cell, unlike the
// Enter key in keyPress. Names not listed do nothing.
void Board::click(Id what) {
  switch (what.name) {
    case Name::Circles: game_.PlayCell(what.index); return;
    case Name::MainCommand: game_.MainCommand_Click(); return;
    case Name::start0: game_.start0_Click(); return;
    case Name::Re_set: game_.Re_set_Click(); return;
    case Name::Option5: Option5_Click(what.index); return;
    case Name::Option1: Option1_Click(what.index); return;
    case Name::Option2: Option2_Click(what.index); return;
    case Name::Option3: Option3_Click(what.index); return;
    case Name::Option4: Option4_Click(what.index); return;
    case Name::Helpcommand:
      // Command1 is a tab stop only while Picture3 is shown; its own click undoes both settings.
      controls_.setTabStop(id(Name::Command1), true);
      controls_.setVisible(id(Name::Picture3), true);
      controls_.setFocus(id(Name::Command1));
      return;
    case Name::Command1:
      controls_.setTabStop(id(Name::Command1), false);
      controls_.setVisible(id(Name::Picture3), false);
      // The selected opponent option: only the focus moves, no Click runs.
      controls_.setFocus(id(Name::Option1, game_.state().ComSide == 0 ? 1 : 0));
      return;
    case Name::EndCommand:
    case Name::EndCommand0: End(); return;
    case Name::LblHTTP: {
      const std::string address = controls_.text(what);
      static_cast<void>(shell_.ShellExecuteA(0, "open", address.c_str(), nullptr, "", kShowNormal));
      return;
    }
    default: return;
  }
}

// A cell passes its own index to BackColor_change, while the buttons pass NoCell because the focus
// is then on no cell. The buttons also write the hints that mouseMove gives, so keyboard users see
// them too.
void Board::gotFocus(Id what) {
  switch (what.name) {
    case Name::Picture4: game_.BackColor_change(what.index); return;
    case Name::MainCommand:
      controls_.setText(id(Name::Text8),
                        game_.state().GameOver == True ? kHintNextGame : kHintInGame);
      game_.BackColor_change(NoCell);
      return;
    case Name::Re_set:
      controls_.setText(id(Name::Text8), kHintReset);
      game_.BackColor_change(NoCell);
      return;
    case Name::EndCommand:
      controls_.setText(id(Name::Text8), kHintEnd);
      game_.BackColor_change(NoCell);
      return;
    default: return;
  }
}

void Board::keyPress(Id what, int keyAscii) {
  if (what.name != Name::Picture4) return;
  game_.BackColor_change(what.index);
  // Only Enter on an empty cell, stored as 0, plays; other keys get no further than the colour
  // change. The index must not be negative, as the cast would turn it into a huge one.
  if (game_.state().Board[static_cast<std::size_t>(what.index)] == 0 && keyAscii == kEnter) {
    game_.PlayCell(what.index);
  }
}

void Board::mouseMove(Id what) {
  switch (what.name) {
    case Name::Circles: {
      // Circles whose indexes differ by a multiple of 9 share a cell: 4 and 13 both give 4.
      const auto cell = static_cast<int16>(what.index % 9);
      controls_.setText(id(Name::Text8), game_.state().Board[static_cast<std::size_t>(cell)] == 0
                                             ? kHintCellFree
                                             : kHintCellTaken);
      // The focus follows the pointer, so a following Enter applies to the cell under it.
      controls_.setFocus(id(Name::Picture4, cell));
      return;
    }
    case Name::MainCommand:
      controls_.setText(id(Name::Text8),
                        game_.state().GameOver == True ? kHintNextGame : kHintInGame);
      return;
    case Name::Re_set: controls_.setText(id(Name::Text8), kHintReset); return;
    case Name::EndCommand: controls_.setText(id(Name::Text8), kHintEnd); return;
    case Name::BoardForm: controls_.setText(id(Name::Text8), ""); return;
    // These hints go to Text7, not Text8. An area without a hint leaves the last one standing
    // rather than clearing it.
    default: {
      const std::string_view hint = panelHint(what);
      if (!hint.empty()) controls_.setText(id(Name::Text7), hint);
      return;
    }
  }
}

}  // namespace kesta
