#include "window/qt/board_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <algorithm>
#include <array>

#include "resources/pictures.h"
#include "window/qt/colour.h"
#include "window/qt/fonts.h"
#include "window/qt/picture_box.h"
#include "window/qt/text.h"

namespace kesta {

namespace {

constexpr std::array kAllProps{Prop::BackColor, Prop::Text, Prop::Enabled, Prop::Visible,
                               Prop::Value};
constexpr std::array kForeRoles{QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

[[nodiscard]] QPixmap pixmapOf(Picture picture) {
  if (picture == Picture::None) return {};
  return QPixmap(picturePath(picture));
}

// The piece pictures carry a flat one-pixel border and the next-piece pictures the
// sunken edge; both are two or four pixels larger than their picture.
[[nodiscard]] PictureBox::Border borderOf(Name name) noexcept {
  switch (name) {
    case Name::Circles: return PictureBox::Border::Flat;
    case Name::NextCircle: return PictureBox::Border::Sunken;
    default: return PictureBox::Border::None;
  }
}

// A frame with its caption set into the top edge.
class FrameBox final : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect edge = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(edge.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
  }
};

void setRoleColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, toQColor(colour, palette));
  widget->setPalette(palette);
}

}  // namespace

BoardForm::BoardForm(Controls& controls, std::function<void()> unload, QWidget* parent)
    : QWidget(parent), controls_(controls), unload_(std::move(unload)) {
  setWindowTitle(qText(kCaption));
  setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
  setWindowIcon(kesta::windowIcon());
  build();
  controls_.setObserver(this);
}

BoardForm::~BoardForm() {
  controls_.setObserver(nullptr);
}

void BoardForm::build() {
  std::vector<QWidget*> surfaceLabels;
  for (const ControlDesign& design : kesta::layout()) {
    QWidget* w = nullptr;
    if (design.kind == Kind::Form) {
      w = this;
      setAutoFillBackground(true);
    } else {
      QWidget* container = widget(design.container);
      w = create(design, container != nullptr ? container : this);
      w->setGeometry(twipsToPixels(design.left), twipsToPixels(design.top),
                     twipsToPixels(design.width), twipsToPixels(design.height));
      // Each control reports its own mouse events; a parent must not see them again.
      w->setAttribute(Qt::WA_NoMousePropagation);
      if (design.kind == Kind::Label && design.container == Id{Name::BoardForm, 0}) {
        surfaceLabels.push_back(w);
      }
    }
    w->setMouseTracking(true);
    w->installEventFilter(this);
    widgets_[keyOf(design.id)] = w;
    ids_.insert(w, design.id);
  }
  // Labels lie on their container's surface, beneath every other control; the
  // first listed stays lowest.
  for (auto it = surfaceLabels.rbegin(); it != surfaceLabels.rend(); ++it) (*it)->lower();

  for (const ControlDesign& design : kesta::layout()) {
    for (const Prop prop : kAllProps) {
      push(design.id, prop);
    }
  }
}

QWidget* BoardForm::create(const ControlDesign& design, QWidget* container) {
  QWidget* w = nullptr;
  switch (design.kind) {
    case Kind::PictureBox: {
      auto* box = new PictureBox(borderOf(design.id.name), container);
      box->setPicture(pixmapOf(design.picture));
      w = box;
      break;
    }
    case Kind::TextBox: {
      auto* edit = new QLineEdit(container);
      // One pixel more of the narrow boxes for text, as the classic edit box has.
      edit->setTextMargins(-1, 0, -1, 0);
      edit->setFocusPolicy(Qt::ClickFocus);
      edit->setMaxLength(static_cast<int>(design.maxLength));
      const Id id = design.id;
      QObject::connect(edit, &QLineEdit::textEdited, this,
                       [this, id, edit](const QString& typed) { edited(id, edit, typed); });
      w = edit;
      break;
    }
    case Kind::Label: {
      auto* label = new QLabel(container);
      label->setAutoFillBackground(!design.transparent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      w = label;
      break;
    }
    case Kind::OptionButton: {
      auto* option = new QRadioButton(container);
      // The model decides the selection of a group.
      option->setAutoExclusive(false);
      w = option;
      break;
    }
    case Kind::Frame: w = new FrameBox(container); break;
    case Kind::CommandButton:
    case Kind::Form:
    default: w = new QPushButton(container); break;
  }
  if (design.kind != Kind::TextBox) w->setFocusPolicy(Qt::NoFocus);
  w->setFont(fontFor(design.font, design.underline));
  if (design.foreColor) {
    for (const QPalette::ColorRole role : kForeRoles) {
      setRoleColour(w, role, *design.foreColor);
    }
  }
  if (!design.toolTip.empty()) w->setToolTip(qText(design.toolTip));
  return w;
}

QWidget* BoardForm::widget(Id id) const {
  const auto it = widgets_.find(keyOf(id));
  return it == widgets_.end() ? nullptr : it->second;
}

std::optional<Id> BoardForm::controlOf(const QObject* object) const {
  const auto it = ids_.constFind(object);
  if (it == ids_.constEnd()) return std::nullopt;
  return *it;
}

void BoardForm::propertyChanged(Id id, Prop prop) {
  push(id, prop);
}

void BoardForm::push(Id id, Prop prop) {
  QWidget* w = widget(id);
  if (w == nullptr) return;
  const ControlDesign& design = controls_.design(id);
  switch (prop) {
    case Prop::Text: {
      const QString text = qText(controls_.text(id));
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The user's own typing comes back here; leave the cursor where it is.
        if (edit->text() != text) {
          edit->setText(text);
          edit->setCursorPosition(0);  // a written box shows the start of its text
        }
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
        if (design.autoSize) label->adjustSize();
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
      } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        frame->setTitle(text);
      }
      break;
    }
    case Prop::Visible:
      if (w != this) w->setVisible(controls_.visible(id));
      break;
    case Prop::Enabled:
      if (w != this) w->setEnabled(controls_.enabled(id));
      break;
    case Prop::BackColor: {
      if (design.kind == Kind::Label && design.transparent) break;
      const Colour colour = controls_.backColor(id);
      if (auto* box = dynamic_cast<PictureBox*>(w)) {
        box->setBackColour(toQColor(colour, box->palette()));
      } else if (design.backColor || w == this) {
        QPalette::ColorRole role = QPalette::Window;
        if (design.kind == Kind::TextBox) role = QPalette::Base;
        if (design.kind == Kind::CommandButton) role = QPalette::Button;
        setRoleColour(w, role, colour);
      }
      break;
    }
    case Prop::Value:
      if (auto* option = qobject_cast<QRadioButton*>(w)) option->setChecked(controls_.selected(id));
      break;
    case Prop::TabStop:
    default: break;
  }
}

void BoardForm::focusChanged(std::optional<Id> /*from*/, Id to) {
  // Qt's own focus follows the model's; its focus events run nothing. Qt draws focus
  // marks only after a focus change by its own Tab handling, which never runs here,
  // and it clears the flag once the window shows: so every move of the model's focus
  // sets it.
  setAttribute(Qt::WA_KeyboardFocusChange);
  if (QWidget* w = widget(to); w != nullptr && w != this) w->setFocus(Qt::OtherFocusReason);
}

void BoardForm::edited(Id id, QLineEdit* edit, const QString& typed) {
  // A character that straddles the box's limit is dropped whole; a box that holds
  // less than was typed shows just what it keeps, the caret at the end of it.
  qsizetype caret = edit->cursorPosition();
  controls_.userEdit(id, modelText(wholeCharacters(typed, caret)));
  const QString kept = qText(controls_.text(id));
  if (edit->text() == kept) return;
  caret = std::min(caret, kept.size());
  if (caret > 0 && caret < kept.size() && kept.at(caret).isLowSurrogate()) --caret;
  edit->setText(kept);
  edit->setCursorPosition(static_cast<int>(caret));
}

bool BoardForm::eventFilter(QObject* watched, QEvent* event) {
  auto* target = qobject_cast<QWidget*>(watched);
  const std::optional<Id> id = controlOf(watched);
  if (target == nullptr || !id) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: return mouseEvent(*id, target, event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return keyEvent(target, event);
    default: return QWidget::eventFilter(watched, event);
  }
}

bool BoardForm::mouseEvent(Id id, QWidget* target, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool edit = qobject_cast<QLineEdit*>(target) != nullptr;
  auto* button = qobject_cast<QAbstractButton*>(target);
  switch (event->type()) {
    case QEvent::MouseMove:
      controls_.userMouseMove(id);
      return false;  // the widget may track a press; it propagates no further
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A label's second click of a double-click is its DblClick, which nothing
      // handles; so the link opens once. Buttons, pictures and options click twice.
      doubleClicked_ =
          event->type() == QEvent::MouseButtonDblClick && qobject_cast<QLabel*>(target) != nullptr
              ? target
              : nullptr;
      // Buttons show themselves pressed and text boxes place the cursor; nothing
      // else of Qt's own handling may act. Qt gives a text box its focus as any
      // button goes down, so the model's focus goes along at once.
      if (edit) controls_.userClick(id);
      return !(edit || button != nullptr);
    case QEvent::MouseButtonRelease: {
      const bool inside =
          mouse->button() == Qt::LeftButton && target->rect().contains(mouse->position().toPoint());
      const bool secondOfDouble = doubleClicked_ == target;
      doubleClicked_ = nullptr;
      if (button != nullptr) button->setDown(false);  // Qt's own click never runs
      if (inside && !secondOfDouble) controls_.userClick(id);
      return !edit;
    }
    default: return false;
  }
}

bool BoardForm::keyEvent(QWidget* target, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<Id> focus = controls_.focus();
  // Typing goes to the text box that holds the model's focus; Tab never does.
  const bool editing =
      focus && controls_.design(*focus).kind == Kind::TextBox && target == widget(*focus);
  const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
  if (editing && !tab) return false;
  if (event->type() == QEvent::KeyRelease) return true;
  switch (key->key()) {
    case Qt::Key_Tab:
      controls_.userKey(key->modifiers().testFlag(Qt::ShiftModifier) ? Key::BackTab : Key::Tab);
      return true;
    case Qt::Key_Backtab: controls_.userKey(Key::BackTab); return true;
    case Qt::Key_Left: controls_.userKey(Key::Left); return true;
    case Qt::Key_Right: controls_.userKey(Key::Right); return true;
    case Qt::Key_Up: controls_.userKey(Key::Up); return true;
    case Qt::Key_Down: controls_.userKey(Key::Down); return true;
    default: break;
  }
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    controls_.userChar(13);
    return true;
  }
  const QString text = key->text();
  if (!text.isEmpty()) controls_.userChar(static_cast<int>(text.at(0).unicode()));
  return true;
}

bool BoardForm::focusNextPrevChild(bool /*next*/) {
  // The model walks the Tab order (see keyEvent). Qt calls this also when a focused
  // widget is hidden and when the window first shows; neither may move the focus.
  return true;
}

void BoardForm::closeEvent(QCloseEvent* event) {
  if (!controls_.ended() && unload_) unload_();
  event->accept();
}

}  // namespace kesta
