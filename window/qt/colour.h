#pragma once

#include <QColor>
#include <QPalette>

#include "game/types.h"

namespace kesta {

// &H00BBGGRR& to a QColor; with the top bit set the low byte names a system
// colour, which comes from the palette the widget is drawn with.
[[nodiscard]] QColor toQColor(Colour colour, const QPalette& palette);

}  // namespace kesta
