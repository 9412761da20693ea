#pragma once

#include <string_view>

namespace kesta {

// The comment line's texts that the rules write.
inline constexpr std::string_view kWinSuffix = " win!";  // follows the winner's name
inline constexpr std::string_view kChooseNextGame = "次のゲームを選んでください";
inline constexpr std::string_view kDraw = "引き分けです";

}  // namespace kesta
