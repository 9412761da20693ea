#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "game/random.h"
#include "window/qt/fonts.h"
#include "window/qt/program.h"
#include "window/qt/qt_shell.h"

int main(int argc, char* argv[]) {
  // Without a display Qt would abort with a long message; say it in one line.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("kesta-ox: no display found (set DISPLAY to run the game window)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  kesta::useWindowFont();
  kesta::ClockRandom random;
  kesta::QtShell shell;
  kesta::Program program(random, shell, [] { QCoreApplication::exit(0); });
  program.start();
  return QApplication::exec();
}
