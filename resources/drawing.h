#pragma once

#include <QImage>

#include "window/layout.h"

namespace kesta {

// Draws one picture as it is stored: the icon indexed with 16 colours, the piece
// pictures indexed, the help picture 24-bit. Needs a QGuiApplication for the fonts.
[[nodiscard]] QImage drawPicture(Picture picture);

}  // namespace kesta
