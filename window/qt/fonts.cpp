#include "window/qt/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <cmath>
#include <cstdio>

namespace kesta {

namespace {

[[nodiscard]] QFont fontOf(const char* family, double points) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

// The proportional face of IPA Gothic: the monospaced one is too wide for the
// longest hints (the opponent frame's hint needs 330 pixels of the panel line's
// 297 at 11 pixels) where the proportional one fits every text.
QFont windowFont() {
  return fontOf("IPAPGothic", 8.25);
}

QFont fontFor(Font font, bool underline) {
  QFont result;
  switch (font) {
    case Font::Narrow825: result = fontOf("Liberation Sans Narrow", 8.25); break;
    case Font::SansSerif975: result = fontOf("Liberation Sans", 9.75); break;
    case Font::Window:
    default: result = windowFont(); break;
  }
  result.setUnderline(underline);
  return result;
}

void useWindowFont() {
  QApplication::setFont(windowFont());
}

bool hasOwnFamily(const QFont& font) {
  // fontconfig matches family names regardless of case.
  return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

void reportMissingWindowFont() {
  const QFont font = windowFont();
  if (hasOwnFamily(font)) return;
  std::fprintf(stderr,
               "kesta-ox: the font \"%s\" is missing, so Japanese texts may show as boxes; "
               "install the Debian package fonts-ipafont-gothic\n",
               font.family().toLocal8Bit().constData());
}

}  // namespace kesta
