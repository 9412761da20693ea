#include "window/qt/colour.h"

namespace kesta {

QColor toQColor(Colour colour, const QPalette& palette) {
  if ((colour & 0x80000000U) != 0) {
    switch (colour & 0xFFU) {
      case 0x05: return palette.color(QPalette::Base);
      case 0x08: return palette.color(QPalette::Text);
      case 0x0F:
      default:
        // The window uses no other system colour; the button face is the
        // toolkit's neutral choice for any it might meet.
        return palette.color(QPalette::Button);
    }
  }
  return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8) & 0xFFU),
                static_cast<int>((colour >> 16) & 0xFFU));
}

}  // namespace kesta
