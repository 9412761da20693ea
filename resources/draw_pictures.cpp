// Draws every picture of the game and writes it as PNG into the folder given on the
// command line. Run through the `pictures` target, which writes into resources/pictures/.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "resources/drawing.h"
#include "resources/picture_names.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "draw_pictures: cannot make %s\n", argv[1]);
    return 1;
  }
  for (const kesta::Picture picture : kesta::kAllPictures) {
    const std::string_view name = kesta::pictureName(picture);
    const QString path = folder.filePath(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".png");
    QImageWriter writer(path, "png");
    if (!writer.write(kesta::drawPicture(picture))) {
      std::fprintf(stderr, "draw_pictures: %s: %s\n", qPrintable(path),
                   qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
