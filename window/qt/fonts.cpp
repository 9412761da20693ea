#include "window/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <memory>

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

namespace {

// The faces of a family, found by any of its names. Qt's own answers follow the
// locale: under a Japanese one, QFontInfo names IPAPGothic "IPA Pゴシック" and
// QFontDatabase::hasFamily("IPAPGothic") is false; with no fonts at all, Qt's box
// engine claims every character. fontconfig matches a family under each name the
// face carries.
using Faces = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

[[nodiscard]] Faces facesOf(const QString& family) {
  const QByteArray name = family.toUtf8();
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr),
      FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
      FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr), FcObjectSetDestroy);
  if (!pattern || !objects) return Faces(nullptr, FcFontSetDestroy);
  return Faces(FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
}

}  // namespace

bool isInstalled(const QFont& font) {
  const Faces faces = facesOf(font.family());
  return faces && faces->nfont > 0;
}

bool drawsJapanese(const QFont& font) {
  // A kana and a kanji of the window's texts ("ゲーム", "開始").
  const Faces faces = facesOf(font.family());
  if (!faces) return false;
  for (int i = 0; i < faces->nfont; ++i) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
        FcCharSetHasChar(chars, U'ゲ') && FcCharSetHasChar(chars, U'開')) {
      return true;
    }
  }
  return false;
}

void reportMissingWindowFont() {
  const QFont font = windowFont();
  if (isInstalled(font) && drawsJapanese(font)) return;
  std::fprintf(stderr,
               "kesta-ox: the font \"%s\" is missing, so Japanese texts may show as boxes; "
               "install the Debian package fonts-ipafont-gothic\n",
               font.family().toLocal8Bit().constData());
}

}  // namespace kesta
