/*
 * Plays one byte string as a user session on the window model and compares the controls, the game
 * state and an independent record of what the user did. Session::play runs Form_Load, then turns
 * pairs of bytes into clicks, keys, pointer moves, focus changes and typing. Handler calls pass
 * through Tap on their way to Board, and property notices reach Watch, which first updates Mirror
 * and then, when Text5(16) is written, checks a move or new game while the handler is still
 * running. The broader checks run between events and read Mirror and Shadow. A failed check throws
 * Broken, which play turns into a failed Outcome.
 */
#include "fuzz/session.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/utf16_reference.h"
#include "game/game.h"
#include "game/random.h"
#include "window/board.h"
#include "window/controls.h"
#include "window/layout.h"
#include "window/shell.h"
#include "window/text_limit.h"

namespace kesta::fuzz {
namespace {

// Takes an int so that sums such as 9 * side + cell can be passed directly; the cast to int16
// avoids a narrowing error in the braces.
[[nodiscard]] constexpr Id id(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

// A negative value would turn into a huge index, so cells and slots read from the game state are
// checked for range before they come here.
[[nodiscard]] constexpr std::size_t at(int i) noexcept {
  return static_cast<std::size_t>(i);
}

[[nodiscard]] std::string show(Id i) {
  return std::string(nameOf(i.name)) + "(" + std::to_string(i.index) + ")";
}

// Not derived from std::exception, so the handler in play catches failed checks and lets other
// exceptions through.
struct Broken {
  std::string what;
};

// May be thrown from inside a handler or a property notice, in which case it unwinds through the
// model up to play. Being noreturn, it lets functions such as shownPicture end without a return
// value.
[[noreturn]] void fail(const std::string& what) {
  throw Broken{what};
}

// The do-while makes the macro one statement, so it can stand after an if without braces. The
// message is evaluated only when the condition fails, which keeps the string building out of the
// passing case. A condition with commas outside parentheses needs a pair of its own.
#define KESTA_CHECK(cond, msg)                            \
  do {                                                    \
    if (!(cond)) fail(std::string(#cond) + ": " + (msg)); \
  } while (false)

// The bytes of one input: events from the front, random draws from the back.
class Input {
 public:
  // Keeps the pointer without copying, so the buffer must outlive the session. Both ends share one
  // range: with five bytes, two event reads take bytes 0 and 1, two draws take 4 and 3, and byte 2
  // goes to whichever side asks first.
  Input(const std::uint8_t* data, std::size_t size) : data_(data), front_(0), back_(size) {}

  [[nodiscard]] bool empty() const noexcept { return front_ >= back_; }
  [[nodiscard]] std::optional<std::uint8_t> front() noexcept {
    if (empty()) return std::nullopt;
    return data_[front_++];
  }
  // Gives 0 once the input is used up, so an event whose operation byte was the last one still has
  // a defined argument.
  [[nodiscard]] std::uint8_t arg() noexcept { return front().value_or(0); }
  // back_ stands one past the last unread byte, hence the decrement before the read.
  [[nodiscard]] std::optional<std::uint8_t> back() noexcept {
    if (empty()) return std::nullopt;
    return data_[--back_];
  }

 private:
  const std::uint8_t* data_;
  std::size_t front_;
  std::size_t back_;
};

// Draws from the input while it lasts, then from a fixed generator; always in [0, 1).
class FuzzRandom final : public Random {
 public:
  // Shares the session's input by reference: a draw made during an event shortens what is left for
  // later events.
  explicit FuzzRandom(Input& in) : in_(in) {}
  // Counts the call and leaves the draws as they are, so that the same input replays the same
  // session.
  void seedFromClock() override { ++seeds; }
  [[nodiscard]] float next() override {
    float r = 0.0F;
    if (const auto b = in_.back()) {
      // Byte 128 gives 0.5 and byte 254 gives 0.9921875. Byte 255 is mapped to the largest float
      // below 1, so that the very top of the range is tried as well.
      r = *b == 255 ? std::nextafter(1.0F, 0.0F) : static_cast<float>(*b) / 256.0F;
    } else {
      // The generator's largest value, 2147483646, shifts down to 16777215. A float holds that
      // exactly, so the quotient cannot round up to 1.
      r = static_cast<float>(fallback_() >> 7) / 16777216.0F;  // 24 of its 31 bits
    }
    // Written as a negated range test so that a NaN fails it too.
    if (!(r >= 0.0F && r < 1.0F)) fail("draw outside [0, 1)");
    return r;
  }
  int seeds = 0;

 private:
  Input& in_;
  // The fixed seed keeps sessions repeatable after the input bytes have run out.
  std::minstd_rand fallback_{20240229U};
};

// Stands in for the system shell: it records the file argument and starts nothing. ShellExecute
// reports errors with values of 32 or less, so 42 reads as success.
class FakeShell final : public Shell {
 public:
  std::intptr_t ShellExecuteA(std::intptr_t, const char*, const char* file, const char*,
                              const char*, int) override {
    ++calls;
    last = file != nullptr ? file : "";
    return 42;
  }
  int calls = 0;
  std::string last;
};

// Compares the settings, the position, the counts and the frames. MoveCell and Lines are left out,
// so a change in those two alone goes unnoticed here.
[[nodiscard]] bool sameGame(const GameState& a, const GameState& b) {
  return a.GameKind == b.GameKind && a.ComSide == b.ComSide && a.Level == b.Level &&
         a.ShowOrder == b.ShowOrder && a.Board == b.Board && a.History == b.History &&
         a.HistoryPos == b.HistoryPos && a.Turn == b.Turn && a.MoveCount == b.MoveCount &&
         a.GameOver == b.GameOver && a.FirstWins == b.FirstWins && a.SecondWins == b.SecondWins &&
         a.FocusFirst == b.FocusFirst && a.FocusSecond == b.FocusSecond;
}

// Works out a win from the board alone, without looking at GameOver or the win counts, so that
// those can be checked against it.
[[nodiscard]] bool hasLine(const std::array<int16, 9>& board, int16 side) {
  for (const auto& line : kLines) {
    if (board[at(line[0])] == side && board[at(line[1])] == side && board[at(line[2])] == side) {
      return true;
    }
  }
  return false;
}

// Gives the text expected in Text1. Anything outside 1 to 3 gets the text of level 4; checkAll
// runs checkSettings first, so by then the level is known to lie in 1 to 4.
[[nodiscard]] std::string_view levelText(int16 level) {
  switch (level) {
    case 1: return "初級";
    case 2: return "中級";
    case 3: return "上級";
    default: return "解析";
  }
}

// An event picks an entry by its argument modulo 12: argument 14 gives entry 2, Option1(0).
// Reordering the list changes what existing inputs do.
constexpr std::array<Id, 12> kOptions{
    id(Name::Option5, 0), id(Name::Option5, 1), id(Name::Option1, 0), id(Name::Option1, 1),
    id(Name::Option2, 0), id(Name::Option2, 1), id(Name::Option3, 0), id(Name::Option3, 1),
    id(Name::Option3, 2), id(Name::Option3, 3), id(Name::Option4, 0), id(Name::Option4, 1),
};

// What the checks remember between events; all of it follows from what the user did.
struct Shadow {
  // Set by the first click on a new-game button. Several checks expect an empty board, or skip the
  // game's own rules, until then.
  bool started = false;  // a new game has been run
  // the settings the running game was started with
  int16 kind = 0;
  // Kept apart from GameState because the panel can change the settings while the old position
  // still stands; the position must be judged by the settings it was started with.
  int16 comSide = 1;
  int16 level = 1;
  int16 showOrder = 0;
  // Decides the expected colour when both frames stand on one cell, since the later one covers the
  // earlier.
  int16 lastMover = 1;  // the side whose frame BackColor_change moved last
  // While set, checkPanel does not compare the name boxes with the default names. A click on
  // Option1 or Option2 clears it.
  bool namesEdited = false;
  std::size_t placements = 0;
  std::size_t games = 0;
  // the position after the last placement (or new game)
  std::array<int16, 9> board{};
  // The count before the move being checked; placed requires the new MoveCount to be exactly one
  // higher.
  std::int64_t moveCount = 0;
  int16 firstWins = 0;
  int16 secondWins = 0;
};

// A copy of the window's properties, kept up to date from the model's change
// notices, so that the checks after every event read plain arrays.
class Mirror {
 public:
  struct Entry {
    std::string text;
    Colour backColor = kButtonFace;
    Id container{};
    bool visible = false;
    bool enabled = false;
    bool tabStop = false;
    bool selected = false;
  };

  // Must run before the first event. The containers are read from the layout here and nowhere
  // else, since neither refresh nor changed touches them.
  void load(const Controls& controls) {
    for (const ControlDesign& design : layout()) {
      refresh(controls, design.id);
      at(design.id).container = design.container;
    }
  }
  // Reads the six properties again without waiting for a notice. Besides the first load it serves
  // typing into a name box, which sends none.
  void refresh(const Controls& controls, Id i) {
    Entry& e = at(i);
    e.text = controls.text(i);
    e.backColor = controls.backColor(i);
    e.visible = controls.visible(i);
    e.enabled = controls.enabled(i);
    e.tabStop = controls.tabStop(i);
    e.selected = controls.selected(i);
  }
  // Copies just the property named in the notice, which keeps the frequent writes cheap.
  void changed(const Controls& controls, Id i, Prop prop) {
    Entry& e = at(i);
    switch (prop) {
      case Prop::Text: e.text = controls.text(i); return;
      case Prop::Visible: e.visible = controls.visible(i); return;
      case Prop::Enabled: e.enabled = controls.enabled(i); return;
      case Prop::TabStop: e.tabStop = controls.tabStop(i); return;
      case Prop::BackColor: e.backColor = controls.backColor(i); return;
      case Prop::Value: e.selected = controls.selected(i); return;
    }
  }

  [[nodiscard]] const std::string& text(Id i) const { return at(i).text; }
  [[nodiscard]] Colour backColor(Id i) const { return at(i).backColor; }
  [[nodiscard]] bool visible(Id i) const { return at(i).visible; }
  [[nodiscard]] bool enabled(Id i) const { return at(i).enabled; }
  [[nodiscard]] bool tabStop(Id i) const { return at(i).tabStop; }
  [[nodiscard]] bool selected(Id i) const { return at(i).selected; }
  [[nodiscard]] Id container(Id i) const { return at(i).container; }

 private:
  static constexpr std::size_t kIndices = 32;
  static constexpr std::size_t kNames = static_cast<std::size_t>(Name::LblHTTP) + 1;
  // Places the controls of one name in a run of 32 entries: name number 2 with index 5 lands on 2
  // * 32 + 5 = 69. A negative index becomes a huge value in the cast and is refused by the same
  // test. The table ends at LblHTTP, so a name numbered after it would be refused as well.
  [[nodiscard]] static std::size_t slot(Id i) {
    const auto n = static_cast<std::size_t>(i.name);
    const auto k = static_cast<std::size_t>(i.index);
    if (n >= kNames || k >= kIndices) fail("no control " + show(i));
    return n * kIndices + k;
  }
  [[nodiscard]] Entry& at(Id i) { return entries_[slot(i)]; }
  [[nodiscard]] const Entry& at(Id i) const { return entries_[slot(i)]; }

  std::array<Entry, kNames * kIndices> entries_{};
};

// Declared ahead because Tap and Watch refer to the session that owns them; their member functions
// are defined after Session, where its members are known.
class Session;

// Sits between the toolkit model and the window's handlers, to see which handler
// moved a frame and when a new game began.
class Tap final : public Handlers {
 public:
  // The session is still being built at this point, so the constructor may store the reference but
  // not use it.
  explicit Tap(Session& session) : session_(session) {}
  void click(Id i) override;
  void gotFocus(Id i) override;
  void keyPress(Id i, int keyAscii) override;
  void mouseMove(Id i) override;
  // Counts handler calls, nested ones included. afterEnd uses it to show that no handler ran, and
  // click to see whether a got-focus handler ran inside a new game.
  int calls = 0;

 private:
  Session& session_;
};

// Counts every write and watches the move log box, which Set_board writes last.
class Watch final : public Observer {
 public:
  explicit Watch(Session& session) : session_(session) {}
  void propertyChanged(Id i, Prop prop) override;
  // Focus changes count as writes too, so that one arriving after the end of the program is
  // noticed.
  void focusChanged(std::optional<Id>, Id) override { ++writes; }
  std::size_t writes = 0;

 private:
  Session& session_;
};

class Session {
 public:
  // The tap and the watch are hooked in when the board already exists, because both reach through
  // the session to it. The mirror is loaded after the observer is set, so changes from then on
  // arrive as notices.
  Session(const std::uint8_t* data, std::size_t size)
      : in_(data, size),
        random_(in_),
        board_(controls_, random_, shell_, WindowHooks{[this] { ++shows_; }, [this] { ++ends_; }}),
        game_(board_.game()),
        tap_(*this),
        watch_(*this) {
    controls_.setHandlers(&tap_);
    controls_.setObserver(&watch_);
    view_.load(controls_);
    for (const ControlDesign& design : layout()) all_.push_back(design.id);
  }
  // tap_ and watch_ are destroyed before board_ and controls_. Unhooking them first keeps a late
  // write or handler call from reaching a dead object.
  ~Session() {
    controls_.setObserver(nullptr);
    controls_.setHandlers(nullptr);
  }
  // The tap, the watch, the random source and the two window hooks hold references or pointers
  // into this object, so a copy would still point at the original.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Start-up is checked before any byte is taken as an event. The loop stops at kMaxEvents, when
  // the input is used up, or when the program ends.
  Outcome play() {
    Outcome out;
    try {
      step_ = "Form_Load";
      board_.Form_Load();
      KESTA_CHECK(random_.seeds == 1, "start-up seeds the random source once");
      KESTA_CHECK(shows_ == 1, "start-up shows the window");
      checkStartUp();
      checkAll();
      while (!in_.empty() && out.events < kMaxEvents) {
        const std::uint8_t op = in_.arg() % kOps;
        // Counted before the event runs, so a failure message numbers events from 1, and 0 means
        // that start-up itself failed.
        ++out.events;
        // Quitting is handled here because event has no case for it. afterEnd then makes the
        // closing checks in place of checkAll.
        if (op == kQuit) {
          quit(in_.arg());
          break;
        }
        event(op, in_.arg());
        checkAll();
        if (controls_.ended()) {  // Enter or Space on a focused quit button
          afterEnd();
          break;
        }
      }
    } catch (const Broken& broken) {
      out.ok = false;
      out.failure =
          "after event " + std::to_string(out.events) + " (" + step_ + "): " + broken.what;
    }
    // Filled in after the catch block, so a failed session also reports how far it got.
    out.placements = shadow_.placements;
    out.games = shadow_.games;
    return out;
  }

  // --- called from Tap and Watch ---

  void beforeClick(Id i) {
    // Called before the board handles the click, so the settings are recorded before NewGame can
    // place an opening piece, which placed judges by shadow_.kind.
    if (i.name == Name::start0 || i.name == Name::MainCommand || i.name == Name::Re_set) {
      // NewGame reads the settings once, at its start; nothing changes them inside.
      const GameState& s = state();
      shadow_.started = true;
      shadow_.kind = s.GameKind;
      shadow_.comSide = s.ComSide;
      shadow_.level = s.Level;
      shadow_.showOrder = s.ShowOrder;
      ++shadow_.games;
      checkSettings("at a new game");
    }
    // From here on checkPanel expects the default names for the chosen side again.
    if (i.name == Name::Option1 || i.name == Name::Option2) shadow_.namesEdited = false;
  }

  void frameMovedBy(int16 side) { shadow_.lastMover = side; }

  // Runs inside the handler, at the moment Text5(16) is emptied. The game must therefore reset its
  // counters before it clears that box. The win counts are taken over as they are, not compared.
  void newGameReset() {
    const GameState& s = state();
    KESTA_CHECK(s.MoveCount == 0 && s.GameOver == False && s.Turn == 1 && s.HistoryPos == 0,
                "a new game starts from its first move");
    shadow_.board = s.Board;
    shadow_.moveCount = 0;
    shadow_.firstWins = s.FirstWins;
    shadow_.secondWins = s.SecondWins;
  }

  // Runs inside Set_board, when the move number is written to Text5(16). When the computer replies
  // within the same click this runs twice, and the first move is checked before the reply changes
  // the board.
  void placed(const std::string& logged) {
    const GameState& s = state();
    ++shadow_.placements;
    KESTA_CHECK(shadow_.started, "a piece placed before the first new game");
    KESTA_CHECK(s.MoveCount == shadow_.moveCount + 1, "one placement raises MoveCount by one");
    KESTA_CHECK(logged == std::to_string(s.MoveCount), "Text5(16) shows MoveCount");
    // Side 1 makes the odd moves and side 2 the even ones, whoever of them is the computer.
    const int16 mover = s.MoveCount % 2 == 1 ? 1 : 2;
    // The vanishing kind reuses six history slots: move 7 goes to (7 - 1) % 6 = 0, where move 1
    // stood. In the classic kind move 7 goes to slot 6.
    const int slot = shadow_.kind == 0 ? static_cast<int>((s.MoveCount - 1) % 6)
                                       : static_cast<int>(s.MoveCount - 1);
    // Must come before the read of History, which the slot indexes.
    KESTA_CHECK(slot >= 0 && slot < 9, "the classic kind places at most nine pieces");
    const int16 cell = s.History[at(slot)];
    KESTA_CHECK(cell >= 0 && cell < 9, "the move's slot holds a cell");
    // The chooser saw this board: a cell taken then (the mover's own oldest piece
    // included, which leaves only as the new piece lands) must not be chosen.
    KESTA_CHECK(shadow_.board[at(cell)] == 0, "move " + std::to_string(s.MoveCount) +
                                                  " went on cell " + std::to_string(cell) +
                                                  ", which held a piece when it was chosen");
    KESTA_CHECK(s.Board[at(cell)] == mover, "the mover's piece stands on its cell");

    const bool won = hasLine(s.Board, mover);
    const int16 before = mover == 1 ? shadow_.firstWins : shadow_.secondWins;
    const int16 after = mover == 1 ? s.FirstWins : s.SecondWins;
    if (won) {
      // The count stays at 32767, the largest int16, instead of overflowing: 4 becomes 5, but
      // 32767 remains 32767.
      const int16 expected = before == 32767 ? before : static_cast<int16>(before + 1);
      KESTA_CHECK(after == expected, "a win adds one to the winner's count");
      // The box and the win message are read from the mirror, so both must have been written
      // before the move number is.
      KESTA_CHECK(view_.text(id(Name::Text3, mover - 1)) == std::to_string(after),
                  "the winner's box shows its new count");
      KESTA_CHECK(view_.text(id(Name::Text6)) == view_.text(id(Name::Text2, mover - 1)) + " win!",
                  "the win message is the winner's name and \" win!\"");
    } else {
      KESTA_CHECK(after == before, "a move that wins nothing counts nothing");
    }
    // The loser's count is compared with its value before the move.
    KESTA_CHECK((mover == 1 ? s.SecondWins : s.FirstWins) ==
                    (mover == 1 ? shadow_.secondWins : shadow_.firstWins),
                "only the mover can win");
    // Updated last, because the checks above compare the new position with the one the mover chose
    // from.
    shadow_.board = s.Board;
    shadow_.moveCount = s.MoveCount;
    shadow_.firstWins = s.FirstWins;
    shadow_.secondWins = s.SecondWins;
  }

  [[nodiscard]] Board& board() noexcept { return board_; }
  void changed(Id i, Prop prop) { view_.changed(controls_, i, prop); }
  [[nodiscard]] const GameState& state() const { return game_.state(); }

 private:
  // --- reachability: what a user can point at ---

  [[nodiscard]] Id layerOf(Id i) const {
    // Climbs from container to container until it meets the help picture, the settings panel or
    // the window. The window is its own container, which ends the climb.
    for (;;) {
      if (i.name == Name::Picture3 || i.name == Name::Picture1) return i;
      const Id up = view_.container(i);
      if (up == i) return i;  // the window
      i = up;
    }
  }

  // Visible, and every container too.
  [[nodiscard]] bool shownInView(Id i) const {
    // A visible control inside a hidden container is not on show, so the whole chain is tested up
    // to the window.
    for (;;) {
      if (!view_.visible(i)) return false;
      const Id up = view_.container(i);
      if (up == i) return true;
      i = up;
    }
  }

  [[nodiscard]] bool helpShown() const { return view_.visible(id(Name::Picture3)); }
  [[nodiscard]] bool panelShown() const { return view_.visible(id(Name::Picture1)); }

  // The help lies over the panel and the panel over the board. A control on the help needs only to
  // be shown, one on the panel also needs the help hidden, and one on the board needs both hidden.
  [[nodiscard]] bool reachable(Id i) const {
    if (i.name == Name::BoardForm) return true;   // the strip along the bottom
    if (i == id(Name::LblHTTP, 1)) return true;   // lies in that strip
    if (i == id(Name::LblHTTP, 0)) return false;  // beneath the board and both panels
    if (!shownInView(i)) return false;
    const Id layer = layerOf(i);
    if (layer.name == Name::Picture3) return true;
    if (layer.name == Name::Picture1) return !helpShown();
    return !panelShown() && !helpShown();
  }

  // The picture shown on a cell: a pointer on the cell meets that one.
  [[nodiscard]] Id shownPicture(int cell) const {
    // Each cell has three pictures, one for empty and one for each side: cell 4 owns Circles(4),
    // Circles(13) and Circles(22). Finding none on show is itself a failure.
    for (int side = 0; side < 3; ++side) {
      if (view_.visible(id(Name::Circles, 9 * side + cell))) {
        return id(Name::Circles, 9 * side + cell);
      }
    }
    fail("no picture shown on cell " + std::to_string(cell));
  }

  // What lies under the pointer when it stands where the control stands.
  [[nodiscard]] Id underPointer(Id i) const {
    // Replaces a picture that may be hidden by the one on show: Circles(22) gives 22 % 9 = 4, so
    // the pointer meets whatever cell 4 shows.
    if (i.name == Name::Circles) i = shownPicture(i.index % 9);
    if (i.name == Name::LblHTTP && i.index == 0) i = shownPicture(0);
    if (i.name == Name::Label2 && !shownInView(i)) i = shownPicture(i.index % 9);
    if (i.name == Name::BoardForm || i == id(Name::LblHTTP, 1)) return i;
    const Id layer = layerOf(i);
    // A pointer aimed at something beneath an open help or panel meets that cover instead.
    if (helpShown() && layer.name != Name::Picture3) return id(Name::Picture3);
    if (panelShown() && layer.name != Name::Picture1 && layer.name != Name::Picture3) {
      return id(Name::Picture1);
    }
    return i;
  }

  // --- events ---

  void click(Id i) {
    // The step is named before the reachability test and the call, so that a failure inside the
    // handler is reported under it. An unreachable control makes the event do nothing.
    step_ = "click " + show(i);
    if (reachable(i)) controls_.userClick(i);
  }

  // The second click of a double-click lands on what the first one left there.
  void doubleClick(Id i) {
    step_ = "double-click " + show(i);
    if (reachable(i)) controls_.userDoubleClick(i);
  }

  // Calls the game directly, past Controls and Tap, so afterPlay has to be called by hand. Without
  // a started game a placement would fail the check in placed, and a hidden picture is one a user
  // could not have clicked.
  void playCell(int16 index) {
    step_ = "PlayCell(" + std::to_string(index) + ")";
    const Id picture = id(Name::Circles, index);
    if (!shadow_.started || !reachable(picture)) return;
    const std::int64_t before = state().MoveCount;
    game_.PlayCell(index);
    afterPlay(before);
  }

  // What a person might type or paste into a name box: any bytes, short or as long as
  // the box holds and a little more. A length byte below 240 gives that many bytes;
  // 240 and above give 32755 to 32770 UTF-16 units, around where the name boxes and
  // the win message stop. Then 1 to 16 bytes, repeated to that length.
  [[nodiscard]] std::string typedText(std::uint8_t a) {
    const std::size_t length = in_.arg();
    // The low bit of the argument has already chosen the name box, so it is shifted out: 7 means
    // box 1 and a pattern of 1 + 3 % 16 = 4 bytes.
    const std::size_t patternLength = 1 + (a >> 1) % 16;
    std::string pattern;
    for (std::size_t k = 0; k < patternLength; ++k) pattern += static_cast<char>(in_.arg());
    if (length < 240) {
      std::string typed;
      while (typed.size() < length) typed += pattern;
      // The cut may fall inside a multi-byte sequence, so incomplete characters are typed as well.
      typed.resize(length);
      return typed;
    }
    // Repeats need not count alike: one repeat's last bytes may make one character
    // with the next one's first. So the text is counted as it grows. A character is
    // settled once four bytes follow its start, the longest a sequence can be.
    const std::size_t units = kTextBoxLimit - 12 + (length - 240);
    // A length byte of 252 asks for exactly kTextBoxLimit units, 240 for twelve fewer and 255 for
    // three more.
    std::string typed;
    std::size_t settled = 0;  // bytes
    std::size_t counted = 0;  // their units
    while (counted < units) {
      typed += pattern;
      // Up to three bytes stay uncounted at the end, because the next repeat may still complete
      // them.
      while (typed.size() - settled >= 4) {
        const reference::Step s = reference::step(typed, settled);
        settled += s.bytes;
        counted += s.units;
      }
    }
    // The loop can overshoot by part of a pattern, so the text is cut back to the wanted number of
    // units.
    std::string name(reference::kept(typed, units));
    // One unit short at most: where the last character is a surrogate pair.
    KESTA_CHECK(reference::units(name) + 1 >= units, "a long name is typed to its length");
    return name;
  }

  // The argument is reduced modulo the number of choices in each case, so every byte value is a
  // valid event. An operation without a case does nothing.
  void event(std::uint8_t op, std::uint8_t a) {
    switch (op) {
      case kOptionClick: click(kOptions[a % kOptions.size()]); return;
      case kBoardButton: {
        constexpr std::array<Name, 3> kButtons{Name::start0, Name::Re_set, Name::MainCommand};
        click(id(kButtons[a % 3]));
        return;
      }
      case kHelp: click(id(a % 2 == 0 ? Name::Helpcommand : Name::Command1)); return;
      case kCellClick:
        // Argument 130 gives 130 % 27 % 9 = 4 and, being at least 128, a double-click as well. The
        // picture is looked up a second time because the first click may have put another one on
        // the cell.
        click(shownPicture(a % 27 % 9));
        if (a >= 128) doubleClick(shownPicture(a % 27 % 9));
        return;
      case kChar: {
        // Half of the byte values become Enter (13) or Space (32): 8 gives Enter and 9 gives
        // Space. The others are sent as they are, so 7 stays 7.
        const int key = a % 4 == 0 ? 13 : a % 4 == 1 ? 32 : a;
        step_ = "key " + std::to_string(key);
        controls_.userChar(key);
        return;
      }
      case kKey: {
        constexpr std::array<Key, 6> kKeys{Key::Tab,   Key::BackTab, Key::Left,
                                           Key::Right, Key::Up,      Key::Down};
        step_ = "key #" + std::to_string(a % 6);
        controls_.userKey(kKeys[a % 6]);
        return;
      }
      case kMouseMove: {
        // The control drawn from the list is only a place to point at; underPointer decides which
        // one receives the move.
        const Id target = underPointer(all_[a % all_.size()]);
        step_ = "mouse over " + show(target);
        controls_.userMouseMove(target);
        return;
      }
      // Offers the pictures of all three kinds, 0 to 26; playCell drops those that are not on
      // show.
      case kPlayCell: playCell(static_cast<int16>(a % 27)); return;
      case kFocus: {
        const Id target = all_[a % all_.size()];
        step_ = "focus to " + show(target);
        if (reachable(target)) controls_.setFocus(target);
        return;
      }
      case kEditName: {
        const Id box = id(Name::Text2, a % 2);
        step_ = "edit " + show(box);
        if (!reachable(box)) return;
        const std::string typed = typedText(a);
        // Kept for the case after the end of the program, when the box must hold its old text.
        const std::string before = controls_.text(box);
        controls_.userEdit(box, typed);
        // Once the program has ended a box takes no typing.
        const std::string_view expected =
            controls_.ended() ? before : reference::kept(typed, controls_.design(box).maxLength);
        KESTA_CHECK(controls_.text(box) == expected,
                    "a name box keeps the start of what was typed, as much as it holds");
        view_.refresh(controls_, box);  // typing sends no change notice
        shadow_.namesEdited = true;
        return;
      }
      case kLink: {
        step_ = "link";
        const GameState before = state();
        const int calls = shell_.calls;
        // Needs no reachability test, since the link lies in the strip that neither panel covers.
        controls_.userClick(id(Name::LblHTTP, 1));
        if (a % 2 == 1) {
          step_ = "link double-click";
          controls_.userDoubleClick(id(Name::LblHTTP, 1));
        }
        // The same total is expected with and without the double-click, so the second click must
        // not open the link again.
        KESTA_CHECK(shell_.calls == calls + 1, "a link click or double-click calls the shell once");
        KESTA_CHECK(shell_.last == view_.text(id(Name::LblHTTP, 1)),
                    "the shell gets the link's caption");
        KESTA_CHECK(sameGame(before, state()), "the link leaves the game alone");
        return;
      }
      default: return;
    }
  }

  // Four ways out, chosen by the argument modulo 4. When the wanted button is covered, Form_Unload
  // is called instead, so that the program ends in either case and afterEnd can insist on it.
  void quit(std::uint8_t a) {
    switch (a % 4) {
      case 0:
        step_ = "quit by EndCommand";
        if (reachable(id(Name::EndCommand))) {
          controls_.userClick(id(Name::EndCommand));
        } else {
          board_.Form_Unload();
        }
        break;
      case 1:
        step_ = "quit by EndCommand0";
        if (reachable(id(Name::EndCommand0))) {
          controls_.userClick(id(Name::EndCommand0));
        } else {
          board_.Form_Unload();
        }
        break;
      case 2:
        step_ = "Unload";
        board_.Form_Unload();
        break;
      default:
        step_ = "Terminate";
        board_.Form_Terminate();
        break;
    }
    afterEnd();
  }

  // Also reached from play when a key press has ended the program. The bytes left over are then
  // played as further events, and the snapshots show whether anything reacted.
  void afterEnd() {
    KESTA_CHECK(controls_.ended(), "quitting ends the program");
    KESTA_CHECK(ends_ == 1, "quitting leaves the event loop once");

    // Whatever the user still does reaches no handler and changes nothing.
    const GameState before = state();
    const std::size_t writes = watch_.writes;
    const int calls = tap_.calls;
    step_ = "after quitting";
    for (std::size_t n = 0; n < kMaxEvents && !in_.empty(); ++n) {
      const std::uint8_t op = in_.arg() % kOps;
      // PlayCell would reach the game without passing Controls, and the link event insists on a
      // shell call, so neither suits an ended program. A skipped operation uses up no argument
      // byte.
      if (op == kQuit || op == kPlayCell || op == kLink) continue;
      event(op, in_.arg());
    }
    KESTA_CHECK(tap_.calls == calls, "a handler ran after the program ended");
    KESTA_CHECK(watch_.writes == writes, "the window changed after the program ended");
    KESTA_CHECK(sameGame(before, state()), "the game changed after the program ended");
  }

 public:
  // After a PlayCell: when it placed two pieces, the computer answered, and its
  // BackColor_change was the last one.
  void afterPlay(std::int64_t movesBefore) {
    // From 4 moves to 6 means a reply was made; from 4 to 5 means that the user's piece was the
    // last.
    if (state().MoveCount >= movesBefore + 2) shadow_.lastMover = shadow_.comSide;
  }

 private:
  // --- invariants ---

  void checkStartUp() {
    const GameState& s = state();
    KESTA_CHECK(s.Lines == kLines, "start-up fills Lines in their order");
    KESTA_CHECK(s.GameKind == 0 && s.ComSide == 1 && s.Level == 1 && s.ShowOrder == 0,
                "start-up settings");
    KESTA_CHECK(panelShown() && !helpShown(), "the panel covers the board at start");
    KESTA_CHECK(controls_.focus() == id(Name::Option1, 0), "the focus ends on Option1(0)");
  }

  // Runs at each new game as well as between events, so that bad settings are caught before
  // NewGame works with them. The text passed in says which of the two it was.
  void checkSettings(const std::string& when) const {
    const GameState& s = state();
    KESTA_CHECK(s.GameKind == 0 || s.GameKind == 1, when);
    KESTA_CHECK(s.ComSide >= 0 && s.ComSide <= 2, when);
    KESTA_CHECK(s.Level >= 1 && s.Level <= 4, when);
    KESTA_CHECK(s.ShowOrder == 0 || s.ShowOrder == 1, when);
    KESTA_CHECK(s.GameKind == 0 || s.Level == 1 || s.Level == 3,
                when + ": the classic kind offers beginner and advanced only");
    KESTA_CHECK(s.GameKind == 0 || s.ShowOrder == 0,
                when + ": the classic kind shows no age numbers");
    KESTA_CHECK(s.ComSide != 0 || s.Level == 1, when + ": two people play at beginner");
  }

  void checkPanel() const {
    const GameState& s = state();
    // Returns the selected index, or -1 when none is selected. No valid setting equals -1, so an
    // empty group fails the comparisons below too.
    const auto selected = [this](Name group, int count) {
      int which = -1;
      for (int i = 0; i < count; ++i) {
        if (view_.selected(id(group, i))) {
          KESTA_CHECK(which == -1, std::string(nameOf(group)) + " has one option selected");
          which = i;
        }
      }
      return which;
    };
    KESTA_CHECK(selected(Name::Option5, 2) == s.GameKind, "Option5 shows GameKind");
    // Option1(0) stands for both computer sides, 1 and 2; only ComSide 0, two people, selects
    // Option1(1).
    KESTA_CHECK(selected(Name::Option1, 2) == (s.ComSide == 0 ? 1 : 0), "Option1 shows ComSide");
    KESTA_CHECK(selected(Name::Option2, 2) == (s.ComSide == 2 ? 1 : 0), "Option2 shows ComSide");
    // Levels count from 1 and options from 0, so level 3 selects Option3(2).
    KESTA_CHECK(selected(Name::Option3, 4) == s.Level - 1, "Option3 shows Level");
    KESTA_CHECK(selected(Name::Option4, 2) == s.ShowOrder, "Option4 shows ShowOrder");
    KESTA_CHECK(view_.text(id(Name::Text9)) == (s.GameKind == 0 ? "Kesta" : "普通"), "Text9");
    KESTA_CHECK(view_.text(id(Name::Text1)) == levelText(s.Level), "Text1");
    if (!shadow_.namesEdited) {
      const std::pair<std::string_view, std::string_view> names =
          s.ComSide == 0   ? std::pair{"Man 1", "Man 2"}
          : s.ComSide == 1 ? std::pair{"Com", "Man"}
                           : std::pair{"Man", "Com"};
      KESTA_CHECK(view_.text(id(Name::Text2, 0)) == names.first &&
                      view_.text(id(Name::Text2, 1)) == names.second,
                  "the name boxes follow ComSide");
    }

    // What can be chosen: an option and its frame both enabled.
    const auto choosable = [this](Id option) {
      return view_.enabled(option) && view_.enabled(view_.container(option));
    };
    for (int i = 0; i < 2; ++i) {
      KESTA_CHECK(choosable(id(Name::Option5, i)), "both kinds can always be chosen");
      KESTA_CHECK(choosable(id(Name::Option1, i)), "both opponents can always be chosen");
      KESTA_CHECK(choosable(id(Name::Option2, i)) == (s.ComSide != 0),
                  "the first move can be chosen exactly while the computer plays");
      KESTA_CHECK(choosable(id(Name::Option4, i)) == (s.GameKind == 0),
                  "the order display can be chosen exactly in the vanishing kind");
    }
    for (int i = 0; i < 4; ++i) {
      // With the computer playing, the vanishing kind offers all four levels and the classic kind
      // options 0 and 2, which are levels 1 and 3.
      const bool expected = s.ComSide != 0 && (s.GameKind == 0 || i == 0 || i == 2);
      KESTA_CHECK(choosable(id(Name::Option3, i)) == expected,
                  "level option " + std::to_string(i) + " can be chosen as the settings allow");
    }
  }

  void checkPieces() const {
    const GameState& s = state();
    // The pictures mirror Board.
    for (int c = 0; c < 9; ++c) {
      const int16 v = s.Board[at(c)];
      KESTA_CHECK(v >= 0 && v <= 2, "a cell holds 0, 1 or 2");
      for (int side = 0; side < 3; ++side) {
        // Side 0 is the empty picture, so exactly one of a cell's three pictures must be visible.
        KESTA_CHECK(view_.visible(id(Name::Circles, 9 * side + c)) == (v == side),
                    "Circles(" + std::to_string(9 * side + c) + ") mirrors Board(" +
                        std::to_string(c) + ") = " + std::to_string(v));
      }
    }
    if (!shadow_.started) {
      // The extra parentheses keep the comma in the template arguments from splitting the macro's
      // arguments.
      KESTA_CHECK((s.Board == std::array<int16, 9>{}), "no piece before the first game");
      return;
    }

    // Board holds exactly the pieces that History keeps, each on its own cell.
    std::array<int16, 9> expected{};
    // Taken from the record and not from GameKind, which the panel may have changed since this
    // game began.
    const bool vanishing = shadow_.kind == 0;
    if (vanishing) {
      // HistoryPos is the slot the next move will use: after 8 moves it is 2, where move 3 still
      // stands.
      KESTA_CHECK(s.HistoryPos == s.MoveCount % 6, "HistoryPos = MoveCount mod 6");
      for (int k = 6; k < 9; ++k) KESTA_CHECK(s.History[at(k)] == NoCell, "slots 6..8 unused");
    } else {
      KESTA_CHECK(s.MoveCount <= 9, "a classic game has at most nine moves");
      KESTA_CHECK(s.HistoryPos == s.MoveCount, "HistoryPos = MoveCount");
    }
    const int live = vanishing ? 6 : 9;
    for (int k = 0; k < live; ++k) {
      const int16 cell = s.History[at(k)];
      // After 4 moves slots 4 and 5 must be empty. From the sixth move on, the vanishing kind has
      // no unwritten slot left.
      if (k >= s.MoveCount) {
        KESTA_CHECK(cell == NoCell, "an unwritten slot holds NoCell");
        continue;
      }
      KESTA_CHECK(cell >= 0 && cell < 9, "a written slot holds a cell");
      KESTA_CHECK(expected[at(cell)] == 0, "two kept pieces on cell " + std::to_string(cell));
      // Even slots belong to side 1 and odd ones to side 2. Six is even, so this stays true when
      // the history wraps round.
      expected[at(cell)] = k % 2 == 0 ? 1 : 2;
    }
    KESTA_CHECK(s.Board == expected, "Board holds the pieces History keeps");

    // Each side keeps at most three pieces, and in the classic kind all it placed.
    for (int16 side = 1; side <= 2; ++side) {
      int n = 0;
      for (int16 v : s.Board) n += v == side;
      if (vanishing) {
        KESTA_CHECK(n <= 3, "a side keeps at most three pieces");
      } else {
        // After 5 moves side 1 has placed 3 pieces and side 2 has placed 2.
        const std::int64_t placedBySide = side == 1 ? (s.MoveCount + 1) / 2 : s.MoveCount / 2;
        KESTA_CHECK(n == placedBySide, "classic pieces never leave");
      }
    }

    // The game ends exactly on a line or on the classic ninth move.
    const bool line1 = hasLine(s.Board, 1);
    const bool line2 = hasLine(s.Board, 2);
    KESTA_CHECK(s.GameOver == False || s.GameOver == True, "GameOver is 0 or -1");
    if (s.GameOver == False) {
      KESTA_CHECK(!line1 && !line2, "a running game has no line");
      KESTA_CHECK(vanishing || s.MoveCount < 9, "the ninth classic move ends the game");
      // Turn names the side to move next, in contrast to a finished game, where it stays with the
      // side that moved last.
      KESTA_CHECK(s.Turn == (s.MoveCount % 2 == 0 ? 1 : 2), "the sides alternate");
    } else {
      const int16 last = s.MoveCount % 2 == 1 ? 1 : 2;
      KESTA_CHECK(s.MoveCount >= 1, "a game ends on a move");
      KESTA_CHECK(s.Turn == last, "after the end Turn stays with the last mover");
      KESTA_CHECK(!(last == 1 ? line2 : line1), "only the last mover can hold a line");
      // A ninth classic move may also complete a line; the draw is accepted only as the other way
      // to end.
      KESTA_CHECK((last == 1 ? line1 : line2) || (!vanishing && s.MoveCount == 9),
                  "a game ends on a line or a classic draw");
    }
  }

  // Works out each square's colour from the two frame fields. Where both name the same cell, the
  // colour of the side recorded in lastMover must be the one that shows.
  void checkFrames() const {
    const GameState& s = state();
    const auto isFrameField = [](int16 f) { return (f >= 0 && f < 9) || f == NoCell; };
    KESTA_CHECK(isFrameField(s.FocusFirst) && isFrameField(s.FocusSecond),
                "frame fields hold a cell or NoCell");
    for (int c = 0; c < 9; ++c) {
      const bool first = s.FocusFirst == c;
      const bool second = s.FocusSecond == c;
      Colour expected = kButtonFace;
      if (first && second) {
        expected = shadow_.lastMover == 1 ? kRed : kSecondFrame;
      } else if (first) {
        expected = kRed;
      } else if (second) {
        expected = kSecondFrame;
      }
      const Colour shown = view_.backColor(id(Name::Picture4, c));
      KESTA_CHECK(shown == expected, "Picture4(" + std::to_string(c) + ") has colour " +
                                         std::to_string(shown) + ", frames on " +
                                         std::to_string(s.FocusFirst) + " and " +
                                         std::to_string(s.FocusSecond) + ", last moved by side " +
                                         std::to_string(shadow_.lastMover));
    }
  }

  void checkWindow() const {
    const GameState& s = state();
    // Age numbers: each side's kept pieces read 3, 2, 1 from its newest.
    const bool ages = shadow_.started && shadow_.kind == 0 && shadow_.showOrder == 1;
    std::array<std::string, 18> labels{};
    if (ages) {
      for (int back = 1; back <= 6 && back <= s.MoveCount; ++back) {
        // The second modulo keeps the slot in range when the subtraction goes below zero: position
        // 2 and back 3 give -1, which becomes slot 5.
        const int slot = static_cast<int>(((s.HistoryPos - back) % 6 + 6) % 6);
        const int16 cell = s.History[at(slot)];
        const int16 side = slot % 2 == 0 ? 1 : 2;
        // Steps back 1 and 2 are the newest piece of each side and read 3; steps 5 and 6 are the
        // oldest and read 1.
        const int rank = (back + 1) / 2;  // 1 = the side's newest
        const std::string digit = std::to_string(4 - rank);
        // Side 1 uses labels 9 to 17 and side 2 labels 0 to 8, so a piece of side 1 on cell 4 has
        // label 13. Labels without a kept piece are not examined here.
        const int label = side == 1 ? cell + 9 : cell;
        KESTA_CHECK(view_.text(id(Name::Label2, label)) == digit,
                    "the age label of cell " + std::to_string(cell) + " reads " + digit);
      }
    } else {
      for (int i = 0; i < 18; ++i) {
        KESTA_CHECK(view_.text(id(Name::Label2, i)).empty(), "no age numbers are written");
      }
    }

    // Follows the level the game was started with, so choosing another level on the panel does not
    // change what is expected before the next new game.
    const bool trace = shadow_.started && shadow_.level >= 4;
    KESTA_CHECK(view_.visible(id(Name::Text4)) == trace, "Text4 shows at Level 4 only");
    for (int i = 0; i < 20; ++i) {
      KESTA_CHECK(view_.visible(id(Name::Text5, i)) == trace, "Text5 shows at Level 4 only");
    }
    if (shadow_.started) {
      KESTA_CHECK(view_.text(id(Name::Text5, 16)) ==
                      (s.MoveCount == 0 ? std::string() : std::to_string(s.MoveCount)),
                  "Text5(16) shows MoveCount");
      // 3 - Turn is the other side: with Turn 1, picture 1 shows and pictures 2 and 0 are hidden.
      KESTA_CHECK(view_.visible(id(Name::NextCircle, s.Turn)) &&
                      !view_.visible(id(Name::NextCircle, 3 - s.Turn)) &&
                      !view_.visible(id(Name::NextCircle, 0)),
                  "the next-piece picture shows the side to move");
      // The lights count from 0: with Turn 2, Picture2(1) is red and Picture2(0) dark grey.
      KESTA_CHECK(view_.backColor(id(Name::Picture2, s.Turn - 1)) == kRed &&
                      view_.backColor(id(Name::Picture2, 2 - s.Turn)) == kDarkGrey,
                  "the turn lights show the side to move");
    } else {
      KESTA_CHECK(view_.visible(id(Name::NextCircle, 0)), "the empty marker before a game");
    }

    // The board's twelve controls are tab stops exactly while the panel is away.
    const bool board = !panelShown();
    for (Name button : {Name::MainCommand, Name::Re_set, Name::EndCommand}) {
      KESTA_CHECK(view_.tabStop(id(button)) == board, "board buttons' tab stops");
    }
    for (int c = 0; c < 9; ++c) {
      KESTA_CHECK(view_.tabStop(id(Name::Picture4, c)) == board, "cell squares' tab stops");
    }
    KESTA_CHECK(view_.tabStop(id(Name::Command1)) == helpShown(),
                "Command1 is a tab stop while the help shows");
  }

  // The settings come first because the later checks use them as ranges and indices. The
  // comparison with the previous board comes last and then stores the present one for the next
  // round.
  void checkAll() {
    checkSettings("settings");
    checkPanel();
    checkPieces();
    checkFrames();
    checkWindow();
    // Pieces never leave in the classic kind, within one game.
    const GameState& s = state();
    // Skipped when a new game began since the last check, because its board rightly starts empty
    // again.
    if (shadow_.started && shadow_.kind == 1 && shadow_.games == gamesAtLastCheck_) {
      for (int c = 0; c < 9; ++c) {
        KESTA_CHECK(lastBoard_[at(c)] == 0 || s.Board[at(c)] == lastBoard_[at(c)],
                    "a classic piece left cell " + std::to_string(c));
      }
    }
    lastBoard_ = s.Board;
    gamesAtLastCheck_ = shadow_.games;
    // The settings panel resets the counts between events.
    shadow_.firstWins = s.FirstWins;
    // Taken over here so that placed compares the next move with the counts as they stand after a
    // reset.
    shadow_.secondWins = s.SecondWins;
  }

  // The declaration order is the construction order: the random source needs the input, the board
  // needs the controls, random source and shell, and game_ refers into the board. Moving a member
  // can make another use it before it exists.
  Input in_;
  FuzzRandom random_;
  FakeShell shell_;
  Controls controls_;
  int shows_ = 0;
  int ends_ = 0;
  Board board_;
  Game& game_;
  Tap tap_;
  Watch watch_;
  Shadow shadow_;
  Mirror view_;
  std::vector<Id> all_;
  std::string step_;
  // The board at the previous checkAll, compared with the present one only while the number of
  // games is unchanged.
  std::array<int16, 9> lastBoard_{};
  std::size_t gamesAtLastCheck_ = 0;
};

// Records the settings before the board acts on the click. A click on a cell is followed by
// afterPlay, because a reply moves the computer's frame last.
void Tap::click(Id i) {
  ++calls;
  session_.beforeClick(i);
  const bool plays = i.name == Name::Circles;
  const std::int64_t before = session_.state().MoveCount;
  const bool newGame =
      i.name == Name::start0 || i.name == Name::MainCommand || i.name == Name::Re_set;
  // Read after this call has counted itself, so a difference later on comes from a nested handler.
  const int callsBefore = calls;
  session_.board().click(i);
  if (plays) session_.afterPlay(before);
  // NewGame's last step gives cell 0 the focus; if that ran no got-focus handler,
  // the computer's opening frame was the last one moved.
  if (newGame && calls == callsBefore && session_.state().MoveCount == 1) {
    // The opening move belongs to side 1, whichever player holds that side.
    session_.frameMovedBy(1);
  }
}

void Tap::gotFocus(Id i) {
  ++calls;
  // For these controls the frame belongs to the side to move. It is noted before the board's
  // handler runs, so a check made inside that handler sees the new value.
  if (i.name == Name::Picture4 || i.name == Name::MainCommand || i.name == Name::Re_set ||
      i.name == Name::EndCommand) {
    session_.frameMovedBy(session_.state().Turn);
  }
  session_.board().gotFocus(i);
}

void Tap::keyPress(Id i, int keyAscii) {
  ++calls;
  // The count and the side to move are both read before the key is handled, since the key may
  // place a piece and change them. If the computer replied, afterPlay then replaces the recorded
  // side.
  const std::int64_t before = session_.state().MoveCount;
  if (i.name == Name::Picture4) session_.frameMovedBy(session_.state().Turn);
  session_.board().keyPress(i, keyAscii);
  session_.afterPlay(before);
}

void Tap::mouseMove(Id i) {
  ++calls;
  session_.board().mouseMove(i);
}

// The mirror is brought up to date first, because placed reads the winner's box and message from
// it.
void Watch::propertyChanged(Id i, Prop prop) {
  ++writes;
  session_.changed(i, prop);
  const Controls& controls = session_.board().controls();
  // The limit is counted in UTF-16 units, not bytes, and tested at each text notice, so an
  // overlong text is caught even if a later write shortens it.
  if (prop == Prop::Text && controls.design(i).kind == Kind::TextBox) {
    KESTA_CHECK(reference::units(controls.text(i)) <= controls.design(i).maxLength,
                show(i) + " holds no more than its box shows");
  }
  if (i == Id{Name::Text5, 16} && prop == Prop::Text) {
    const std::string logged = session_.board().controls().text(i);
    // An empty text means that a new game has cleared the log, and a number means that a piece has
    // just been placed.
    if (logged.empty()) {
      session_.newGameReset();
    } else {
      session_.placed(logged);
    }
  }
}

}  // namespace

// Builds a new session for each input, so no position, setting or random state carries over from
// the one before. The data must stay valid until the call returns.
Outcome run(const std::uint8_t* data, std::size_t size) {
  Session session(data, size);
  return session.play();
}

}  // namespace kesta::fuzz
