#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "game/random.h"
#include "window/qt/fonts.h"
#include "window/qt/program.h"
#include "window/qt/qt_shell.h"
#include "window/qt/startup_messages.h"

int main(int argc, char* argv[]) {
  // Without a display Qt would abort with a long message; say it in one line.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("kesta-ox: no display found (set DISPLAY to run the game window)\n", stderr);
    return 1;
  }
  // Qt reads its own options from the command line (-stylesheet, -reverse, -platform,
  // -display, ...) and they would change how the window looks; the program takes no
  // options, so Qt is shown only the program's name. QApplication keeps references
  // to both, so they live as long as it does.
  char fallbackName[] = "kesta-ox";
  char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  int qtArgc = 1;
  kesta::holdStartupMessages();
  QApplication app(qtArgc, qtArgv);
  kesta::releaseStartupMessages();
  kesta::useWindowFont();
  kesta::reportMissingWindowFont();
  kesta::ClockRandom random;
  kesta::QtShell shell;
  kesta::Program program(random, shell, [] { QCoreApplication::exit(0); });
  program.start();
  return QApplication::exec();
}
