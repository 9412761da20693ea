#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "game/random.h"
#include "window/qt/fonts.h"
#include "window/qt/program.h"
#include "window/qt/qt_shell.h"

namespace {

// While the platform starts, Qt's own lines are held back: when no display can be
// opened it prints several and then aborts; the user gets one line and exit 1.
void duringStartup(QtMsgType type, const QMessageLogContext& /*context*/,
                   const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  const QByteArray display = qgetenv("DISPLAY");
  std::fprintf(stderr, "kesta-ox: cannot open the display%s%s\n", display.isEmpty() ? "" : " ",
               display.constData());
  std::_Exit(1);
}

}  // namespace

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
  qInstallMessageHandler(duringStartup);
  QApplication app(qtArgc, qtArgv);
  qInstallMessageHandler(nullptr);
  kesta::useWindowFont();
  kesta::ClockRandom random;
  kesta::QtShell shell;
  kesta::Program program(random, shell, [] { QCoreApplication::exit(0); });
  program.start();
  return QApplication::exec();
}
