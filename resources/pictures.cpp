/*
 * Builds resource paths from the names that the drawing program also uses, and makes the window
 * icon from one of them.
 */
#include "resources/pictures.h"

#include "resources/picture_names.h"

namespace kesta {

QString picturePath(Picture picture) {
  const std::string_view name = pictureName(picture);
  if (name.empty()) return {};
  return QStringLiteral(":/pictures/") +
         QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
         QStringLiteral(".png");
}

QIcon windowIcon() {
  return QIcon(picturePath(Picture::Icon));
}

}  // namespace kesta
