// The computer's move in the classic kind: fixed openings above beginner, then
// complete, then block, then the fourth-move defences, then chance.

#include <array>
#include <cstddef>
#include <string_view>

#include "opponent/opponent.h"
#include "opponent/stages.h"

namespace kesta {
namespace {

[[nodiscard]] constexpr std::size_t at(int16 cell) noexcept {
  return static_cast<std::size_t>(cell);
}

struct Pair {
  std::size_t a;
  std::size_t b;
};
inline constexpr std::array<Pair, 6> kPairs{{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

struct Reply {
  int16 cell;
  std::string_view comment;
};

// Returns whether a reply was chosen. Tried in the order first, third, fifth, second
// move; the rows differ in the move count or in the opponent's first piece.
[[nodiscard]] bool openingReply(GameState& s, Form& form) {
  const bool computerFirst = s.ComSide == 1;
  const int16 manFirst = s.ManPieces[0];
  Reply reply{NoCell, {}};
  if (s.MoveCount == 0 && computerFirst) {
    reply = {4, "定石だね！"};
  } else if (s.MoveCount == 2 && computerFirst && (manFirst == 1 || manFirst == 3)) {
    reply = {0, "勝っちゃった！"};
  } else if (s.MoveCount == 2 && computerFirst && (manFirst == 5 || manFirst == 7)) {
    reply = {8, "そこはだめだよ！"};
  } else if (s.MoveCount == 4 && computerFirst && manFirst == 1 && s.Board[3] == 0) {
    reply = {3, "ほらね！"};
  } else if (s.MoveCount == 4 && computerFirst && manFirst == 3 && s.Board[1] == 0) {
    reply = {1, "言ったでしょ！"};
  } else if (s.MoveCount == 4 && computerFirst && manFirst == 7 && s.Board[5] == 0) {
    reply = {5, "まだまだだね！"};
  } else if (s.MoveCount == 4 && computerFirst && manFirst == 5 && s.Board[7] == 0) {
    reply = {7, "次はがんばってね！"};
  } else if (s.MoveCount == 1 && !computerFirst) {
    reply = s.Board[4] == 0 ? Reply{4, "ここしかない！"} : Reply{0, "う～ん！"};
  }
  if (reply.cell == NoCell) return false;
  s.ComChoice = reply.cell;
  form.setText(stages::kComment, reply.comment);
  return true;
}

// At the fourth move the computer plays the second side, so the opponent's two
// pieces are where Board holds 1.
[[nodiscard]] bool fourthMoveDefence(GameState& s, Form& form) {
  const auto first = [&s](int16 c, int16 d) { return s.Board[at(c)] == 1 && s.Board[at(d)] == 1; };
  Reply reply{NoCell, {}};
  if (first(0, 8) || first(2, 6)) {
    reply = {3, "なかなかやるね"};
  } else if (first(4, 8)) {
    reply = {2, "わかってるじゃん！"};
  } else if (first(1, 6) || first(3, 2)) {
    reply = {0, "強いね！"};
  } else if (first(1, 8) || first(5, 0)) {
    reply = {2, "なかなか！"};
  } else if (first(3, 8) || first(7, 0)) {
    reply = {6, "勝たせないよ！"};
  } else if (first(5, 6) || first(7, 2)) {
    reply = {8, "きびしいね！"};
  }
  if (reply.cell == NoCell) return false;
  s.ComChoice = reply.cell;
  form.setText(stages::kComment, reply.comment);
  return true;
}

[[nodiscard]] bool settledOnEmpty(const GameState& s) noexcept {
  return s.ComChoice != NoCell && s.Board[at(s.ComChoice)] == 0;
}

}  // namespace

void FindThirdCell(GameState& s, const std::array<int16, 4>& entries) noexcept {
  for (int i = 0; i < 8 && s.ComChoice == NoCell; ++i) {
    const auto& line = s.Lines[static_cast<std::size_t>(i)];
    for (int j = 0; j < 3 && s.ComChoice == NoCell; ++j) {
      for (const Pair& pair : kPairs) {
        const int16 first = entries[pair.a];
        if (first == NoCell || first != line[static_cast<std::size_t>(j)]) continue;
        const int16 second = entries[pair.b];
        for (int k = 0; k < 3; ++k) {
          if (second == NoCell || second != line[static_cast<std::size_t>(k)]) continue;
          if (j == k) continue;  // no third position
          const int16 third = line[static_cast<std::size_t>(stages::thirdPosition(j, k))];
          if (s.Board[at(third)] == 0) s.ComChoice = third;
        }
        if (s.ComChoice != NoCell) break;
      }
    }
  }
}

void ComThink2(Game& game) {
  GameState& s = game.state();
  Form& form = game.form();

  // The trace keeps the letters of every computer move of the game.
  s.ComChoice = NoCell;
  form.setText(stages::kComment, "");

  // Slot n of History holds move n + 1, so the sides own alternate slots.
  const std::size_t mine = s.ComSide == 1 ? 0 : 1;
  const std::size_t theirs = 1 - mine;
  for (std::size_t e = 0; e < 4; ++e) {
    s.ComPieces[e] = s.History[2 * e + mine];
    s.ManPieces[e] = s.History[2 * e + theirs];
  }

  const auto decided = [&game, &s] {
    s.MoveCell = s.ComChoice;
    game.BackColor_change(s.MoveCell);
  };

  if (s.Level > 1 && openingReply(s, form)) {
    decided();
    return;
  }

  FindThirdCell(s, s.ComPieces);
  if (settledOnEmpty(s)) {
    stages::appendTrace(form, "A");
    form.setText(stages::kComment, "勝っちゃった！");
    decided();
    return;
  }
  stages::appendTrace(form, "a");
  s.ComChoice = NoCell;

  FindThirdCell(s, s.ManPieces);
  if (settledOnEmpty(s)) {
    stages::appendTrace(form, "B");
    form.setText(stages::kComment, "止めなきゃ！");
    decided();
    return;
  }
  stages::appendTrace(form, "b");
  s.ComChoice = NoCell;

  if (s.Level > 1 && s.MoveCount == 3 && fourthMoveDefence(s, form)) {
    decided();
    return;
  }

  // ComPieces(2) is the computer's third piece here: NoCell or a taken cell, so the
  // rule that rejects it changes nothing.
  s.ComChoice = stages::drawFreeCell(s, game.random());
  stages::appendTrace(form, ":r");
  stages::writeFallbackComment(form, game.random());
  decided();
}

}  // namespace kesta
