#pragma once

#include <cstdint>
#include <string_view>

namespace kesta {

// Cells, sides, flags and counters are 16-bit signed integers, the toolkit's own
// width, whose flags are True = -1 and False = 0; so the win counts stop at 32767.
// Only the move count is wider, since a vanishing-kind game has no length limit.
using int16 = std::int16_t;

inline constexpr int16 NoCell = 9;
inline constexpr int16 True = -1;  // toolkit and GameOver flags
inline constexpr int16 False = 0;

// &H00BBGGRR&; with the top bit set the low byte names a system colour.
using Colour = std::uint32_t;
inline constexpr Colour kRed = 0x000000FF;           // first side's frame and turn light
inline constexpr Colour kSecondFrame = 0x000FFFFF;   // second side's frame
inline constexpr Colour kDarkGrey = 0x00404040;      // idle turn light
inline constexpr Colour kButtonFace = 0x8000000F;    // no frame
inline constexpr Colour kWindowBackground = 0x80000005;
inline constexpr Colour kWindowText = 0x80000008;

// Every control the game talks to, named as the window names it. An array's
// members share a Name and differ by index.
enum class Name : std::uint8_t {
  BoardForm,
  // help layer
  Picture3,
  Command1,
  // settings panel
  Picture1,
  Frame1,
  ManorComFrame,
  AttackFrame,
  LevelFrame,
  Dispframe,
  Option5,
  Option1,
  Option2,
  Option3,
  Option4,
  Text7,
  start0,
  Helpcommand,
  EndCommand0,
  // board
  Picture4,
  Circles,
  Label2,
  // column beside the board
  Text8,
  Label1,
  NextCircle,
  Label3,
  Picture2,
  Text2,
  Text3,
  Text9,
  Text1,
  Text6,
  MainCommand,
  Re_set,
  EndCommand,
  // trace row
  Text4,
  Text5,
  // link labels
  LblHTTP,
};

struct Id {
  Name name{Name::BoardForm};
  int16 index{0};
  constexpr bool operator==(const Id&) const = default;
};

[[nodiscard]] std::string_view nameOf(Name name) noexcept;

}  // namespace kesta
