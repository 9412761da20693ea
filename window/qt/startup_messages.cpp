#include "window/qt/startup_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kesta {

namespace {

struct Held {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString message;
};

// What Qt said while the platform started: the messages to pass on, and what a
// failure can name as its cause.
struct Notes {
  std::recursive_mutex mutex;
  QtMessageHandler previous = nullptr;
  bool holding = false;
  std::vector<Held> held;
  bool displayRefused = false;
  QString display;  // as the X plugin names the display that refused it
  QString plugin;   // the last platform plugin Qt could not find or load
};

Notes& notes() {
  static Notes n;
  return n;
}

// Qt's own wording: the X plugin's warning, and the plugin loader's naming.
const QLatin1String kDisplayRefused("could not connect to display");
const QLatin1String kPluginNamed("platform plugin \"");

void note(Notes& n, const char* category, const QString& message) {
  const QLatin1String from(category != nullptr ? category : "");
  if (from == QLatin1String("qt.qpa.xcb") && message.startsWith(kDisplayRefused)) {
    n.displayRefused = true;
    n.display = message.mid(kDisplayRefused.size()).trimmed();
  } else if (from == QLatin1String("qt.qpa.plugin")) {
    const qsizetype at = message.indexOf(kPluginNamed);
    if (at < 0) return;
    const qsizetype begin = at + kPluginNamed.size();
    const qsizetype end = message.indexOf(QLatin1Char('"'), begin);
    if (end > begin) n.plugin = message.mid(begin, end - begin);
  }
}

// The platform could not start. The display is blamed only when it refused the
// connection; otherwise the platform asked for is named, since a working display may
// be beside the point.
[[noreturn]] void failStartup(const Notes& n) {
  if (n.displayRefused) {
    const QByteArray display = n.display.toLocal8Bit();
    std::fprintf(stderr, "kesta-ox: cannot open the display%s%s\n", display.isEmpty() ? "" : " ",
                 display.constData());
  } else {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = n.plugin.toLocal8Bit();
    if (platform.isEmpty()) {
      std::fputs("kesta-ox: the window system could not start\n", stderr);
    } else {
      std::fprintf(stderr, "kesta-ox: the window system could not start (platform \"%s\")\n",
                   platform.constData());
    }
  }
  std::_Exit(1);
}

void duringStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Notes& n = notes();
  const std::lock_guard lock(n.mutex);
  if (!n.holding) {
    // Logged on another thread while the handler was being put back.
    n.previous(type, context, message);
    return;
  }
  note(n, context.category, message);
  if (type == QtFatalMsg) failStartup(n);
  n.held.push_back(
      Held{type, context.file, context.function, context.category, context.line, message});
}

}  // namespace

void holdStartupMessages() {
  Notes& n = notes();
  const std::lock_guard lock(n.mutex);
  if (n.holding) return;
  n.holding = true;
  n.held.clear();
  n.displayRefused = false;
  n.display.clear();
  n.plugin.clear();
  // Qt returns its default handler when none was installed, so there is always one.
  n.previous = qInstallMessageHandler(duringStartup);
}

void releaseStartupMessages() {
  Notes& n = notes();
  // The held messages go on before the earlier handler is put back, all under the
  // lock: a thread that logs meanwhile waits in duringStartup, so none of its lines
  // can overtake the held ones. The lock is recursive for a handler that logs.
  const std::lock_guard lock(n.mutex);
  if (!n.holding) return;
  while (!n.held.empty()) {
    std::vector<Held> held;
    held.swap(n.held);
    for (const Held& m : held) {
      const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                       m.function.isNull() ? nullptr : m.function.constData(),
                                       m.category.isNull() ? nullptr : m.category.constData());
      n.previous(m.type, context, m.message);
    }
  }
  n.holding = false;
  qInstallMessageHandler(n.previous);
}

}  // namespace kesta
