/*
 * Keeps a model of the window's controls that needs no display: a table sorted by id holds the
 * text, flags and colours of the controls, and both the program and the user's input change it.
 * Property setters store the new value first and then go through record, which logs the write and
 * tells the observer. User input is checked for usability and turned into handler calls, often by
 * way of setFocus, which also selects options. A handler may call back into the model or end the
 * program, so state is checked again after one has run.
 */
#include "window/controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "window/text_limit.h"

namespace kesta {

namespace {

// Orders by name first and index second, so the members of a control array lie side by side in
// index order. The arrow keys in userKey rely on this.
[[nodiscard]] bool before(const Id& a, const Id& b) noexcept {
  return std::tuple(static_cast<int>(a.name), a.index) <
         std::tuple(static_cast<int>(b.name), b.index);
}

// Labels, frames and the form itself are refused here, so setFocus ignores a request for them.
[[nodiscard]] bool takesFocus(Kind kind) noexcept {
  return kind == Kind::PictureBox || kind == Kind::TextBox || kind == Kind::OptionButton ||
         kind == Kind::CommandButton;
}

[[nodiscard]] std::int64_t flag(bool on) noexcept {
  return on ? True : False;
}

[[nodiscard]] std::string describe(Id id) {
  return std::string(nameOf(id.name)) + "(" + std::to_string(id.index) + ")";
}

}  // namespace

Controls::Controls(const std::vector<ControlDesign>& designs) {
  controls_.reserve(designs.size());
  for (const ControlDesign& d : designs) {
    State st;
    st.design = d;
    st.text = std::string(d.caption);
    st.visible = d.visible;
    st.tabStop = d.tabStop;
    st.backColor = d.backColor.value_or(kButtonFace);
    // The size before the push is the control's place in the layout. It must be taken here because
    // the sort below destroys that order, and covered() needs it to tell what lies above what.
    st.stack = controls_.size();
    controls_.push_back(std::move(st));
  }
  // Kept sorted by id so that every lookup is a binary search: the game writes
  // the window on every move, and long runs make millions of writes.
  std::stable_sort(controls_.begin(), controls_.end(),
                   [](const State& a, const State& b) { return before(a.design.id, b.design.id); });
}

Controls::State& Controls::at(Id id) {
  // Casting const away is sound because this overload runs only on a Controls that is not const.
  return const_cast<State&>(std::as_const(*this).at(id));
}

const Controls::State& Controls::at(Id id) const {
  const auto it = std::lower_bound(
      controls_.begin(), controls_.end(), id,
      [](const State& s, const Id& wanted) { return before(s.design.id, wanted); });
  // lower_bound gives the first entry not before the id, which may be the end or a different
  // control, so the id itself must still be compared.
  if (it == controls_.end() || !(it->design.id == id)) {
    throw std::out_of_range("no control " + describe(id));
  }
  return *it;
}

bool Controls::exists(Id id) const noexcept {
  const auto it = std::lower_bound(
      controls_.begin(), controls_.end(), id,
      [](const State& s, const Id& wanted) { return before(s.design.id, wanted); });
  return it != controls_.end() && it->design.id == id;
}

// Call this after the state has changed: the observer gets only the id and the property, and must
// read the new value back from the model.
void Controls::record(Id id, Prop prop, std::string_view text, std::int64_t value) {
  if (recording_) writes_.push_back(Write{id, prop, std::string(text), value});
  if (observer_ != nullptr) observer_->propertyChanged(id, prop);
}

void Controls::setText(Id id, std::string_view text) {
  State& s = at(id);
  // Text is cut to fit before it is stored, so the model and the log hold the same string.
  s.text = std::string(fitted(s, text));
  record(id, Prop::Text, s.text, 0);
}

std::string Controls::text(Id id) const {
  return at(id).text;
}

void Controls::setVisible(Id id, bool visible) {
  // There is no test for an unchanged value here or in the other setters, so writing the same
  // value again is still logged and reported.
  at(id).visible = visible;
  record(id, Prop::Visible, {}, flag(visible));
}

void Controls::setEnabled(Id id, bool enabled) {
  at(id).enabled = enabled;
  record(id, Prop::Enabled, {}, flag(enabled));
}

void Controls::setTabStop(Id id, bool tabStop) {
  at(id).tabStop = tabStop;
  record(id, Prop::TabStop, {}, flag(tabStop));
}

void Controls::setBackColor(Id id, Colour colour) {
  at(id).backColor = colour;
  record(id, Prop::BackColor, {}, static_cast<std::int64_t>(colour));
}

const ControlDesign& Controls::design(Id id) const {
  return at(id).design;
}
bool Controls::visible(Id id) const {
  return at(id).visible;
}
bool Controls::enabled(Id id) const {
  return at(id).enabled;
}
bool Controls::tabStop(Id id) const {
  return at(id).tabStop;
}
Colour Controls::backColor(Id id) const {
  return at(id).backColor;
}
bool Controls::selected(Id id) const {
  return at(id).selected;
}

// Climbs from the control to the window and stops at the first hidden container. An unknown id
// throws.
bool Controls::shown(Id id) const {
  for (;;) {
    const State& s = at(id);
    if (!s.visible) return false;
    if (s.design.container == id) return true;  // the window is its own container
    id = s.design.container;
  }
}

bool Controls::usable(Id id) const {
  if (!shown(id)) return false;
  for (;;) {
    const State& s = at(id);
    if (!s.enabled) return false;
    if (s.design.container == id) return true;
    id = s.design.container;
  }
}

// Boxes are relative to their container, so only controls in the same container are compared, and
// the test is repeated one level up. For start0 the climb reaches Picture1, and a shown Picture3
// with the same box at 0, 0 and 6855 by 4455 covers it.
bool Controls::covered(Id id) const {
  for (;;) {
    const State& s = at(id);
    if (s.design.container == id) return false;
    const ControlDesign& a = s.design;
    for (const State& o : controls_) {
      const ControlDesign& b = o.design;
      // The stack test also leaves out the control itself, whose place equals its own.
      if (!(b.container == a.container) || o.stack <= s.stack || !shown(b.id)) continue;
      if (b.left <= a.left && b.top <= a.top && b.left + b.width >= a.left + a.width &&
          b.top + b.height >= a.top + a.height) {
        return true;
      }
    }
    id = s.design.container;
  }
}

// Does nothing when the control already has the focus, so an option that is focused again raises
// no second click.
void Controls::setFocus(Id id) {
  if (ended_ || focus_ == id) return;
  const State& target = at(id);
  if (!takesFocus(target.design.kind) || !usable(id)) return;

  const std::optional<Id> from = focus_;
  // Stored before anyone is told, so a handler that asks for the focus gets the new one.
  focus_ = id;
  if (observer_ != nullptr) observer_->focusChanged(from, id);
  if (handlers_ != nullptr) handlers_->gotFocus(id);

  // gotFocus may have selected the option or ended the program, so both are checked again. The
  // reference target is still valid because controls_ does not grow after construction.
  if (target.design.kind != Kind::OptionButton || at(id).selected || ended_) return;
  at(id).selected = true;
  record(id, Prop::Value, {}, True);
  // Options sharing a name form one group. The old selection is cleared before click runs, and the
  // log shows the new option's True ahead of the old one's False.
  for (State& other : controls_) {
    if (other.design.id.name == id.name && !(other.design.id == id) && other.selected) {
      other.selected = false;
      record(other.design.id, Prop::Value, {}, False);
    }
  }
  if (handlers_ != nullptr) handlers_->click(id);
}

void Controls::userClick(Id id) {
  if (ended_ || !usable(id)) return;
  switch (at(id).design.kind) {
    case Kind::CommandButton:
      setFocus(id);
      // The focus handler may have ended the program. A button that already had the focus skips
      // that handler but still clicks.
      if (!ended_ && handlers_ != nullptr) handlers_->click(id);
      return;
    case Kind::OptionButton:
    case Kind::TextBox:
      // An option's Click runs from the selection that the focus brings.
      setFocus(id);
      return;
    case Kind::PictureBox:
    case Kind::Label:
      // A clicked picture does not take the focus, although it can receive it from Tab.
      if (handlers_ != nullptr) handlers_->click(id);
      return;
    case Kind::Frame:
    case Kind::Form: return;
  }
}

void Controls::userMouseMove(Id id) {
  if (ended_) return;
  // A disabled control takes no mouse input; the control beneath it reports the move.
  while (!usable(id)) {
    const Id container = at(id).design.container;
    // The window is its own container, so when even it is unusable the climb stops here and the
    // move is dropped.
    if (container == id) return;
    id = container;
  }
  if (handlers_ != nullptr) handlers_->mouseMove(id);
}

void Controls::userChar(int keyAscii) {
  if (ended_ || !focus_ || !usable(*focus_) || handlers_ == nullptr) return;
  // A copy, because the handler may move the focus while it runs.
  const Id id = *focus_;
  switch (at(id).design.kind) {
    case Kind::PictureBox: handlers_->keyPress(id, keyAscii); return;
    case Kind::CommandButton:
      // Only Enter (13) and the space bar (32) press a button.
      if (keyAscii == 13 || keyAscii == 32) handlers_->click(id);
      return;
    default: return;
  }
}

void Controls::userKey(Key key) {
  if (ended_) return;
  if (key == Key::Tab || key == Key::BackTab) {
    const std::vector<Id>& order = tabOrder();
    // Signed, so that stepping back from position 0 gives -1 rather than a huge number.
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    if (n == 0) return;
    const bool forward = key == Key::Tab;

    // An option group is one stop, entered at its selected option (at its first
    // usable option while none of the group is selected).
    const auto qualifies = [&](const Id& id) {
      // What a panel covers (the help picture lies over the settings) is out of reach.
      if (!exists(id) || !tabStop(id) || !usable(id) || covered(id)) return false;
      if (design(id).kind != Kind::OptionButton) return true;
      if (selected(id)) return true;
      for (const Id& other : order) {
        if (other.name != id.name || !exists(other)) continue;
        // Another option of the group is selected, so that one is the group's stop and this one is
        // passed over.
        if (selected(other)) return false;
      }
      for (const Id& other : order) {
        if (other.name == id.name && tabStop(other) && usable(other)) return other == id;
      }
      return false;
    };

    const auto here = focus_ ? std::find(order.begin(), order.end(), *focus_) : order.end();
    std::ptrdiff_t start = 0;
    // A focus outside the Tab order, such as a text box, counts as none: Tab starts at the first
    // entry and BackTab at the last.
    if (here == order.end()) {
      start = forward ? 0 : n - 1;
    } else {
      const std::ptrdiff_t pos = here - order.begin();
      start = forward ? (pos + 1) % n : (pos - 1 + n) % n;
    }
    // At most n steps, so the search ends even when nothing qualifies, and the focus then stays
    // where it is.
    for (std::ptrdiff_t step = 0; step < n; ++step) {
      // The remainder of a negative number is negative in C++, hence the added n: with n = 28,
      // start 1 and step 3, -2 becomes 26.
      const std::ptrdiff_t k = forward ? (start + step) % n : ((start - step) % n + n) % n;
      if (qualifies(order[static_cast<std::size_t>(k)])) {
        setFocus(order[static_cast<std::size_t>(k)]);
        return;
      }
    }
    return;
  }

  // Arrow keys move within the focused option's group, wrapping at either end.
  if (!focus_ || at(*focus_).design.kind != Kind::OptionButton) return;
  const Id current = *focus_;
  std::vector<Id> group;
  for (const State& s : controls_) {
    if (s.design.id.name == current.name && s.design.kind == Kind::OptionButton) {
      group.push_back(s.design.id);  // controls_ is sorted, so by index
    }
  }
  const auto pos = std::find(group.begin(), group.end(), current) - group.begin();
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const bool next = key == Key::Right || key == Key::Down;
  // Starts at 1 to leave the current option and skips unusable ones. If no other is usable, step n
  // comes back to the current one, where setFocus does nothing. Moving the focus also selects the
  // option.
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    const std::ptrdiff_t k = next ? (pos + step) % n : ((pos - step) % n + n) % n;
    const Id candidate = group[static_cast<std::size_t>(k)];
    if (usable(candidate)) {
      setFocus(candidate);
      return;
    }
  }
}

// Unlike setText, this neither logs nor tells the observer, since the change comes from the user
// and not from the program.
void Controls::userEdit(Id id, std::string_view text) {
  if (ended_) return;
  State& s = at(id);
  if (s.design.kind != Kind::TextBox) return;
  s.text = std::string(fitted(s, text));
}

// The result can be a view of the caller's text, so callers copy it into a string at once.
std::string_view Controls::fitted(const State& s, std::string_view text) noexcept {
  return s.design.kind == Kind::TextBox ? clampText(text, s.design.maxLength) : text;
}

}  // namespace kesta
