#include "game/game.h"

#include <cstddef>
#include <limits>
#include <string>

#include "game/texts.h"
#include "opponent/opponent.h"

namespace kesta {
namespace {

[[nodiscard]] constexpr std::size_t at(int16 i) noexcept {
  return static_cast<std::size_t>(i);
}

[[nodiscard]] constexpr Id circles(int i) noexcept {
  return Id{Name::Circles, static_cast<int16>(i)};
}
[[nodiscard]] constexpr Id text5(int i) noexcept {
  return Id{Name::Text5, static_cast<int16>(i)};
}
[[nodiscard]] constexpr Id picture4(int i) noexcept {
  return Id{Name::Picture4, static_cast<int16>(i)};
}

[[nodiscard]] bool hasLine(const GameState& s, int16 side) noexcept {
  for (const auto& line : s.Lines) {
    if (s.Board[at(line[0])] == side && s.Board[at(line[1])] == side &&
        s.Board[at(line[2])] == side) {
      return true;
    }
  }
  return false;
}

[[nodiscard]] bool computerToMove(const GameState& s) noexcept {
  return (s.ComSide == 1 && s.Turn == 1) || (s.ComSide == 2 && s.Turn == 2);
}

void setBoardTabStops(Form& f, bool on) {
  f.setTabStop(Id{Name::MainCommand, 0}, on);
  f.setTabStop(Id{Name::Re_set, 0}, on);
  f.setTabStop(Id{Name::EndCommand, 0}, on);
  for (int c = 0; c < 9; ++c) f.setTabStop(picture4(c), on);
}

}  // namespace

void Game::fillLines() noexcept {
  s_.Lines = kLines;
}

void Game::Set_board() {
  GameState& s = s_;
  Form& f = form_;

  // The mover's oldest piece leaves before the new one lands, so a line that
  // needs it cannot be completed by this move.
  if (s.GameKind == 0 && s.History[at(s.HistoryPos)] != NoCell) {
    const int16 c = s.History[at(s.HistoryPos)];
    s.Board[at(c)] = 0;
    f.setVisible(circles(9 * s.Turn + c), false);
    f.setVisible(circles(c), true);
  }

  s.History[at(s.HistoryPos)] = s.MoveCell;
  s.Board[at(s.MoveCell)] = s.Turn;
  f.setVisible(circles(9 * s.Turn + s.MoveCell), true);
  f.setVisible(circles(s.MoveCell), false);

  s.HistoryPos = s.GameKind == 0 ? static_cast<int16>((s.HistoryPos + 1) % 6)
                                 : static_cast<int16>(s.HistoryPos + 1);

  // The walk is defined on the six-slot ring only: in the classic kind HistoryPos
  // runs past 5 and the walk would never meet it.
  if (s.ShowOrder == 1 && s.GameKind == 0) {
    // Halves: 7 stands for 3.5; the digit is its whole part.
    int halves = 7;
    int slot = s.HistoryPos - 1;
    if (slot < 0) slot = 5;
    // It stops at HistoryPos: that slot holds the opponent's oldest piece, which
    // keeps the 1 it was given at the opponent's own move.
    while (slot != s.HistoryPos) {
      const int16 cell = s.History[static_cast<std::size_t>(slot)];
      if (cell != NoCell) {
        const std::string digit = std::to_string(halves / 2);
        f.setText(Id{Name::Label2, cell}, digit);
        f.setText(Id{Name::Label2, static_cast<int16>(cell + 9)}, digit);
        --halves;
      }
      --slot;
      if (slot < 0) slot = 5;
    }
  }

  for (int16 side = 1; side <= 2; ++side) {
    if (!hasLine(s, side)) continue;
    int16& wins = side == 1 ? s.FirstWins : s.SecondWins;
    // A 16-bit count would wrap to a negative number; it stops at its largest value.
    if (wins < std::numeric_limits<int16>::max()) ++wins;
    s.GameOver = True;
    const int16 box = static_cast<int16>(side - 1);
    f.setText(Id{Name::Text6, 0}, f.text(Id{Name::Text2, box}) + std::string(kWinSuffix));
    f.setText(Id{Name::Text3, box}, std::to_string(wins));
    f.setText(Id{Name::Text8, 0}, kChooseNextGame);
  }

  if (s.GameKind != 0 && s.MoveCount > 7 && s.GameOver == False) {
    s.GameOver = True;
    f.setText(Id{Name::Text8, 0}, kChooseNextGame);
    f.setText(Id{Name::Text6, 0}, kDraw);
  }

  if (s.GameOver == False) {
    if (s.Turn == 1) {
      s.Turn = 2;
      f.setVisible(Id{Name::NextCircle, 2}, true);
      f.setVisible(Id{Name::NextCircle, 1}, false);
      f.setBackColor(Id{Name::Picture2, 0}, kDarkGrey);
      f.setBackColor(Id{Name::Picture2, 1}, kRed);
    } else {
      s.Turn = 1;
      f.setVisible(Id{Name::NextCircle, 1}, true);
      f.setVisible(Id{Name::NextCircle, 2}, false);
      f.setBackColor(Id{Name::Picture2, 1}, kDarkGrey);
      f.setBackColor(Id{Name::Picture2, 0}, kRed);
    }
  }

  ++s.MoveCount;
  f.setText(text5(16), std::to_string(s.MoveCount));
  const std::string cell = std::to_string(s.MoveCell);
  if (s.MoveCount <= 10) {
    f.setText(text5(static_cast<int>(s.MoveCount) + 5), cell);
  } else {
    // Boxes 6..15 keep the last ten moves, oldest on the left.
    for (int i = 6; i <= 14; ++i) f.setText(text5(i), f.text(text5(i + 1)));
    f.setText(text5(15), cell);
  }
}

void Game::PlayCell(int16 index) {
  GameState& s = s_;
  s.MoveCell = index;
  // Above 8 a piece picture was clicked; below 0 is no picture at all.
  if (index < 0 || index > 8 || s.GameOver == True) return;
  for (;;) {
    Set_board();
    if (s.ComSide == 0 || s.GameOver == True || !computerToMove(s)) return;
    if (s.GameKind == 0) {
      ComThink(*this);
    } else {
      ComThink2(*this);
    }
  }
}

void Game::NewGame() {
  GameState& s = s_;
  Form& f = form_;

  s.GameOver = False;
  s.FocusFirst = NoCell;
  s.FocusSecond = NoCell;
  s.MoveCount = 0;
  s.Board.fill(0);
  s.Turn = 1;
  s.History.fill(NoCell);
  s.HistoryPos = 0;

  f.setText(Id{Name::Text8, 0}, "");
  for (int c = 0; c < 9; ++c) {
    f.setVisible(circles(c), true);
    f.setVisible(circles(9 + c), false);
    f.setVisible(circles(18 + c), false);
    f.setBackColor(picture4(c), kButtonFace);
  }
  f.setVisible(Id{Name::NextCircle, 0}, false);
  f.setVisible(Id{Name::NextCircle, 1}, true);
  f.setVisible(Id{Name::NextCircle, 2}, false);
  f.setBackColor(Id{Name::Picture2, 1}, kDarkGrey);
  f.setBackColor(Id{Name::Picture2, 0}, kRed);
  f.setText(Id{Name::Text6, 0}, "");
  for (int i = 0; i < 18; ++i) f.setText(Id{Name::Label2, static_cast<int16>(i)}, "");
  f.setText(Id{Name::Text4, 0}, "");
  for (int i = 0; i < 20; ++i) f.setText(text5(i), "");
  const bool traceShown = s.Level >= 4;
  f.setVisible(Id{Name::Text4, 0}, traceShown);
  for (int i = 0; i < 20; ++i) f.setVisible(text5(i), traceShown);

  if (s.ComSide == 1) {
    if (s.GameKind == 0) {
      ComThink(*this);
    } else {
      ComThink2(*this);
    }
    Set_board();
  }

  f.setFocus(picture4(0));
}

void Game::BackColor_change(int16 cell) {
  GameState& s = s_;
  Form& f = form_;
  // The mover's frame is written last, so it shows on a square both frames share.
  if (s.Turn == 1) {
    if (s.FocusFirst < 9) f.setBackColor(picture4(s.FocusFirst), kButtonFace);
    if (s.FocusSecond < 9) f.setBackColor(picture4(s.FocusSecond), kSecondFrame);
    if (cell < 9) f.setBackColor(picture4(cell), kRed);
    s.FocusFirst = cell;
  } else {
    if (s.FocusSecond < 9) f.setBackColor(picture4(s.FocusSecond), kButtonFace);
    if (s.FocusFirst < 9) f.setBackColor(picture4(s.FocusFirst), kRed);
    if (cell < 9) f.setBackColor(picture4(cell), kSecondFrame);
    s.FocusSecond = cell;
  }
}

void Game::MainCommand_Click() {
  NewGame();
}

void Game::start0_Click() {
  form_.setVisible(Id{Name::Picture1, 0}, false);
  setBoardTabStops(form_, true);
  NewGame();
}

void Game::Re_set_Click() {
  NewGame();
  setBoardTabStops(form_, false);
  form_.setVisible(Id{Name::Picture1, 0}, true);
}

}  // namespace kesta
