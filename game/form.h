#pragma once

#include <string>
#include <string_view>

#include "game/types.h"

namespace kesta {

// What the game writes into the window, named as the window names its controls.
// setFocus behaves like the toolkit's SetFocus: the receiver's GotFocus (or, for an
// option button not yet selected, its selection and its group's Click) runs at once,
// inside the call; where the focus already is, nothing happens.
class Form {
 public:
  virtual ~Form() = default;

  virtual void setText(Id id, std::string_view text) = 0;  // Text of a box, Caption of a label
  [[nodiscard]] virtual std::string text(Id id) const = 0;
  virtual void setVisible(Id id, bool visible) = 0;
  virtual void setEnabled(Id id, bool enabled) = 0;
  virtual void setTabStop(Id id, bool tabStop) = 0;
  virtual void setBackColor(Id id, Colour colour) = 0;
  virtual void setFocus(Id id) = 0;
};

}  // namespace kesta
