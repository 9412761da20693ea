#pragma once

#include <QIcon>
#include <QString>

#include "window/layout.h"

namespace kesta {

// The pictures are compiled in by the kesta_resources library; link it and they are found.
//
//   picture             pixels   colours
//   Icon                32x32    16 (indexed), corners outside the shadow transparent
//   Help                460x300  24-bit RGB
//   EmptyCell, RedDisc, YellowCross                    80x80   indexed, under 256
//   EmptyMarker, SmallRedDisc, SmallYellowCross        40x40   indexed, under 256
//
// Pixels whose colour is exact, for checks against a screenshot (x, y from the
// picture's top left corner):
//   RedDisc (40,40) = (255,0,0)        SmallRedDisc (20,20) = (255,0,0)
//   YellowCross (40,40) = (255,255,0)  SmallYellowCross (20,20) = (255,255,0)
//   EmptyCell (10,40) = (0,64,128)     EmptyMarker (4,20) = (0,64,128)
//   the dark blue ground (0,64,128) also at (2,2) of every piece picture.

// ":/pictures/<name>.png"; empty for Picture::None.
[[nodiscard]] QString picturePath(Picture picture);

// The window's icon, made from the 32x32 icon picture.
[[nodiscard]] QIcon windowIcon();

}  // namespace kesta
