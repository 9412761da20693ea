#pragma once

#include <QImage>

namespace kesta {

// The 460x300 help picture, 24-bit.
[[nodiscard]] QImage drawHelp();

}  // namespace kesta
