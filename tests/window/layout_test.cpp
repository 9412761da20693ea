/*
 * Checks the window against its design table and fixed expected values: where controls stand, what
 * covers what, which fonts, texts and pictures they carry, and their state after start-up. Tests
 * walk layout() or a short case list, look up each widget by its Id and compare what Qt reports
 * with the design or the model. Design and model measure in twips and Qt in pixels, so lengths are
 * converted before they are compared. Texts under test are written through controls(), which also
 * shows that a model write reaches the widget.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>

#include "window_fixture.h"

namespace kesta::testing {
namespace {

using Layout = WindowTest;

TEST_F(Layout, EveryControlStandsAtItsPlaceInItsContainer) {
  for (const ControlDesign& design : layout()) {
    // The form is the outermost window and has no container to be placed in; its size is checked
    // in PixelPlacesOfSomeControls.
    if (design.kind == Kind::Form) continue;
    SCOPED_TRACE(std::string(nameOf(design.id.name)) + "(" + std::to_string(design.id.index) + ")");
    QWidget* w = widget(design.id);
    ASSERT_NE(w, nullptr);
    const QPoint place(twipsToPixels(design.left), twipsToPixels(design.top));
    // A label that sizes itself keeps its place and takes its caption's size.
    const QSize size = design.autoSize
                           ? w->sizeHint()
                           : QSize(twipsToPixels(design.width), twipsToPixels(design.height));
    EXPECT_EQ(w->geometry(), QRect(place, size));
    // Qt gives geometry relative to the parent, so the place above means the right spot only if
    // the parent is the design's container.
    EXPECT_EQ(w->parentWidget(), widget(design.container));
  }
}

// The model has no fonts: the window tells it the box each self-sizing label took,
// so that both judge the same box, after start-up and after a new caption.
TEST_F(Layout, ALabelThatSizesItselfHasTheSameBoxInTheModel) {
  const auto expectSameBox = [this](Id id) {
    SCOPED_TRACE(std::string(nameOf(id.name)) + "(" + std::to_string(id.index) + ")");
    const Box b = controls().box(id);
    const QRect model(twipsToPixels(b.left), twipsToPixels(b.top), twipsToPixels(b.width),
                      twipsToPixels(b.height));
    const QRect shown = widget(id)->geometry();
    EXPECT_EQ(model, shown) << "model " << model.x() << "," << model.y() << " " << model.width()
                            << "x" << model.height() << ", widget " << shown.x() << "," << shown.y()
                            << " " << shown.width() << "x" << shown.height();
    // The comparison in pixels could hide a leftover fraction of a pixel in the model's width; the
    // round trip from twips to pixels and back shows there is none.
    EXPECT_EQ(pixelsToTwips(twipsToPixels(b.width)), b.width);  // whole pixels
  };
  for (const ControlDesign& design : layout()) {
    if (design.autoSize) expectSameBox(design.id);
  }
  const Id link = at(Name::LblHTTP, 1);
  const int before = controls().box(link).width;
  controls().setText(link, "http://kesta-ox.example.org/a/much/longer/address/");
  // Proves that the longer caption really widened the box; without it, the comparison below could
  // pass on two boxes that both kept their old size.
  EXPECT_GT(controls().box(link).width, before);
  expectSameBox(link);
}

TEST_F(Layout, PixelPlacesOfSomeControls) {
  struct Case {
    Id id;
    QRect pixels;
  };
  // Squares are 89 wide but stand 88 apart, so neighbours share a line of pixels: square 4 covers
  // 88 to 176 and square 8 starts at 176. The 82-pixel picture of cell 4 starts at 92 and ends at
  // 173, which leaves a rim of 4 pixels on the left and top and 3 on the right and bottom.
  const Case cases[] = {
      {at(Name::Picture4, 4), {88, 88, 89, 89}},   {at(Name::Picture4, 8), {176, 176, 89, 89}},
      {at(Name::Circles, 13), {92, 92, 82, 82}},   {at(Name::Circles, 26), {180, 180, 82, 82}},
      {at(Name::Label2, 4), {64, 64, 17, 17}},     {at(Name::Picture1), {0, 0, 457, 297}},
      {at(Name::Picture3), {0, 0, 457, 297}},      {at(Name::Command1), {360, 16, 65, 25}},
      {at(Name::Option3, 3), {216, 16, 81, 17}},   {at(Name::NextCircle, 2), {272, 56, 44, 44}},
      {at(Name::Text5, 16), {352, 272, 17, 18}},   {at(Name::Text5, 19), {408, 272, 17, 18}},
      {at(Name::EndCommand), {320, 240, 105, 25}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(widget(c.id)->geometry(), c.pixels) << nameOf(c.id.name) << "(" << c.id.index << ")";
  }
  EXPECT_EQ(form().size(), QSize(458, 317));
  // Equal minimum and maximum sizes keep the user from resizing the window, so the fixed places
  // stay valid.
  EXPECT_EQ(form().minimumSize(), form().maximumSize());
  EXPECT_EQ(form().windowTitle(), QString::fromUtf8("Kesta OX  Ver.  1.02"));
}

TEST_F(Layout, LayersCoverWhatLiesBeneath) {
  // The panel covers the board; the labels on the window's surface lie beneath
  // every box, so the covered link can never be reached and the seen one can.
  QWidget* panel = widget(at(Name::Picture1));
  // The points are the middle of the board, its top left rim and the panel's free area at the
  // bottom right. A control inside the panel may take the mouse as well, hence the ancestor check.
  for (const QPoint p : {centreOf(at(Name::Picture4, 4)), QPoint(2, 2), QPoint(440, 280)}) {
    QWidget* w = receiverAt(p);
    EXPECT_TRUE(w == panel || panel->isAncestorOf(w)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(receiverAt(centreOf(at(Name::LblHTTP, 1))), widget(at(Name::LblHTTP, 1)));
  // The panel is 457 wide and covers x from 0 to 456, while the form is 458 wide; x = 457 is the
  // one column left over.
  EXPECT_EQ(receiverAt(QPoint(457, 100)), &form());  // the sliver on the right edge

  // Hides the panel on the widget alone, without starting a game, so the board underneath can be
  // probed in its start-up state.
  widget(at(Name::Picture1))->hide();
  // The rims of the squares show around the piece pictures.
  EXPECT_EQ(receiverAt(QPoint(2, 2)), widget(at(Name::Picture4, 0)));
  // x = 100 lies within the columns of the piece picture, but y = 2 is above its top edge at 4, so
  // the square gets the mouse.
  EXPECT_EQ(receiverAt(QPoint(100, 2)), widget(at(Name::Picture4, 1)));
  EXPECT_EQ(receiverAt(QPoint(8, 8)), widget(at(Name::Circles, 0)));
  EXPECT_EQ(receiverAt(centreOf(at(Name::Label1, 0))), widget(at(Name::Label1, 0)));
  EXPECT_EQ(receiverAt(centreOf(at(Name::Circles, 4))), widget(at(Name::Circles, 4)));
}

TEST_F(Layout, FontsOfTheBoxes) {
  // The face's own name: QFontInfo gives a family's Japanese name under a Japanese
  // locale.
  const auto face = [](const QFont& font) { return QRawFont::fromFont(font).familyName(); };
  // Asks for the face actually loaded, not the family requested, so a substitute for a missing
  // font fails here.
  EXPECT_EQ(face(widget(at(Name::Text7))->font()), "IPAPGothic");
  EXPECT_EQ(face(widget(at(Name::Text5, 3))->font()), "Liberation Sans Narrow");
  const QFont link = widget(at(Name::LblHTTP, 1))->font();
  EXPECT_EQ(face(link), "Liberation Sans");
  EXPECT_TRUE(link.underline());
  EXPECT_FALSE(widget(at(Name::LblHTTP, 0))->font().underline());
  EXPECT_EQ(widget(at(Name::LblHTTP, 1))->toolTip(), QString::fromUtf8("ホームページを見てね"));
  EXPECT_EQ(widget(at(Name::LblHTTP, 1))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Label2(9) is the age digit on the red disc of cell 0.
  EXPECT_EQ(widget(at(Name::Label2, 9))->palette().color(QPalette::WindowText),
            QColor(192, 255, 192));
}

TEST_F(Layout, EveryTextFitsItsBox) {
  for (const ControlDesign& design : layout()) {
    if (design.kind != Kind::TextBox && design.kind != Kind::CommandButton &&
        design.kind != Kind::OptionButton)
      continue;
    QWidget* w = widget(design.id);
    const std::string text = shownText(design.id);
    // An empty box has nothing to measure at start-up; texts that arrive later are tried in
    // LongestTextsFitTheirLines.
    if (text.empty()) continue;
    const int needed = w->fontMetrics().horizontalAdvance(QString::fromUtf8(text.c_str()));
    // Compares with the whole width of the widget, frame included. For text boxes, textRoom gives
    // the stricter measure.
    EXPECT_LE(needed, w->width()) << text;
  }
}

// The room for text inside a text box, as QLineEdit lays it out.
int textRoom(QLineEdit* edit) {
  // QLineEdit keeps its own initStyleOption protected, so the option is filled in by hand here.
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  // Must be set before subElementRect is asked, because the style takes the frame's width off the
  // contents.
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  constexpr int kInnerMargin = 2;  // QLineEdit's own, on each side
  // With contents 80 wide and no text margins, 80 - 2 * 2 leaves 76 pixels for the text.
  return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

TEST_F(Layout, LongestTextsFitTheirLines) {
  struct Case {
    Id box;
    const char* text;
  };
  const Case cases[] = {
      {at(Name::Text7), "人対人にすると、「先手」と「レベル」は設定できなくなります。"},
      {at(Name::Text7), "駒を置いた順序を表示すると、とても簡単になります。"},
      {at(Name::Text7), "「上級」＋画面下部に思考パターンが表示されます。"},
      {at(Name::Text8), "次のゲームを選んでください"},
      {at(Name::Text8), "クリック又は<Enter>を押す。"},
      {at(Name::Text6), "わかってるじゃん！"},
      {at(Name::Text6), "次はがんばってね！"},
      {at(Name::Text6), "Man 2 win!"},
      {at(Name::Text1), "解析"},
      {at(Name::Text9), "Kesta"},
      {at(Name::Text5, 16), "99"},
      {at(Name::Text3, 0), "999"},
  };
  for (const Case& c : cases) {
    controls().setText(c.box, c.text);
    auto* edit = qobject_cast<QLineEdit*>(widget(c.box));
    ASSERT_NE(edit, nullptr);
    // Shows that the text arrived whole; one cut short by the length limit could otherwise pass
    // the width check below.
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), textRoom(edit)) << c.text;
  }
  for (const ControlDesign& design : layout()) {
    if (design.kind != Kind::OptionButton) continue;
    // The size hint counts the round indicator and its gap as well as the caption, so this asks
    // more than the width check in EveryTextFitsItsBox.
    EXPECT_LE(widget(design.id)->sizeHint().width(), widget(design.id)->width()) << design.caption;
  }
}

// Box and widget cut a long text at the same place: every box has a limit, and
// its widget holds just as much.
TEST_F(Layout, EveryTextBoxHoldsWhatItsWidgetHolds) {
  for (const ControlDesign& design : layout()) {
    if (design.kind != Kind::TextBox) continue;
    SCOPED_TRACE(nameOf(design.id.name));
    auto* edit = qobject_cast<QLineEdit*>(widget(design.id));
    ASSERT_NE(edit, nullptr);
    EXPECT_GT(design.maxLength, 0u);
    EXPECT_LE(design.maxLength, kTextBoxLimit);
    // QLineEdit reports its limit as an int, so it is cast to compare with the unsigned limit of
    // the design.
    EXPECT_EQ(static_cast<std::size_t>(edit->maxLength()), design.maxLength);
  }
}

TEST_F(Layout, StateRightAfterStartUp) {
  EXPECT_EQ(controls().focus(), at(Name::Option1, 0));
  // The model and Qt each keep a focus of their own, and both must start on the same option.
  EXPECT_EQ(qtFocus(), at(Name::Option1, 0));
  for (const Id selected : {at(Name::Option5, 0), at(Name::Option1, 0), at(Name::Option2, 0),
                            at(Name::Option3, 0), at(Name::Option4, 0)}) {
    EXPECT_TRUE(qobject_cast<QRadioButton*>(widget(selected))->isChecked())
        << nameOf(selected.name);
  }
  for (const Id cleared : {at(Name::Option5, 1), at(Name::Option1, 1), at(Name::Option2, 1),
                           at(Name::Option3, 1), at(Name::Option3, 3), at(Name::Option4, 1)}) {
    EXPECT_FALSE(qobject_cast<QRadioButton*>(widget(cleared))->isChecked());
  }
  struct Text {
    Id id;
    const char* text;
  };
  // The empty strings matter too: the two win counts in Text3 start blank, not as 0.
  const Text texts[] = {
      {at(Name::Text9), "Kesta"},
      {at(Name::Text1), "初級"},
      {at(Name::Text2, 0), "Com"},
      {at(Name::Text2, 1), "Man"},
      {at(Name::Text3, 0), ""},
      {at(Name::Text3, 1), ""},
      {at(Name::Text8), ""},
      {at(Name::start0), "開始"},
      {at(Name::Text7), "ゲームを始めるときは<開始>ボタンを押してね。"},
      {at(Name::Option1, 0), "人 対 Ｃｏｍ"},
      {at(Name::Dispframe), "入力順表示"},
      {at(Name::Label1, 0), "Next :"},
  };
  for (const Text& t : texts) EXPECT_EQ(shownText(t.id), t.text) << nameOf(t.id.name);

  EXPECT_TRUE(showing(at(Name::Picture1)));
  EXPECT_FALSE(showing(at(Name::Picture3)));
  EXPECT_FALSE(showing(at(Name::Text4)));
  EXPECT_FALSE(showing(at(Name::Text5, 16)));
  // isVisibleTo looks at hidden flags up to the form, so the panel lying over the board does not
  // count as hiding.
  EXPECT_TRUE(widget(at(Name::NextCircle, 0))->isVisibleTo(&form()));
  EXPECT_FALSE(widget(at(Name::NextCircle, 1))->isVisibleTo(&form()));
  // Picture2 holds the turn lights: red for the first side, whose turn it is, and grey for the
  // idle second side.
  EXPECT_EQ(backColour(at(Name::Picture2, 0)), QColor(255, 0, 0));
  EXPECT_EQ(backColour(at(Name::Picture2, 1)), QColor(64, 64, 64));
  EXPECT_EQ(backColour(at(Name::Picture4, 0)), form().palette().color(QPalette::Button));
  for (const ControlDesign& design : layout()) {
    if (design.kind == Kind::Form) continue;
    // A widget in a disabled container counts as disabled too, so this also proves that no option
    // group starts closed.
    EXPECT_TRUE(widget(design.id)->isEnabled()) << nameOf(design.id.name);
  }
}

TEST_F(Layout, PicturesAreLoaded) {
  for (const ControlDesign& design : layout()) {
    if (design.kind != Kind::PictureBox || design.picture == Picture::None) continue;
    // Qt signals a failed load with a null picture instead of an error, so a missing image would
    // otherwise go unnoticed.
    EXPECT_FALSE(box(design.id)->picture().isNull()) << nameOf(design.id.name);
  }
  EXPECT_FALSE(form().windowIcon().isNull());
}

}  // namespace
}  // namespace kesta::testing
