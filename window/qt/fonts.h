#pragma once

#include <QFont>

#include "window/layout.h"

namespace kesta {

// The fonts of the window. Sizes are given in pixels, converted from the design's
// points at 96 dpi, so that texts keep to their boxes whatever dpi the screen reports.
[[nodiscard]] QFont windowFont();
[[nodiscard]] QFont fontFor(Font font, bool underline = false);

// The application's default font; the Japanese texts need a family that has their
// glyphs named outright, or fontconfig may pick Chinese glyph shapes.
void useWindowFont();

// Whether the font's family is installed, whatever language names it.
[[nodiscard]] bool isInstalled(const QFont& font);

// Whether the face matched for the font has the glyphs of the window's Japanese texts.
[[nodiscard]] bool drawsJapanese(const QFont& font);

// Once the application exists: without the window font every Japanese text shows as
// empty boxes and nothing else says why, so one line on stderr names the font and
// the package that brings it.
void reportMissingWindowFont();

}  // namespace kesta
