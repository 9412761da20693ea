#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "window/controls.h"

class QLineEdit;

namespace kesta {

// BoardForm on the screen: one Qt widget per control of the layout, mirroring the
// model (Controls) and feeding the user's mouse and keys into it. The model keeps
// the focus, the selections and the Tab order; Qt's own focus handling and button
// behaviours never run a handler.
class BoardForm final : public QWidget, public Observer {
 public:
  // unload runs when the user closes the window.
  BoardForm(Controls& controls, std::function<void()> unload, QWidget* parent = nullptr);
  ~BoardForm() override;
  BoardForm(const BoardForm&) = delete;
  BoardForm& operator=(const BoardForm&) = delete;

  // The widget of a control (the form itself for BoardForm); nullptr for none.
  [[nodiscard]] QWidget* widget(Id id) const;
  // The control a widget stands for.
  [[nodiscard]] std::optional<Id> controlOf(const QObject* object) const;

  // Observer
  void propertyChanged(Id id, Prop prop) override;
  void focusChanged(std::optional<Id> from, Id to) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using Slot = std::pair<int, int>;
  [[nodiscard]] static Slot keyOf(Id id) noexcept {
    return {static_cast<int>(id.name), static_cast<int>(id.index)};
  }

  void build();
  QWidget* create(const ControlDesign& design, QWidget* container);
  void push(Id id, Prop prop);
  void fitToCaption(Id id, QWidget* label);
  void edited(Id id, QLineEdit* edit, const QString& typed);
  bool mouseEvent(Id id, QWidget* target, QEvent* event);
  bool keyEvent(QWidget* target, QEvent* event);

  Controls& controls_;
  std::function<void()> unload_;
  std::map<Slot, QWidget*> widgets_;
  QHash<const QObject*, Id> ids_;
  const QWidget* doubleClicked_ = nullptr;  // the widget whose double-click is under way
};

}  // namespace kesta
