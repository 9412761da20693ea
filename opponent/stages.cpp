#include "opponent/stages.h"

#include <string>

namespace kesta::stages {

void appendTrace(Form& form, std::string_view letters) {
  std::string text = form.text(kTrace);
  text += letters;
  form.setText(kTrace, text);
}

int16 drawFreeCell(const GameState& s, Random& random) {
  for (;;) {
    const int c = drawWhole(random.next(), 9.0F);
    // A source that broke its promise of r < 1 must not index past the board.
    if (c < 0 || c > 8) continue;
    if (c == s.ComPieces[2] || s.Board[static_cast<std::size_t>(c)] != 0) continue;
    return static_cast<int16>(c);
  }
}

void writeFallbackComment(Form& form, Random& random) {
  const int n = drawWhole(random.next(), 5.0F);
  if (n == 0) {
    form.setText(kComment, "わからない...");
  } else if (n == 1) {
    form.setText(kComment, "勝つぞ！");
  } else {
    form.setText(kComment, ".....?");
  }
}

}  // namespace kesta::stages
