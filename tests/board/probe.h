/*
 * Gives the tests short ways to build and print control ids, and a Handlers implementation that
 * appends each callback to a list for later comparison or counting.
 */
#pragma once

#include <string>
#include <vector>

#include "game/types.h"
#include "window/controls.h"

namespace kesta::testing {

// The cast is needed because braces reject narrowing from int.
[[nodiscard]] constexpr Id id(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

[[nodiscard]] inline std::string show(Id id) {
  return std::string(nameOf(id.name)) + "(" + std::to_string(id.index) + ")";
}

// Records every event the toolkit model delivers, in order.
struct Event {
  enum class What { Click, GotFocus, KeyPress, MouseMove } what;
  Id id;
  // Stays 0 except for KeyPress, so equality also works for the other events.
  int key = 0;
  bool operator==(const Event&) const = default;
};

class Probe : public Handlers {
 public:
  void click(Id i) override { events.push_back({Event::What::Click, i}); }
  void gotFocus(Id i) override { events.push_back({Event::What::GotFocus, i}); }
  void keyPress(Id i, int k) override { events.push_back({Event::What::KeyPress, i, k}); }
  void mouseMove(Id i) override { events.push_back({Event::What::MouseMove, i}); }

  [[nodiscard]] int count(Event::What what, Id i) const {
    int n = 0;
    // The comparison yields a bool, which adds 1 or 0.
    for (const Event& e : events) n += e.what == what && e.id == i;
    return n;
  }
  std::vector<Event> events;
};

}  // namespace kesta::testing
