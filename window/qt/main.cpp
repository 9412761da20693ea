#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "game/random.h"
#include "window/qt/fonts.h"
#include "window/qt/program.h"
#include "window/qt/qt_shell.h"

namespace {

// What Qt said while the platform started, so that a failure can name its cause.
struct StartupNotes {
  bool displayRefused = false;
  QString display;  // as the X plugin names the display that refused it
  QString plugin;   // the last platform plugin Qt could not find or load
};
StartupNotes notes;

// Qt's own wording: the X plugin's warning, and the plugin loader's naming.
const QLatin1String kDisplayRefused("could not connect to display");
const QLatin1String kPluginNamed("platform plugin \"");

void note(const char* category, const QString& message) {
  const QLatin1String from(category != nullptr ? category : "");
  if (from == QLatin1String("qt.qpa.xcb") && message.startsWith(kDisplayRefused)) {
    notes.displayRefused = true;
    notes.display = message.mid(kDisplayRefused.size()).trimmed();
  } else if (from == QLatin1String("qt.qpa.plugin")) {
    const qsizetype at = message.indexOf(kPluginNamed);
    if (at < 0) return;
    const qsizetype begin = at + kPluginNamed.size();
    const qsizetype end = message.indexOf(QLatin1Char('"'), begin);
    if (end > begin) notes.plugin = message.mid(begin, end - begin);
  }
}

// While the platform starts, Qt's own lines are held back: when it cannot start it
// prints several and then aborts; the user gets one line and exit 1. The display is
// blamed only when it refused the connection; otherwise the platform asked for is
// named, since a working display may be beside the point.
void duringStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  note(context.category, message);
  if (type != QtFatalMsg) return;
  if (notes.displayRefused) {
    const QByteArray display = notes.display.toLocal8Bit();
    std::fprintf(stderr, "kesta-ox: cannot open the display%s%s\n", display.isEmpty() ? "" : " ",
                 display.constData());
  } else {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = notes.plugin.toLocal8Bit();
    if (platform.isEmpty()) {
      std::fputs("kesta-ox: the window system could not start\n", stderr);
    } else {
      std::fprintf(stderr, "kesta-ox: the window system could not start (platform \"%s\")\n",
                   platform.constData());
    }
  }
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
  kesta::reportMissingWindowFont();
  kesta::ClockRandom random;
  kesta::QtShell shell;
  kesta::Program program(random, shell, [] { QCoreApplication::exit(0); });
  program.start();
  return QApplication::exec();
}
