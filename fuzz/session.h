#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Plays a whole session of the window model from a byte string and checks, after
// every user event, the properties that must hold whatever the user does.
//
// Input layout. Events are read from the front, the random source's draws from the
// back (one byte a draw: b / 256, and 255 gives the largest float below 1); once the
// two meet, events end and draws come from a fixed generator.
//
// Each event is an opcode byte (taken mod kOps) and one argument byte; a name edit
// then reads a length byte and 1 to 16 pattern bytes, so an event reads 2 to 19
// bytes. An argument byte the events have run out of reads as 0.
//   0 option click      arg % 12: Option5(0,1) Option1(0,1) Option2(0,1) Option3(0..3) Option4(0,1)
//   1 board buttons     arg % 3: start0, Re_set, MainCommand
//   2 help              arg % 2: Helpcommand, Command1
//   3 cell click        arg % 27: the pointer on the cell of Circles(arg), clicked;
//                       arg >= 128: double-clicked
//   4 key on the focus  arg % 4 == 0: Enter; 1: Space; else arg itself
//   5 other key         arg % 6: Tab, BackTab, Left, Right, Up, Down
//   6 mouse move        arg % (number of controls): the pointer at that control's place
//   7 PlayCell(arg % 27) called directly, when a user could click that picture
//   8 focus move        arg % (number of controls): the focus given to that control
//   9 name edit         arg % 2: the box Text2(arg % 2); then a length byte (below 240: that
//                       many bytes; else 32755 to 32770 UTF-16 units) and 1 + (arg / 2) % 16
//                       bytes repeated to that length: the text typed into the box
//  10 link click        LblHTTP(1), clicked; arg odd: double-clicked
//  11 quit              arg % 4: EndCommand, EndCommand0, Unload, Terminate; the rest of the
//                       input is then replayed to check that nothing runs any more
// Events a user could not give (a click on a control under the panel, say) are skipped.
namespace kesta::fuzz {

inline constexpr int kOps = 12;

enum Op : std::uint8_t {
  kOptionClick = 0,
  kBoardButton = 1,
  kHelp = 2,
  kCellClick = 3,
  kChar = 4,
  kKey = 5,
  kMouseMove = 6,
  kPlayCell = 7,
  kFocus = 8,
  kEditName = 9,
  kLink = 10,
  kQuit = 11,
};

struct Outcome {
  bool ok = true;
  std::string failure;         // what broke, and at which event
  std::size_t events = 0;      // events delivered
  std::size_t placements = 0;  // pieces placed, the computer's included
  std::size_t games = 0;       // new games started
};

// At most this many events are taken from one input, to keep every run short.
inline constexpr std::size_t kMaxEvents = 4096;

[[nodiscard]] Outcome run(const std::uint8_t* data, std::size_t size);

}  // namespace kesta::fuzz
