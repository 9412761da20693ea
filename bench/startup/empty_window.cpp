// An empty window with the game window's caption and fixed client size, and
// nothing else: the baseline against which the game's start-up time and memory are
// measured. Like the game's quit button it leaves the event loop at a click, so
// both programs end the same way under the measuring script.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

namespace {

class EmptyWindow final : public QWidget {
 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QCoreApplication::exit(0);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("empty-window: no display found\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  EmptyWindow window;
  window.setWindowTitle(QStringLiteral("Kesta OX  Ver.  1.02"));
  window.setFixedSize(458, 317);
  window.show();
  return QApplication::exec();
}
