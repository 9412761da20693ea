#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

namespace kesta {

// A picture box: its back colour, then its picture from the top left corner inside
// its border, cut off where the box ends.
class PictureBox final : public QWidget {
 public:
  enum class Border : std::uint8_t { None, Flat, Sunken };

  PictureBox(Border border, QWidget* parent);

  void setBackColour(const QColor& colour);
  void setPicture(const QPixmap& picture);
  [[nodiscard]] QColor backColour() const { return back_; }
  [[nodiscard]] const QPixmap& picture() const noexcept { return picture_; }
  [[nodiscard]] int borderWidth() const noexcept;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Border border_;
  QColor back_;
  QPixmap picture_;
};

}  // namespace kesta
