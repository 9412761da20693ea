#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/test_random.h"
#include "window/qt/picture_box.h"
#include "window/qt/program.h"

namespace kesta::testing {

inline constexpr Id at(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

// Records the shell calls instead of starting a browser.
class FakeShell final : public Shell {
 public:
  struct Call {
    std::string operation;
    std::string file;
    bool parametersNull = false;
    std::string directory;
  };
  std::intptr_t ShellExecuteA(std::intptr_t /*owner*/, const char* operation, const char* file,
                              const char* parameters, const char* directory,
                              int /*showCommand*/) override {
    calls.push_back(
        {operation, file, parameters == nullptr, directory != nullptr ? directory : "?"});
    return 42;
  }
  std::vector<Call> calls;
};

// The real window on the offscreen platform, started as the program starts it.
// Input goes in as Qt events: mouse events to the widget under the point (as Qt
// picks the receiver), keys to the widget that has Qt's keyboard focus.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  }

  [[nodiscard]] BoardForm& form() { return program.form(); }
  [[nodiscard]] Controls& controls() { return program.controls(); }
  [[nodiscard]] GameState& state() { return program.board().game().state(); }

  [[nodiscard]] QWidget* widget(Id id) {
    QWidget* w = form().widget(id);
    EXPECT_NE(w, nullptr) << nameOf(id.name) << "(" << id.index << ")";
    return w;
  }
  [[nodiscard]] PictureBox* box(Id id) { return dynamic_cast<PictureBox*>(widget(id)); }

  // What the widget shows as its text or caption.
  [[nodiscard]] std::string shownText(Id id) {
    QWidget* w = widget(id);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
    return text.toStdString();
  }
  [[nodiscard]] bool showing(Id id) { return widget(id)->isVisible(); }
  [[nodiscard]] QColor backColour(Id id) { return box(id)->backColour(); }

  // The centre of a control in the window's coordinates.
  [[nodiscard]] QPoint centreOf(Id id) {
    QWidget* w = widget(id);
    return w->mapTo(&form(), w->rect().center());
  }

  [[nodiscard]] QWidget* receiverAt(QPoint point) {
    QWidget* w = form().childAt(point);
    return w != nullptr ? w : &form();
  }

  void clickAt(QPoint point) {
    QWidget* w = receiverAt(point);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(&form(), point));
  }
  void click(Id id) { clickAt(centreOf(id)); }

  void moveAt(QPoint point) {
    QWidget* w = receiverAt(point);
    const QPointF local = w->mapFrom(&form(), point);
    QMouseEvent move(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  void moveOver(Id id) { moveAt(centreOf(id)); }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &form(), k, modifiers);
  }

  [[nodiscard]] std::optional<Id> qtFocus() {
    return form().controlOf(QApplication::focusWidget());
  }

  FakeShell shell;
  SteadyRandom random;
  int ends = 0;
  Program program{random, shell, [this] { ++ends; }};
};

}  // namespace kesta::testing
