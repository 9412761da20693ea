// The computer's move in the vanishing kind: each side keeps its three newest
// pieces, so only the pieces that survive the next removal can make a line.

#include <cstddef>
#include <string>

#include "opponent/opponent.h"
#include "opponent/stages.h"

namespace kesta {
namespace {

[[nodiscard]] constexpr std::size_t at(int16 cell) noexcept {
  return static_cast<std::size_t>(cell);
}

[[nodiscard]] constexpr bool isCell(int16 cell) noexcept {
  return cell != NoCell;
}

// The third cell of the line that holds e1 and e2, or NoCell. Emptiness is left to
// the stage: a taken cell there means this stage settles nothing, and no other line
// is tried.
void pairScan(GameState& s, int16 e1, int16 e2) noexcept {
  for (int i = 0; i < 8 && s.ComChoice == NoCell; ++i) {
    const auto& line = s.Lines[static_cast<std::size_t>(i)];
    for (int j = 0; j < 3 && s.ComChoice == NoCell; ++j) {
      if (!isCell(e1) || e1 != line[static_cast<std::size_t>(j)]) continue;
      for (int k = 0; k < 3; ++k) {
        // j == k only if both entries name one cell, which no position allows; it
        // has no third position.
        if (j != k && isCell(e2) && e2 == line[static_cast<std::size_t>(k)]) {
          s.ComChoice = line[static_cast<std::size_t>(stages::thirdPosition(j, k))];
        }
      }
    }
  }
}

// Anchor and partner in one line with the remaining cell empty. The letter says
// where the partner sits after the anchor, taking the line's cells cyclically:
// 'A' right after it, 'B' one further on.
[[nodiscard]] char trapScan(GameState& s, int16 anchor, int16 partner) noexcept {
  char letter = '\0';
  for (int i = 0; i < 8 && s.ComChoice == NoCell; ++i) {
    const auto& line = s.Lines[static_cast<std::size_t>(i)];
    for (int j = 0; j < 3 && s.ComChoice == NoCell; ++j) {
      const int16 here = line[static_cast<std::size_t>(j)];
      const int16 next = line[static_cast<std::size_t>((j + 1) % 3)];
      const int16 last = line[static_cast<std::size_t>((j + 2) % 3)];
      if (anchor == here && partner == next && s.Board[at(last)] == 0) {
        s.ComChoice = last;
        letter = 'A';
      }
      if (anchor == here && partner == last && s.Board[at(next)] == 0) {
        s.ComChoice = next;
        letter = 'B';
      }
    }
  }
  return letter;
}

[[nodiscard]] bool settledOnEmpty(const GameState& s) noexcept {
  return isCell(s.ComChoice) && s.Board[at(s.ComChoice)] == 0;
}

void finish(Game& game) {
  GameState& s = game.state();
  s.MoveCell = s.ComChoice;
  game.BackColor_change(s.MoveCell);
}

}  // namespace

void ComThink(Game& game) {
  GameState& s = game.state();
  Form& form = game.form();

  s.ComChoice = NoCell;
  form.setText(stages::kTrace, "L1");
  form.setText(stages::kComment, "");

  // Relative to HistoryPos the ring holds, oldest first: the computer's oldest,
  // the opponent's oldest, the computer's middle, and so on up to the move just made.
  const int p = s.HistoryPos;
  const auto slot = [&s, p](int m) { return s.History[static_cast<std::size_t>((p + m) % 6)]; };
  s.ComPieces[0] = slot(2);
  s.ComPieces[1] = slot(4);
  s.ComPieces[2] = slot(0);
  s.ManPieces[0] = slot(3);
  s.ManPieces[1] = slot(5);
  s.ManPieces[2] = slot(1);
  for (std::size_t k = 0; k < 3; ++k) {
    form.setText(Id{Name::Text5, static_cast<int16>(k)}, std::to_string(s.ComPieces[k]));
    form.setText(Id{Name::Text5, static_cast<int16>(k + 3)}, std::to_string(s.ManPieces[k]));
  }

  // Completing: the computer's oldest piece leaves with this move, so only its
  // middle and newest pieces count.
  pairScan(s, s.ComPieces[0], s.ComPieces[1]);
  if (settledOnEmpty(s)) {
    stages::appendTrace(form, "A");
    finish(game);
    return;
  }
  stages::appendTrace(form, "a");
  s.ComChoice = NoCell;

  // Blocking: a line whose third cell holds the computer's own oldest piece cannot
  // be blocked; that cell frees up only as this move is placed.
  pairScan(s, s.ManPieces[0], s.ManPieces[1]);
  if (settledOnEmpty(s)) {
    stages::appendTrace(form, "B");
    form.setText(stages::kComment, "だめだめ！");
    finish(game);
    return;
  }
  stages::appendTrace(form, "b");
  s.ComChoice = NoCell;

  // Trap: the opponent cannot play on its own leaving piece, so that cell is free at
  // the computer's next move while the computer's two newest pieces still stand.
  if (s.Level >= 2) {
    stages::appendTrace(form, "L2");
    const char letter = trapScan(s, s.ComPieces[1], s.ManPieces[2]);
    if (letter != '\0') {
      stages::appendTrace(form, std::string(1, letter));
      form.setText(stages::kComment, letter == 'A' ? "ふっふっふ..." : "弱いね！");
    }
  }
  if (isCell(s.ComChoice)) {
    finish(game);
    return;
  }
  stages::appendTrace(form, "x");

  // Spoiling: the same trap seen from the opponent, one move ahead.
  if (s.Level >= 3) {
    stages::appendTrace(form, "L3");
    const char letter = trapScan(s, s.ManPieces[1], s.ComPieces[0]);
    if (letter != '\0') {
      stages::appendTrace(form, std::string(1, letter));
      form.setText(stages::kComment, letter == 'A' ? "勝たせないよ！" : "ここだね！");
    }
  }
  if (!isCell(s.ComChoice)) {
    stages::appendTrace(form, "x");
    s.ComChoice = stages::drawFreeCell(s, game.random());
    stages::appendTrace(form, ":r");
    stages::writeFallbackComment(form, game.random());
  }
  finish(game);
}

}  // namespace kesta
