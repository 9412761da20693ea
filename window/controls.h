#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/form.h"
#include "window/layout.h"

namespace kesta {

// The event handlers of the window, one entry per event kind; the index of an
// array's member travels in the Id.
class Handlers {
 public:
  virtual ~Handlers() = default;
  virtual void click(Id) {}
  virtual void gotFocus(Id) {}
  virtual void keyPress(Id, int /*keyAscii*/) {}
  virtual void mouseMove(Id) {}
};

enum class Prop : std::uint8_t { Text, Visible, Enabled, TabStop, BackColor, Value };

// Told of every change so that a real toolkit can mirror the model on its widgets.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void propertyChanged(Id id, Prop prop) = 0;
  virtual void focusChanged(std::optional<Id> from, Id to) = 0;
};

// One write the program made, for tests that check the order of writes.
struct Write {
  Id id;
  Prop prop;
  std::string text;        // Prop::Text
  std::int64_t value = 0;  // flags as True/False, colours, option values
  constexpr bool operator==(const Write&) const = default;
};

// A control's place and size in twips, relative to its container.
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  constexpr bool operator==(const Box&) const = default;
};

// Keys that are not characters; characters arrive through userChar.
enum class Key : std::uint8_t { Tab, BackTab, Left, Right, Up, Down };

// The toolkit's behaviour without a display: the properties of every control, the
// record of the focus, option groups, enabled frames, tab stops and the Tab order.
// Handlers run synchronously inside the call that causes them.
class Controls final : public Form {
 public:
  explicit Controls(const std::vector<ControlDesign>& designs = layout());

  void setHandlers(Handlers* handlers) noexcept { handlers_ = handlers; }
  void setObserver(Observer* observer) noexcept { observer_ = observer; }

  // Form
  void setText(Id id, std::string_view text) override;
  [[nodiscard]] std::string text(Id id) const override;
  void setVisible(Id id, bool visible) override;
  void setEnabled(Id id, bool enabled) override;
  void setTabStop(Id id, bool tabStop) override;
  void setBackColor(Id id, Colour colour) override;
  void setFocus(Id id) override;

  [[nodiscard]] bool exists(Id id) const noexcept;
  [[nodiscard]] const ControlDesign& design(Id id) const;
  [[nodiscard]] bool visible(Id id) const;  // its own flag
  [[nodiscard]] bool enabled(Id id) const;  // its own flag
  [[nodiscard]] bool shown(Id id) const;    // visible, and every container too
  [[nodiscard]] bool usable(Id id) const;   // enabled, and every container too
  // Where the control is now: its table's box, but a label that sizes itself takes
  // the size its toolkit measured for its caption (the model has no fonts).
  [[nodiscard]] Box box(Id id) const;
  void setMeasuredSize(Id id, int width, int height);  // twips
  // A shown control listed above it (or above one of its containers) in the same
  // container holds its whole box: the user can neither see nor reach it.
  [[nodiscard]] bool covered(Id id) const;
  [[nodiscard]] bool tabStop(Id id) const;
  [[nodiscard]] Colour backColor(Id id) const;
  [[nodiscard]] bool selected(Id id) const;  // option buttons
  [[nodiscard]] std::optional<Id> focus() const noexcept { return focus_; }

  // Input as the user gives it. Nothing runs once end() was called.
  void userClick(Id id);
  // The second click of a double-click, reported instead of a click: a label's is
  // its DblClick, which no handler takes; every other control clicks again.
  void userDoubleClick(Id id);
  void userMouseMove(Id id);
  void userChar(int keyAscii);
  void userKey(Key key);
  void userEdit(Id id, std::string_view text);  // the user typed into a text box

  void end() noexcept { ended_ = true; }
  [[nodiscard]] bool ended() const noexcept { return ended_; }

  // The log of writes is for tests that check the order of writes; it is off unless
  // a test turns it on, since it grows with every write for as long as it runs.
  // Reading it while it is off throws std::logic_error: an empty log that was never
  // kept must not pass for a check that nothing was written.
  [[nodiscard]] const std::vector<Write>& writes() const;
  void clearWrites() noexcept { writes_.clear(); }
  void setRecording(bool on) noexcept { recording_ = on; }

 private:
  struct State {
    ControlDesign design;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    Colour backColor = kButtonFace;
    bool selected = false;
    std::size_t stack = 0;  // place in the layout: later lies above earlier
    Box box;
  };

  [[nodiscard]] State& at(Id id);
  [[nodiscard]] const State& at(Id id) const;
  void record(Id id, Prop prop, std::string_view text, std::int64_t value);
  // A text box keeps no more than it holds, as its widget does.
  [[nodiscard]] static std::string_view fitted(const State& s, std::string_view text) noexcept;

  std::vector<State> controls_;
  std::optional<Id> focus_;
  Handlers* handlers_ = nullptr;
  Observer* observer_ = nullptr;
  std::vector<Write> writes_;
  bool ended_ = false;
  bool recording_ = false;
};

}  // namespace kesta
