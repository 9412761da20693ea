// Random input through the real Qt widgets of the window on the offscreen
// platform: mouse clicks, drags and moves at points of any control, keys to the
// widget with Qt's focus, text typed into the text boxes, the help opened and
// left. After every event the widgets, the toolkit model and the game state must
// agree, and the rules and the settings panel must be in a state the program can
// reach. The quit paths are never taken: the quit buttons are not clicked nor
// pressed with Enter or Space, and the window is not closed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_random.h"
#include "window/qt/colour.h"
#include "window/qt/picture_box.h"
#include "window/qt/program.h"

namespace kesta {
namespace {

using testing::SeededRandom;

// The index is narrowed to int16, the type that Id stores, so it must fit that range; the largest
// one built here is Circles(26), from 9 * 2 + 8 in checkPieces.
constexpr Id at(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

[[nodiscard]] std::string describe(Id id) {
  return std::string(nameOf(id.name)) + "(" + std::to_string(id.index) + ")";
}

// Two controls count as quit buttons. Clicks, double-clicks and drags ask this through quitsAt,
// and pressKey asks it directly, because one activation would end the program and check() reports
// that as a failure.
[[nodiscard]] bool isQuit(Id id) noexcept {
  return id.name == Name::EndCommand || id.name == Name::EndCommand0;
}

// Stands in for the system shell so that the link opens nothing during a run. It counts the calls,
// which lets doubleClickAt compare the count before and after its event.
class CountingShell final : public Shell {
 public:
  std::intptr_t ShellExecuteA(std::intptr_t /*owner*/, const char* /*operation*/,
                              const char* /*file*/, const char* /*parameters*/,
                              const char* /*directory*/, int /*showCommand*/) override {
    ++calls;
    // ShellExecute reports success with a value above 32, so the caller sees the link as opened.
    return 42;
  }
  int calls = 0;
};

// A copy of the four game options, detached from GameState so that it can be kept and compared
// later. takeWrites stores one when a game starts, and checkModes compares it with the live values
// while the board is showing.
struct Settings {
  int16 GameKind = 0;
  int16 ComSide = 0;
  int16 Level = 0;
  int16 ShowOrder = 0;
  bool operator==(const Settings&) const = default;
};

[[nodiscard]] std::string describe(const Settings& s) {
  std::ostringstream out;
  out << "GameKind " << s.GameKind << ", ComSide " << s.ComSide << ", Level " << s.Level
      << ", ShowOrder " << s.ShowOrder;
  return out.str();
}

// One row per option group on the settings panel: the frame around it, the shared name of its
// options, and how many there are. Options are numbered from 0 to count - 1, and both the
// constructor and checkPanel walk them that way.
struct Group {
  Name frame;
  Name options;
  int count;
};
constexpr std::array kGroups{
    Group{Name::Frame1, Name::Option5, 2},      Group{Name::ManorComFrame, Name::Option1, 2},
    Group{Name::AttackFrame, Name::Option2, 2}, Group{Name::LevelFrame, Name::Option3, 4},
    Group{Name::Dispframe, Name::Option4, 2},
};

// Which options of a group can be chosen (enabled, in an enabled frame) for the
// settings in force: the game kind and whether the computer plays.
[[nodiscard]] bool choosable(Name options, int index, const Settings& s) {
  const bool twoPeople = s.ComSide == 0;
  const bool classic = s.GameKind == 1;
  // With GameKind 1 and ComSide 1, for example, Option2 is free, Option3 offers only indexes 0 and
  // 2, and Option4 is closed. With ComSide 0 both Option2 and Option3 are closed whatever the game
  // kind.
  switch (options) {
    case Name::Option2: return !twoPeople;
    case Name::Option3: return !twoPeople && (!classic || index == 0 || index == 2);
    case Name::Option4: return !classic;
    default: return true;  // game kind and opponent
  }
}

// The option of each group that the settings call for.
[[nodiscard]] int selectedFor(Name options, const Settings& s) {
  // A group that cannot be chosen from still has an expected selection. ComSide 0 gives Option1
  // index 1 and leaves Option2 at index 0, although its options are then closed. Level counts from
  // 1 and the options from 0, so Level 3 is Option3(2).
  switch (options) {
    case Name::Option5: return s.GameKind;
    case Name::Option1: return s.ComSide == 0 ? 1 : 0;
    case Name::Option2: return s.ComSide == 2 ? 1 : 0;
    case Name::Option3: return s.Level - 1;
    case Name::Option4: return s.ShowOrder;
    default: return -1;
  }
}

// True when one side holds all three cells of some entry in kLines. It says nothing about who
// moved last; checkRules adds that condition.
[[nodiscard]] bool hasLine(const GameState& s, int side) {
  for (const auto& line : kLines) {
    if (s.Board[line[0]] == side && s.Board[line[1]] == side && s.Board[line[2]] == side) {
      return true;
    }
  }
  return false;
}

// Fixture that drives one program from one seed. Each round goes randomEvent, then takeWrites,
// then check, and that order matters: the checks rely on started_, inPlay_ and lastFrameSide_,
// which takeWrites brings up to date from the writes of the event just sent.
class Monkey : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  // The program draws from random_ and the test from rng_. Both start from the same seed but are
  // separate generators, so a draw made by the program does not shift the test's own sequence.
  Monkey() : seed_(GetParam()), random_(seed_), program_(random_, shell_, [this] { ++ends_; }) {
    rng_.seed(seed_);
    controls().setRecording(true);  // takeWrites reads what each event wrote
    for (const ControlDesign& design : layout()) {
      // The form itself is left out, so ids_ holds just the controls that lie on it; checkWidgets
      // and most of the random targets work from this list.
      if (design.kind != Kind::Form) ids_.push_back(design.id);
      if (design.kind == Kind::TextBox) textBoxes_.push_back(design.id);
    }
    // Targets that change the window's mode, so that both the panel and the board
    // see plenty of play: the panel's and the board's buttons, the options, the link.
    for (Name n :
         {Name::start0, Name::Helpcommand, Name::Command1, Name::MainCommand, Name::Re_set}) {
      modeTargets_.push_back(at(n));
    }
    for (const Group& g : kGroups) {
      // The groups add 2 + 2 + 2 + 4 + 2 = 12 options to the five buttons above, and the link
      // below makes 18 targets, each equally likely when pick chooses from this list.
      for (int i = 0; i < g.count; ++i) modeTargets_.push_back(at(g.options, i));
    }
    modeTargets_.push_back(at(Name::LblHTTP, 1));
  }

  [[nodiscard]] BoardForm& form() { return program_.form(); }
  [[nodiscard]] Controls& controls() { return program_.controls(); }
  [[nodiscard]] GameState& state() { return program_.board().game().state(); }
  [[nodiscard]] QWidget* widget(Id id) { return form().widget(id); }

  [[nodiscard]] Settings settings() {
    const GameState& s = state();
    return Settings{s.GameKind, s.ComSide, s.Level, s.ShowOrder};
  }

  // Both ends are included, and lo must not exceed hi.
  [[nodiscard]] int uniform(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
  }
  template <typename T>
  [[nodiscard]] const T& pick(const std::vector<T>& from) {
    // The list must not be empty: the upper bound would be -1, below the lower one.
    return from[static_cast<std::size_t>(uniform(0, static_cast<int>(from.size()) - 1))];
  }

  // A random point of a control's rectangle, in the window's coordinates; hidden
  // or covered controls keep their place, and the point goes to whatever is on top.
  [[nodiscard]] QPoint pointIn(Id id) {
    QWidget* w = widget(id);
    const QRect r = w->rect();
    // The last pixel inside a control is width - 1, and max keeps the range valid for a control of
    // zero width or height, which then gives its top left corner.
    const QPoint local(uniform(0, std::max(0, r.width() - 1)),
                       uniform(0, std::max(0, r.height() - 1)));
    return w->mapTo(&form(), local);
  }
  [[nodiscard]] QPoint anyPoint() {
    return {uniform(0, form().width() - 1), uniform(0, form().height() - 1)};
  }
  [[nodiscard]] QWidget* receiverAt(QPoint point) {
    // childAt finds only visible children, so a point over a hidden control reaches what lies
    // there instead, and a point over no child at all belongs to the form.
    QWidget* w = form().childAt(point);
    return w != nullptr ? w : &form();
  }
  [[nodiscard]] std::string nameAt(QWidget* w) {
    const std::optional<Id> id = form().controlOf(w);
    return id ? describe(*id) : std::string("?");
  }
  // Asks about the widget that will really receive the event, not the control the point was picked
  // for; a quit button lying on top of the chosen target is caught as well. A widget that maps to
  // no control counts as harmless.
  [[nodiscard]] bool quitsAt(QWidget* w) {
    const std::optional<Id> id = form().controlOf(w);
    return id && isQuit(*id);
  }

  // Keeps the last 16 entries, each with its event number, as the trail that a failure message
  // prints. One event may add more than one entry, as typeText does with its click and its typing.
  void note(std::string what) {
    recent_.push_back(std::to_string(event_) + ": " + std::move(what));
    if (recent_.size() > 16) recent_.pop_front();
  }

  // --- events -------------------------------------------------------------

  void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* w = receiverAt(point);
    if (quitsAt(w)) {
      note("click skipped on a quit button");
      return;
    }
    note(std::string(button == Qt::LeftButton ? "click " : "right click ") + nameAt(w));
    // The point arrives in window coordinates, while QTest wants it relative to the widget that
    // gets the click.
    QTest::mouseClick(w, button, Qt::NoModifier, w->mapFrom(&form(), point));
  }

  // Two quick clicks through the window, which Qt turns into a double-click for the
  // widget under the point. On the link that opens it once.
  void doubleClickAt(QPoint point) {
    QWidget* w = receiverAt(point);
    if (quitsAt(w)) {
      note("double-click skipped on a quit button");
      return;
    }
    // The note is written before the input is sent, so the trail already names this event if the
    // check after it fails.
    note("double-click " + nameAt(w));
    const bool link = form().controlOf(w) == at(Name::LblHTTP, 1);
    const int before = shell_.calls;
    QTest::mouseDClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    // The count must rise by exactly one. A double-click carries two presses, so a handler that
    // acted on each would give two, and a lost one would give zero. The message is kept in
    // inputProblem_ because an event cannot fail the test itself; check() reads it next.
    if (link && shell_.calls != before + 1) {
      inputProblem_ =
          "a double-click opened the link " + std::to_string(shell_.calls - before) + " times";
    }
  }

  // Pressed on one control and let go elsewhere: no click may come of it.
  void dragFrom(QPoint point) {
    QWidget* w = receiverAt(point);
    if (quitsAt(w)) return;
    const QPoint local = w->mapFrom(&form(), point);
    // The release lies beyond the right edge whatever the starting point, since local.x() is at
    // least 0 and at least width + 1 is added. In a control 50 wide, a press at x = 10 with an
    // extra 5 is let go at x = 65.
    const QPoint away = local + QPoint(w->width() + uniform(1, 40), uniform(-20, 20));
    note("drag off " + nameAt(w));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, away);
  }

  void moveAt(QPoint point) {
    QWidget* w = receiverAt(point);
    const QPointF local = w->mapFrom(&form(), point);
    note("move over " + nameAt(w));
    // A plain move with no button held, delivered synchronously by sendEvent, so its effects are
    // in place when takeWrites and check run.
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }

  // Keys go where Qt would send them, and to the form when no widget has the focus.
  [[nodiscard]] QWidget* keyTarget() {
    QWidget* target = QApplication::focusWidget();
    return target != nullptr ? target : &form();
  }

  // Picks a key by weight: the roll walks down the table, losing each weight it passes, until it
  // falls inside one. A roll of 15 loses 8, 4 and 2, and the 1 that remains is below 6, so Return
  // is pressed.
  void pressKey() {
    struct Choice {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* name;
      int weight;
    };
    static constexpr std::array kKeys{
        Choice{Qt::Key_Tab, Qt::NoModifier, "Tab", 8},
        Choice{Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab", 4},
        Choice{Qt::Key_Backtab, Qt::ShiftModifier, "Backtab", 2},
        Choice{Qt::Key_Return, Qt::NoModifier, "Return", 6},
        Choice{Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", 1},
        Choice{Qt::Key_Space, Qt::NoModifier, "Space", 3},
        Choice{Qt::Key_Left, Qt::NoModifier, "Left", 2},
        Choice{Qt::Key_Right, Qt::NoModifier, "Right", 2},
        Choice{Qt::Key_Up, Qt::NoModifier, "Up", 2},
        Choice{Qt::Key_Down, Qt::NoModifier, "Down", 2},
        Choice{Qt::Key_Escape, Qt::NoModifier, "Escape", 1},
        Choice{Qt::Key_Backspace, Qt::NoModifier, "Backspace", 1},
        Choice{Qt::Key_Home, Qt::NoModifier, "Home", 1},
        Choice{Qt::Key_F1, Qt::NoModifier, "F1", 1},
    };
    // The table's weights add up to 36, so with these 3 the roll runs from 0 to 38, and the rolls
    // 36 to 38 pass every entry and reach the letters below.
    int total = 3;  // letters and digits
    for (const Choice& c : kKeys) total += c.weight;
    int roll = uniform(0, total - 1);
    for (const Choice& c : kKeys) {
      if (roll < c.weight) {
        const bool activates =
            c.key == Qt::Key_Return || c.key == Qt::Key_Enter || c.key == Qt::Key_Space;
        // The model's focus decides here, although the key is sent to the widget with Qt's focus.
        // checkModes holds the two equal after every event whenever the focused control is shown
        // and usable.
        if (activates && controls().focus() && isQuit(*controls().focus())) {
          note(std::string(c.name) + " skipped on a quit button");
          return;
        }
        QWidget* target = keyTarget();
        note(std::string(c.name) + " to " + nameAt(target));
        QTest::keyClick(target, c.key, c.modifiers);
        return;
      }
      roll -= c.weight;
    }
    // There is no space in this list, as a space could press a focused button; Space is in the
    // table above, behind the quit-button test.
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzQXZ0123456789-.";
    const char letter =
        kLetters[static_cast<std::size_t>(uniform(0, static_cast<int>(kLetters.size()) - 1))];
    QWidget* target = keyTarget();
    note(std::string("key '") + letter + "' to " + nameAt(target));
    QTest::keyClick(target, letter);
  }

  // Into a text box: click it, then type characters, some outside Latin-1.
  void typeText() {
    // The click may land on something that covers the box, or on nothing that takes the focus, so
    // the focus is looked up afterwards rather than assumed.
    clickAt(pointIn(pick(textBoxes_)));
    static const std::array<QString, 8> kPieces{
        QStringLiteral("a"),  QStringLiteral("Z"),  QStringLiteral("7"),  QStringLiteral(" "),
        QStringLiteral("あ"), QStringLiteral("漢"), QStringLiteral("！"), QStringLiteral("é")};
    // Spaces typed elsewhere would press a focused button, a quit button too.
    const std::optional<Id> focus = controls().focus();
    if (!focus || controls().design(*focus).kind != Kind::TextBox) return;
    const int n = uniform(1, 6);
    QWidget* target = keyTarget();
    note("type " + std::to_string(n) + " characters into " + nameAt(target));
    for (int i = 0; i < n; ++i) {
      const QString& text =
          kPieces[static_cast<std::size_t>(uniform(0, static_cast<int>(kPieces.size()) - 1))];
      // The characters travel as the text of the event with no real key code, which is how
      // characters without a key of their own, such as the Japanese ones, can be entered. Press
      // and release are both sent, as with a real key.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(target, &release);
    }
  }

  // Out of 100 rolls, 20 click any control, 14 a cell, 10 a mode target, 3 double-click, 3 click
  // anywhere with either button, 2 drag, 12 move, 31 press a key and 5 type text. A new kind of
  // event must take its share from these ranges.
  void randomEvent() {
    const int roll = uniform(0, 99);
    if (roll < 20) {
      clickAt(pointIn(pick(ids_)));
    } else if (roll < 34) {
      // Circles 0 to 8 are the pictures of the empty cells, one for each square, so this aims at
      // the board even while the panel covers it.
      clickAt(pointIn(at(Name::Circles, uniform(0, 8))));
    } else if (roll < 44) {
      clickAt(pointIn(pick(modeTargets_)));
    } else if (roll < 47) {
      // A third of the double-clicks aim at the link, the one target whose effect doubleClickAt
      // counts.
      doubleClickAt(pointIn(uniform(0, 2) == 0 ? at(Name::LblHTTP, 1) : pick(ids_)));
    } else if (roll < 50) {
      clickAt(anyPoint(), uniform(0, 1) == 0 ? Qt::LeftButton : Qt::RightButton);
    } else if (roll < 52) {
      dragFrom(pointIn(pick(ids_)));
    } else if (roll < 64) {
      moveAt(uniform(0, 3) == 0 ? anyPoint() : pointIn(pick(ids_)));
    } else if (roll < 95) {
      pressKey();
    } else {
      typeText();
    }
  }

  // --- what the events left behind ---------------------------------------

  // Reads the writes of the last event: the start of a game, the side whose frame
  // was drawn last, and some counts that show how far the run got.
  void takeWrites() {
    for (const Write& w : controls().writes()) {
      switch (w.id.name) {
        case Name::Picture1:
          // Hiding the settings panel is what marks the start of a game. The settings are read
          // after the whole event has run, and they are what checkModes holds the game to.
          if (w.prop == Prop::Visible && w.value == False) {
            started_ = true;
            inPlay_ = settings();
            ++starts_;
            startedWith_.insert(describe(inPlay_));
          }
          break;
        case Name::Picture4:
          // The writes are read in order, so the last frame colour written wins. checkFrames needs
          // this for a square that both sides have their frame on, because the state alone does
          // not tell which was drawn on top.
          if (w.prop == Prop::BackColor && w.value == kRed) lastFrameSide_ = 1;
          if (w.prop == Prop::BackColor && w.value == kSecondFrame) lastFrameSide_ = 2;
          break;
        case Name::Circles:
          // Indexes from 9 up are the pictures of the pieces, 9 to 17 for side 1 and 18 to 26 for
          // side 2. Showing one counts as a placement, while 0 to 8 only show a cell as empty.
          if (w.prop == Prop::Visible && w.value == True && w.id.index >= 9) ++placements_;
          break;
        case Name::Picture3:
          if (w.prop == Prop::Visible && w.value == True) ++helpOpened_;
          break;
        case Name::Text6:
          if (w.text.ends_with(" win!")) ++wins_;
          if (w.text == "引き分けです") ++draws_;
          break;
        default: break;
      }
    }
    // Without this the next event would see these writes again, counting games and pieces twice
    // and restoring an old lastFrameSide_.
    controls().clearWrites();
  }

  // --- checks; each returns what is wrong, empty when all holds ------------

  [[nodiscard]] std::string widgetText(QWidget* w) {
    QString text;
    // At most one of these casts succeeds, as the four classes do not derive from one another.
    // Another kind of widget gives an empty string, so checkWidgets then expects the model's text
    // to be empty too.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
    return text.toStdString();
  }

  // Enabled, and every container too, whether shown or not.
  [[nodiscard]] bool enabledChain(Id id) {
    for (;;) {
      if (!controls().enabled(id)) return false;
      const Id container = controls().design(id).container;
      // The walk ends at a control that is its own container, after that control's own flag has
      // been tested. Every chain must end in such a control, or the loop would not stop.
      if (container == id) return true;
      id = container;
    }
  }

  // Compares each widget with the model, property by property, and reports the first difference.
  // Own state and effective state are looked at separately, so a wrong flag is found even while a
  // hidden or disabled container masks it.
  [[nodiscard]] std::string checkWidgets() {
    for (const Id& id : ids_) {
      QWidget* w = widget(id);
      if (w == nullptr) return "no widget for " + describe(id);
      const std::string name = describe(id);
      // isHidden tells whether the widget itself was hidden, whatever its parents do. Equality is
      // the error here, because one side says hidden and the other visible.
      if (w->isHidden() == controls().visible(id)) return name + ": shown state differs";
      // Asking relative to the parent leaves out the parents' own state, which gives the widget's
      // own flag; isEnabled below includes every ancestor and is compared with the whole chain.
      if (w->isEnabledTo(w->parentWidget()) != controls().enabled(id)) {
        return name + ": own enabled state differs";
      }
      if (w->isEnabled() != enabledChain(id)) return name + ": enabled state differs";
      if (widgetText(w) != controls().text(id)) {
        return name + ": shows \"" + widgetText(w) + "\", model \"" + controls().text(id) + "\"";
      }
      if (auto* option = qobject_cast<QRadioButton*>(w);
          option != nullptr && option->isChecked() != controls().selected(id)) {
        return name + ": checked state differs";
      }
      if (auto* box = dynamic_cast<PictureBox*>(w);
          box != nullptr &&
          box->backColour() != toQColor(controls().backColor(id), box->palette())) {
        return name + ": back colour differs";
      }
    }
    return {};
  }

  [[nodiscard]] std::string checkPieces() {
    const GameState& s = state();
    for (int c = 0; c < 9; ++c) {
      const int side = s.Board[static_cast<std::size_t>(c)];
      // This range test also protects checkRules, which runs later and uses the cell values as
      // indexes into an array of three.
      if (side < 0 || side > 2) return "Board(" + std::to_string(c) + ") = " + std::to_string(side);
      for (int k = 0; k < 3; ++k) {
        // Each cell has three pictures, one for each possible content, and just the matching one
        // may be shown. Cell 4 held by side 2 shows Circles(22), while Circles(4) and Circles(13)
        // stay hidden, in the model and in the widgets alike.
        const Id picture = at(Name::Circles, 9 * k + c);
        if (controls().visible(picture) != (k == side) ||
            widget(picture)->isHidden() == (k == side)) {
          return "cell " + std::to_string(c) + " holds " + std::to_string(side) + " but " +
                 describe(picture) + (k == side ? " is hidden" : " is shown");
        }
      }
    }
    return {};
  }

  // The game in play obeys the rules: the sides alternate, the history names the
  // pieces on the board, and the game is over exactly when it was won or drawn.
  [[nodiscard]] std::string checkRules() {
    if (!started_) return {};
    const GameState& s = state();
    int pieces[3] = {0, 0, 0};
    for (const int16 v : s.Board) ++pieces[v];
    const bool classic = inPlay_.GameKind == 1;
    const std::int64_t placed = s.MoveCount;
    std::ostringstream out;
    out << "pieces " << pieces[1] << "/" << pieces[2] << ", MoveCount " << placed << ", Turn "
        << s.Turn << ", GameOver " << s.GameOver << ", HistoryPos " << s.HistoryPos;
    const std::string where = " (" + out.str() + ")";
    // In the vanishing kind each side keeps only its last three pieces.
    const std::int64_t limit = classic ? 5 : 3;
    // Side 1 moves first and so has the odd move. After 5 moves the counts are 3 and 2 in both
    // kinds; after 7 they are 4 and 3 in the classic kind but 3 and 3 in the vanishing one.
    if (pieces[1] != std::min((placed + 1) / 2, limit) ||
        pieces[2] != std::min(placed / 2, limit)) {
      return "pieces per side" + where;
    }
    const std::int64_t onBoard = pieces[1] + pieces[2];
    if (classic && placed > 9) return "more than nine moves" + where;
    const int ringSize = classic ? 9 : 6;
    const int filled = classic ? static_cast<int>(placed) : static_cast<int>(onBoard);
    // HistoryPos is the slot the next move will take. The vanishing kind wraps round after six, so
    // 7 moves leave it at 1.
    if (s.HistoryPos != (classic ? placed : placed % 6)) return "history position" + where;
    for (int slot = 0; slot < 9; ++slot) {
      const int16 cell = s.History[static_cast<std::size_t>(slot)];
      // Slots fill from 0 upwards and the rest must hold NoCell. In the vanishing kind slots 6 to
      // 8 stay unused throughout, and after six moves all the others are in use.
      const bool used = slot < ringSize && (classic ? slot < filled : filled == 6 || slot < filled);
      if (!used) {
        if (cell != NoCell) return "history slot " + std::to_string(slot) + " used" + where;
        continue;
      }
      // Even slots belong to side 1 and odd ones to side 2. This survives the wrap because six is
      // even: the seventh move, made by side 1, goes to slot 0 again. The bounds are tested first
      // so that the board is not read outside its nine cells.
      if (cell < 0 || cell > 8 || s.Board[static_cast<std::size_t>(cell)] != 1 + slot % 2) {
        return "history slot " + std::to_string(slot) + " names no piece of its side" + where;
      }
    }
    const bool first = hasLine(s, 1);
    const bool second = hasLine(s, 2);
    if (first && second) return "both sides have a line" + where;
    const int lastMover = placed % 2 == 1 ? 1 : 2;
    const bool won = (first || second) && placed > 0;
    // A line ends the game at once, so it can belong only to the side that has just moved.
    if ((first && lastMover != 1) || (second && lastMover != 2))
      return "line of the wrong side" + where;
    const bool drawn = classic && placed == 9 && !won;
    if ((s.GameOver == True) != (won || drawn)) return "game over flag" + where;
    // The flag must be exactly True or 0, not merely some other nonzero value that would still
    // read as true in a condition.
    if (s.GameOver != True && s.GameOver != 0) return "game over value" + where;
    // Turn passes to the other side after a move unless that move ended the game. After 4 moves it
    // is 1, and if the fifth move wins it stays at 1 instead of going to 2.
    const int16 toMove = s.GameOver == True ? lastMover : 3 - lastMover;
    if (placed > 0 && s.Turn != toMove) return "side to move" + where;
    if (placed == 0 && s.Turn != 1) return "side to move" + where;
    return {};
  }

  // Works out the colour of each square from the two focus fields and compares it with the model.
  // A square with neither frame must be back to the button colour, which catches a frame left
  // behind when the focus moved.
  [[nodiscard]] std::string checkFrames() {
    const GameState& s = state();
    for (int c = 0; c < 9; ++c) {
      const bool first = s.FocusFirst == c;
      const bool second = s.FocusSecond == c;
      Colour expected = kButtonFace;
      if (first && second) {
        // Both frames on one square leave a single visible colour, that of the side drawn last.
        expected = lastFrameSide_ == 2 ? kSecondFrame : kRed;
      } else if (first) {
        expected = kRed;
      } else if (second) {
        expected = kSecondFrame;
      }
      const Colour shown = controls().backColor(at(Name::Picture4, c));
      if (shown != expected) {
        std::ostringstream out;
        out << "square " << c << " has colour " << std::hex << shown << ", not " << expected
            << std::dec << " (FocusFirst " << s.FocusFirst << ", FocusSecond " << s.FocusSecond
            << ", Turn " << s.Turn << ")";
        return out.str();
      }
    }
    for (const int16 f : {s.FocusFirst, s.FocusSecond}) {
      if (f < 0 || f > NoCell) return "focus field " + std::to_string(f);
    }
    return {};
  }

  // Before the first game the lights show side 1 and the next-piece picture is number 0. After
  // that both follow Turn, also when the panel is open again, since started_ is not reset.
  [[nodiscard]] std::string checkTurnLights() {
    const int side = started_ ? state().Turn : 1;
    if (side != 1 && side != 2) return "Turn " + std::to_string(side);
    // The two indexes are each other's opposite: side 1 needs light 0 red and light 1 grey, side 2
    // the reverse. Turn is tested first so that they stay at 0 and 1.
    if (controls().backColor(at(Name::Picture2, side - 1)) != kRed ||
        controls().backColor(at(Name::Picture2, 2 - side)) != kDarkGrey) {
      return "turn lights do not show side " + std::to_string(side);
    }
    for (int k = 0; k < 3; ++k) {
      const bool want = started_ ? k == side : k == 0;
      if (controls().visible(at(Name::NextCircle, k)) != want) {
        return "next-piece picture " + std::to_string(k) + (want ? " hidden" : " shown") +
               " with side " + std::to_string(side) + " to move";
      }
    }
    return {};
  }

  [[nodiscard]] std::string checkPanel() {
    const Settings s = settings();
    // Options depend on one another: GameKind 1 allows only levels 1 and 3 and ShowOrder 0, and
    // ComSide 0 requires level 1. A change that closes an option must therefore also move the
    // selection off it, or the settings fail here.
    const bool reachable =
        (s.GameKind == 0 || s.GameKind == 1) && s.ComSide >= 0 && s.ComSide <= 2 && s.Level >= 1 &&
        s.Level <= 4 && (s.ShowOrder == 0 || s.ShowOrder == 1) &&
        (s.GameKind == 0 || ((s.Level == 1 || s.Level == 3) && s.ShowOrder == 0)) &&
        (s.ComSide != 0 || s.Level == 1);
    if (!reachable) return "settings a new game cannot meet: " + describe(s);
    for (const Group& g : kGroups) {
      int selected = 0;
      for (int i = 0; i < g.count; ++i) {
        const Id option = at(g.options, i);
        // An option counts as open only when its frame is enabled too, so the program may close a
        // group through either of them.
        const bool can = controls().enabled(option) && controls().enabled(at(g.frame));
        if (can != choosable(g.options, i, s)) {
          return describe(option) + (can ? " can" : " cannot") + " be chosen with " + describe(s);
        }
        if (widget(option)->isEnabled() != can) return describe(option) + ": widget disagrees";
        if (controls().selected(option)) {
          ++selected;
          if (i != selectedFor(g.options, s)) {
            return describe(option) + " selected with " + describe(s);
          }
        }
      }
      // Exactly one option must be selected in every group, closed groups included; zero would
      // leave the panel without an answer for that setting.
      if (selected != 1) {
        return std::to_string(selected) + " options of " + std::string(nameOf(g.options)) +
               " selected";
      }
    }
    return {};
  }

  // The window's modes: the board is in play only between the start button and the
  // change-settings button, and a game on the visible board runs under the
  // settings it was started with.
  [[nodiscard]] std::string checkModes() {
    const bool panel = controls().visible(at(Name::Picture1));
    const bool help = controls().visible(at(Name::Picture3));
    if (help && !panel) return "help shown without the panel";
    // Tab may stop on the board's buttons and cells only while the board is in play; otherwise the
    // keyboard could reach controls beneath the panel.
    const bool boardStops = started_ && !panel;
    for (Name n : {Name::MainCommand, Name::Re_set, Name::EndCommand}) {
      if (controls().tabStop(at(n)) != boardStops) return describe(at(n)) + " tab stop";
    }
    for (int c = 0; c < 9; ++c) {
      if (controls().tabStop(at(Name::Picture4, c)) != boardStops) return "cell tab stop";
    }
    if (controls().tabStop(at(Name::Command1)) != help) return "Command1 tab stop";
    if (!panel && settings() != inPlay_) {
      return "settings changed during a game: " + describe(settings()) + ", started with " +
             describe(inPlay_);
    }
    if (const std::optional<Id> focus = controls().focus()) {
      if (!panel && controls().design(*focus).container == at(Name::Picture1)) {
        return "focus on the hidden panel: " + describe(*focus);
      }
      // The two focus records are compared only for a control that can hold Qt's focus; a hidden
      // or disabled one cannot, although the model may still name it.
      if (controls().shown(*focus) && controls().usable(*focus) &&
          form().controlOf(QApplication::focusWidget()) != *focus) {
        return "Qt's focus is on " + nameAt(QApplication::focusWidget()) + ", the model's on " +
               describe(*focus);
      }
    }
    return {};
  }

  // Reports the first problem found. The order counts, since checkPieces must approve the board
  // values before checkRules uses them as indexes.
  [[nodiscard]] std::string check() {
    if (ends_ != 0 || controls().ended()) return "the program ended";
    if (!inputProblem_.empty()) return inputProblem_;
    for (const auto& part :
         {&Monkey::checkWidgets, &Monkey::checkPieces, &Monkey::checkRules, &Monkey::checkFrames,
          &Monkey::checkTurnLights, &Monkey::checkPanel, &Monkey::checkModes}) {
      std::string problem = (this->*part)();
      if (!problem.empty()) return problem;
    }
    return {};
  }

  [[nodiscard]] std::string history() const {
    std::string out;
    for (const std::string& line : recent_) out += "\n  " + line;
    return out;
  }

  [[nodiscard]] static int eventCount() {
    if (const char* env = std::getenv("KESTA_MONKEY_EVENTS"); env != nullptr && *env != '\0') {
      // Text that is not a number becomes 0 and is raised to 1, so at least one event is sent.
      return std::max(1, std::atoi(env));
    }
    return 10000;
  }

  // Members are built in this order and destroyed in reverse. program_ is given random_ and shell_
  // and a callback that changes ends_, so all three must stay declared above it.
  std::uint32_t seed_;
  std::mt19937 rng_;
  SeededRandom random_;
  CountingShell shell_;
  int ends_ = 0;
  Program program_;

  std::vector<Id> ids_;
  std::vector<Id> textBoxes_;
  std::vector<Id> modeTargets_;
  std::deque<std::string> recent_;
  int event_ = 0;
  std::string inputProblem_;  // what an event itself found wrong

  // Set at the first start of a game and kept from then on. Whether a game is on the board right
  // now also depends on the panel being hidden, as checkModes works out.
  bool started_ = false;
  Settings inPlay_;
  int lastFrameSide_ = 0;
  int starts_ = 0;
  int placements_ = 0;
  int helpOpened_ = 0;
  int wins_ = 0;
  int draws_ = 0;
  std::set<std::string> startedWith_;
};

TEST_P(Monkey, RandomInputKeepsWindowModelAndRulesInStep) {
  const auto begin = std::chrono::steady_clock::now();
  program_.start();
  // Until the window is active Qt reports no focus widget, and keys would go to the form instead
  // of the focused control.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form())) << "seed " << seed_;
  // Start-up writes are taken first, so they are not credited to the first event.
  takeWrites();
  const std::string atStart = check();
  ASSERT_TRUE(atStart.empty()) << "seed " << seed_ << ", after start-up: " << atStart;

  const int events = eventCount();
  for (event_ = 1; event_ <= events; ++event_) {
    randomEvent();
    // Events sent by the test are handled at once, but paints and other posted work wait in the
    // queue until it is processed.
    if (event_ % 16 == 0) QCoreApplication::processEvents();  // paint now and then
    takeWrites();
    const std::string problem = check();
    ASSERT_TRUE(problem.empty()) << "seed " << seed_ << ", event " << event_ << ": " << problem
                                 << "\nlast events:" << history();
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf(
      "seed %u: %d events in %.1f s; %d games started, %d pieces placed, %d wins, %d draws, "
      "help opened %d times, link clicked %d times; %zu different settings started with\n",
      seed_, events, seconds, starts_, placements_, wins_, draws_, helpOpened_, shell_.calls,
      startedWith_.size());
  // A run that never leaves the panel, or never opens the help, tests little.
  if (events >= 2000) {
    EXPECT_GT(starts_, 0) << "seed " << seed_;
    EXPECT_GT(placements_, 0) << "seed " << seed_;
    EXPECT_GT(helpOpened_, 0) << "seed " << seed_;
  }
}

// Fixed seeds, and any listed in KESTA_MONKEY_SEEDS (comma-separated) to replay a run.
std::vector<std::uint32_t> seeds() {
  std::vector<std::uint32_t> out{1U, 20240607U, 987654321U};
  if (const char* env = std::getenv("KESTA_MONKEY_SEEDS"); env != nullptr) {
    std::istringstream in(env);
    std::string item;
    while (std::getline(in, item, ',')) {
      // Listed seeds are added after the three fixed ones, and empty items are skipped, so "5,,7"
      // adds two. An item that is not a number makes stoul throw.
      if (!item.empty()) out.push_back(static_cast<std::uint32_t>(std::stoul(item)));
    }
  }
  return out;
}

// Tests are named by position, not by seed: the fixed seeds are 0 to 2 and the first listed one is
// 3. The seed itself appears in the output and in the failure messages.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(seeds()));

}  // namespace
}  // namespace kesta
