#include "window/qt/qt_shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kesta {

std::intptr_t QtShell::ShellExecuteA(std::intptr_t /*owner*/, const char* /*operation*/,
                                     const char* file, const char* /*parameters*/,
                                     const char* /*directory*/, int /*showCommand*/) {
  if (file == nullptr) return 0;
  const bool opened = QDesktopServices::openUrl(QUrl(QString::fromUtf8(file)));
  // Like the shell call: above 32 means started.
  return opened ? 33 : 2;
}

}  // namespace kesta
