#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "game/types.h"
#include "window/text_limit.h"

namespace kesta {

enum class Kind : std::uint8_t {
  Form,
  PictureBox,
  TextBox,
  Label,
  OptionButton,
  Frame,
  CommandButton
};

enum class Font : std::uint8_t {
  Window,        // the window's default font (renders the Japanese texts)
  Narrow825,     // "Arial Narrow" 8.25 pt, regular
  SansSerif975,  // "MS Sans Serif" 9.75 pt, regular
};

enum class Picture : std::uint8_t {
  None,
  Icon,
  Help,
  EmptyCell,
  RedDisc,
  YellowCross,
  EmptyMarker,
  SmallRedDisc,
  SmallYellowCross,
};

// One control of BoardForm as the window holds it before start-up changes anything.
struct ControlDesign {
  Id id;
  Kind kind = Kind::PictureBox;
  Id container{Name::BoardForm, 0};              // BoardForm for controls on the window itself
  int left = 0, top = 0, width = 0, height = 0;  // twips, relative to the container
  std::string_view caption{};                    // caption or text, UTF-8
  bool visible = true;
  bool tabStop = false;
  std::optional<Colour> backColor{};
  std::optional<Colour> foreColor{};
  Font font = Font::Window;
  bool underline = false;
  bool transparent = false;
  bool autoSize = false;  // a label whose box follows its caption; left and top stay
  std::size_t maxLength = kTextBoxLimit;  // text boxes: the most UTF-16 code units held
  std::string_view toolTip{};
  Picture picture = Picture::None;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 6870;   // twips
inline constexpr int kClientHeight = 4755;  // twips
inline constexpr std::string_view kCaption = "Kesta OX  Ver.  1.02";

[[nodiscard]] constexpr int twipsToPixels(int twips) noexcept {
  return twips / kTwipsPerPixel;
}

// Every control, the window first; within one container listed from the bottom of
// the stacking order to the top.
[[nodiscard]] const std::vector<ControlDesign>& layout();

// The Tab order, first to last, of the controls that can take a Tab stop.
[[nodiscard]] const std::vector<Id>& tabOrder();

}  // namespace kesta
