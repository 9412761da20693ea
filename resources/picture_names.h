#pragma once

#include <string_view>

#include "window/layout.h"

namespace kesta {

// The file name, without ".png", under which each picture is stored and compiled in.
// Shared by the drawing program and the resource lookup so the two never drift apart.
[[nodiscard]] constexpr std::string_view pictureName(Picture picture) noexcept {
  switch (picture) {
    case Picture::None: return {};
    case Picture::Icon: return "icon";
    case Picture::Help: return "help";
    case Picture::EmptyCell: return "empty_cell";
    case Picture::RedDisc: return "red_disc";
    case Picture::YellowCross: return "yellow_cross";
    case Picture::EmptyMarker: return "empty_marker";
    case Picture::SmallRedDisc: return "small_red_disc";
    case Picture::SmallYellowCross: return "small_yellow_cross";
  }
  return {};
}

// Every picture that exists, in the order of the enum.
inline constexpr Picture kAllPictures[] = {
    Picture::Icon,        Picture::Help,        Picture::EmptyCell,    Picture::RedDisc,
    Picture::YellowCross, Picture::EmptyMarker, Picture::SmallRedDisc, Picture::SmallYellowCross,
};

}  // namespace kesta
