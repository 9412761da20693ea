/*
 * Compares the control table returned by layout() with expectations written out by hand. The tests
 * look controls up by id through find and position, which both scan the table from the front. An
 * index in that table carries meaning: a container comes before its contents, and a later sibling
 * is stacked higher. The sampled rows and looks pin exact values, while the loops over the whole
 * table check completeness, order and tab stops. Tab order comes from a separate call, tabOrder(),
 * and is compared as text.
 */
#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/board/probe.h"

namespace kesta {
namespace {

using testing::id;
using testing::show;

// Returns the first entry with this id, or nullptr when the table has none. The pointer refers to
// the element inside layout()'s own container, not to a copy.
[[nodiscard]] const ControlDesign* find(Id what) {
  for (const ControlDesign& s : layout()) {
    if (s.id == what) return &s;
  }
  return nullptr;
}

// Gives the index of the first entry with this id, which the order tests compare as depth. An id
// that isn't in the table gives layout().size(), one past the last real index.
[[nodiscard]] std::size_t position(Id what) {
  const auto& l = layout();
  const auto it =
      std::find_if(l.begin(), l.end(), [&](const ControlDesign& s) { return s.id == what; });
  return static_cast<std::size_t>(it - l.begin());
}

// One expected control. The rows are filled by position, so the field order here must match the
// initialisers below. Sizes are in twips, and left and top count from the container's corner:
// Option5(0) has left 120 although its frame starts at 360. The captions are views of string
// literals, which live as long as the program.
struct Row {
  Id id;
  Kind kind;
  Id container;
  int left, top, width, height;
  std::string_view caption;
  bool visible;
  bool tabStop;
};

// The form is listed as its own container, so code that compares a control with its container has
// to treat this id separately.
constexpr Id kForm = id(Name::BoardForm);
// Container of the five settings frames, the prompt text box and the start, help and quit buttons.
constexpr Id kPanel = id(Name::Picture1);

// Built once on the first call and shared afterwards. Large arrays are only sampled, so a control
// without a row here isn't checked for geometry or caption.
const std::vector<Row>& rows() {
  // Cells step by 1320 twips and indices run along each row: Circles(5) is column 2, row 1, so
  // left is 60 + 2 * 1320 = 2700 and top is 60 + 1320 = 1380. Circles(14) is 9 + 5 and shares that
  // place, one layer up and hidden. Text5 steps by 240 with wider gaps of 360: index 5 is at 1200
  // + 5 * 240 = 2400, index 6 at 2760, and index 15 at 2760 + 9 * 240 = 4920.
  static const std::vector<Row> table = {
      // window and layers
      {kForm, Kind::Form, kForm, 0, 0, 6870, 4755, "Kesta OX  Ver.  1.02", true, false},
      {id(Name::Picture3), Kind::PictureBox, kForm, 0, 0, 6855, 4455, "", false, false},
      {id(Name::Command1), Kind::CommandButton, id(Name::Picture3), 5400, 240, 975, 375, "戻る",
       true, false},
      {kPanel, Kind::PictureBox, kForm, 0, 0, 6855, 4455, "", true, false},
      // settings panel
      {id(Name::Frame1), Kind::Frame, kPanel, 360, 120, 4575, 615, "種類", true, false},
      {id(Name::ManorComFrame), Kind::Frame, kPanel, 360, 840, 4575, 615, "対戦", true, false},
      {id(Name::AttackFrame), Kind::Frame, kPanel, 360, 1560, 4575, 615, "先手", true, false},
      {id(Name::LevelFrame), Kind::Frame, kPanel, 360, 2280, 4575, 615, "レベル", true, false},
      {id(Name::Dispframe), Kind::Frame, kPanel, 360, 3000, 4575, 615, "入力順表示", true, false},
      {id(Name::Text7), Kind::TextBox, kPanel, 360, 3720, 4575, 270,
       "ゲームを始めるときは<開始>ボタンを押してね。", true, false},
      {id(Name::start0), Kind::CommandButton, kPanel, 5160, 360, 1215, 495, "開始", true, true},
      {id(Name::Helpcommand), Kind::CommandButton, kPanel, 5160, 1800, 1215, 495, "遊び方", true,
       true},
      {id(Name::EndCommand0), Kind::CommandButton, kPanel, 5160, 2520, 1215, 495, "やめる", true,
       true},
      // options
      {id(Name::Option5, 0), Kind::OptionButton, id(Name::Frame1), 120, 240, 1215, 255, "KestaＯＸ",
       true, true},
      {id(Name::Option5, 1), Kind::OptionButton, id(Name::Frame1), 2160, 240, 1215, 255,
       "普通のＯＸ", true, true},
      {id(Name::Option1, 0), Kind::OptionButton, id(Name::ManorComFrame), 120, 240, 1695, 255,
       "人 対 Ｃｏｍ", true, true},
      {id(Name::Option1, 1), Kind::OptionButton, id(Name::ManorComFrame), 2160, 240, 1095, 255,
       "人 対 人", true, true},
      {id(Name::Option2, 0), Kind::OptionButton, id(Name::AttackFrame), 120, 240, 1095, 255,
       "Ｃｏｍ", true, true},
      {id(Name::Option2, 1), Kind::OptionButton, id(Name::AttackFrame), 2160, 240, 975, 255, "人",
       true, true},
      {id(Name::Option3, 0), Kind::OptionButton, id(Name::LevelFrame), 120, 240, 855, 255, "初級",
       true, true},
      {id(Name::Option3, 1), Kind::OptionButton, id(Name::LevelFrame), 1080, 240, 735, 255, "中級",
       true, true},
      {id(Name::Option3, 2), Kind::OptionButton, id(Name::LevelFrame), 2160, 240, 855, 255, "上級",
       true, true},
      {id(Name::Option3, 3), Kind::OptionButton, id(Name::LevelFrame), 3240, 240, 1215, 255,
       "解析モード", true, true},
      {id(Name::Option4, 0), Kind::OptionButton, id(Name::Dispframe), 120, 240, 1335, 255,
       "表示しない", true, true},
      {id(Name::Option4, 1), Kind::OptionButton, id(Name::Dispframe), 2160, 240, 1095, 255,
       "表示する", true, true},
      // board: corners and centre
      {id(Name::Picture4, 0), Kind::PictureBox, kForm, 0, 0, 1335, 1335, "", true, false},
      {id(Name::Picture4, 4), Kind::PictureBox, kForm, 1320, 1320, 1335, 1335, "", true, false},
      {id(Name::Picture4, 8), Kind::PictureBox, kForm, 2640, 2640, 1335, 1335, "", true, false},
      {id(Name::Circles, 0), Kind::PictureBox, kForm, 60, 60, 1230, 1230, "", true, false},
      {id(Name::Circles, 5), Kind::PictureBox, kForm, 2700, 1380, 1230, 1230, "", true, false},
      {id(Name::Circles, 14), Kind::PictureBox, kForm, 2700, 1380, 1230, 1230, "", false, false},
      {id(Name::Circles, 24), Kind::PictureBox, kForm, 60, 2700, 1230, 1230, "", false, false},
      {id(Name::Label2, 6), Kind::Label, id(Name::Circles, 24), 960, 960, 255, 255, "", true,
       false},
      {id(Name::Label2, 15), Kind::Label, id(Name::Circles, 15), 960, 960, 255, 255, "", true,
       false},
      // column beside the board
      {id(Name::Text8), Kind::TextBox, kForm, 4080, 120, 2295, 270, "", true, false},
      {id(Name::Label1, 0), Kind::Label, kForm, 4080, 600, 615, 255, "Next :", true, false},
      {id(Name::NextCircle, 0), Kind::PictureBox, kForm, 4080, 840, 660, 660, "", true, false},
      {id(Name::NextCircle, 1), Kind::PictureBox, kForm, 4080, 840, 660, 660, "", false, false},
      {id(Name::NextCircle, 2), Kind::PictureBox, kForm, 4080, 840, 660, 660, "", false, false},
      {id(Name::Label3, 0), Kind::Label, kForm, 4800, 600, 615, 255, "先手", true, false},
      {id(Name::Picture2, 0), Kind::PictureBox, kForm, 4800, 840, 135, 255, "", true, false},
      {id(Name::Text2, 0), Kind::TextBox, kForm, 4920, 840, 975, 270, "Com", true, false},
      {id(Name::Label1, 1), Kind::Label, kForm, 6000, 600, 495, 255, "勝数", true, false},
      {id(Name::Text3, 0), Kind::TextBox, kForm, 6000, 840, 375, 270, "", true, false},
      {id(Name::Label3, 1), Kind::Label, kForm, 4800, 1200, 615, 255, "後手", true, false},
      {id(Name::Picture2, 1), Kind::PictureBox, kForm, 4800, 1440, 135, 255, "", true, false},
      {id(Name::Text2, 1), Kind::TextBox, kForm, 4920, 1440, 975, 270, "Man", true, false},
      {id(Name::Text3, 1), Kind::TextBox, kForm, 6000, 1440, 375, 270, "", true, false},
      {id(Name::Text9), Kind::TextBox, kForm, 4080, 1560, 615, 270, "Kesta", true, false},
      {id(Name::Text1), Kind::TextBox, kForm, 4200, 1920, 495, 270, "初級", true, false},
      {id(Name::Text6), Kind::TextBox, kForm, 4800, 2040, 1575, 270, "", true, false},
      {id(Name::MainCommand), Kind::CommandButton, kForm, 4800, 2520, 1575, 375, "再ゲーム", true,
       false},
      {id(Name::Re_set), Kind::CommandButton, kForm, 4800, 3120, 1575, 375, "設定変更", true,
       false},
      {id(Name::EndCommand), Kind::CommandButton, kForm, 4800, 3600, 1575, 375, "やめる", true,
       false},
      // trace row
      {id(Name::Text4), Kind::TextBox, kForm, 0, 4080, 1215, 270, "", false, false},
      {id(Name::Text5, 0), Kind::TextBox, kForm, 1200, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 5), Kind::TextBox, kForm, 2400, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 6), Kind::TextBox, kForm, 2760, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 15), Kind::TextBox, kForm, 4920, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 16), Kind::TextBox, kForm, 5280, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 17), Kind::TextBox, kForm, 5640, 4080, 255, 270, "", false, false},
      {id(Name::Text5, 19), Kind::TextBox, kForm, 6120, 4080, 255, 270, "", false, false},
      // link labels
      {id(Name::LblHTTP, 1), Kind::Label, kForm, 120, 4440, 3015, 240,
       "http://kesta-ox.example.org/", true, false},
      {id(Name::LblHTTP, 0), Kind::Label, kForm, 0, 0, 2790, 240,
       "http://kesta-ox.example.org/index.html", true, false},
  };
  return table;
}

// Goes from the expected rows to the design, so neither the order of the rows nor extra controls
// in the design matter here.
TEST(Layout, RowsMatchTheDesign) {
  for (const Row& r : rows()) {
    SCOPED_TRACE(show(r.id));
    const ControlDesign* s = find(r.id);
    // The fatal form leaves the test when the control is absent; the lines below dereference s.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, r.kind);
    EXPECT_EQ(s->container, r.container);
    EXPECT_EQ(s->left, r.left);
    EXPECT_EQ(s->top, r.top);
    EXPECT_EQ(s->width, r.width);
    EXPECT_EQ(s->height, r.height);
    EXPECT_EQ(s->caption, r.caption);
    EXPECT_EQ(s->visible, r.visible);
    EXPECT_EQ(s->tabStop, r.tabStop);
  }
}

// Groups the table by name and requires each group's indices to be exactly 0 to n - 1. The closing
// count of names relies on LblHTTP being the last enumerator and on the values running from 0
// without gaps.
TEST(Layout, EveryArrayIsCompleteAndEveryIdUnique) {
  std::map<Name, std::vector<int>> members;
  for (const ControlDesign& s : layout()) members[s.id.name].push_back(s.id.index);
  // Only names with more than one control are listed. A name left out is expected once, with index
  // 0, so a new control array needs an entry here.
  const std::map<Name, int> sizes = {
      {Name::Circles, 27}, {Name::Label2, 18},    {Name::Picture4, 9}, {Name::Text5, 20},
      {Name::Option3, 4},  {Name::Option5, 2},    {Name::Option1, 2},  {Name::Option2, 2},
      {Name::Option4, 2},  {Name::NextCircle, 3}, {Name::Picture2, 2}, {Name::Text2, 2},
      {Name::Text3, 2},    {Name::Label1, 2},     {Name::Label3, 2},   {Name::LblHTTP, 2},
  };
  for (const auto& [name, indices] : members) {
    SCOPED_TRACE(std::string(nameOf(name)));
    // Sorting a copy makes the check independent of where the members stand in the table.
    std::vector<int> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    const int expected = sizes.contains(name) ? sizes.at(name) : 1;
    // Must be fatal, because the loop below indexes sorted up to expected.
    ASSERT_EQ(static_cast<int>(sorted.size()), expected);
    // With the size already right, a duplicate shows up as a shifted value: 0, 1, 1 for a size of
    // 3 fails at i = 2.
    for (int i = 0; i < expected; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
  }
  // Every name of the window has its controls.
  EXPECT_EQ(members.size(), static_cast<std::size_t>(Name::LblHTTP) + 1);
}

// Walking the table from the front meets each container before the controls inside it, nested ones
// included: the form, then Circles(24), then Label2(6).
TEST(Layout, WindowFirstAndContainersBeforeTheirControls) {
  EXPECT_EQ(layout().front().id, kForm);
  for (const ControlDesign& s : layout()) {
    // The form is its own container, and no position is less than itself.
    if (s.id == kForm) continue;
    SCOPED_TRACE(show(s.id));
    EXPECT_LT(position(s.container), position(s.id));
  }
}

TEST(Layout, StackingFromBottomToTop) {
  // Window-surface labels lie beneath everything; squares under pieces; then the
  // column, the panel and the help picture on top.
  const std::vector<Id> bottomToTop = {
      id(Name::Label1, 0),   id(Name::Label3, 1),   id(Name::LblHTTP, 0), id(Name::LblHTTP, 1),
      id(Name::Picture4, 0), id(Name::Picture4, 8), id(Name::Circles, 0), id(Name::Circles, 26),
      id(Name::Text4),       id(Name::Picture1),    id(Name::Picture3),
  };
  // Checking neighbours is enough, since "less than" carries along the chain. The loop starts at 1
  // because it looks back one element.
  for (std::size_t i = 1; i < bottomToTop.size(); ++i) {
    SCOPED_TRACE(show(bottomToTop[i]));
    EXPECT_LT(position(bottomToTop[i - 1]), position(bottomToTop[i]));
  }
  // Nothing on the window's surface comes below its labels.
  std::size_t lastLabel = 0;
  // Starts past the end so that the first non-label found replaces it through std::min.
  std::size_t firstOther = layout().size();
  // Index 0 is the form itself, so the scan starts with the control after it.
  for (std::size_t i = 1; i < layout().size(); ++i) {
    const ControlDesign& s = layout()[i];
    // Only direct children of the form count. The Label2 labels sit inside Circles and may come
    // after other controls.
    if (s.container != kForm) continue;
    if (s.kind == Kind::Label)
      lastLabel = std::max(lastLabel, i);
    else
      firstOther = std::min(firstOther, i);
  }
  // The highest label must still be below the lowest other child: with labels ending at index 6,
  // the first other child may be at 7 but not at 5.
  EXPECT_LT(lastLabel, firstOther);
}

TEST(Layout, ColoursFontsAndPictures) {
  struct Look {
    Id id;
    // An empty optional expects the design to leave that colour unset, which differs from a colour
    // of zero: Label2(3) must hold 0x00000000 explicitly.
    std::optional<Colour> back, fore;
    Font font;
    Picture picture;
  };
  // Samples the groups instead of listing all controls. Circles 3, 12 and 21 are the same cell in
  // three layers of nine (3, 9 + 3, 18 + 3), and each layer has its own picture.
  const Look looks[] = {
      {kForm, kButtonFace, std::nullopt, Font::Window, Picture::Icon},
      {id(Name::Picture3), 0x0000FFFF, std::nullopt, Font::Window, Picture::Help},
      {kPanel, kButtonFace, std::nullopt, Font::Window, Picture::None},
      {id(Name::Picture4, 3), kButtonFace, std::nullopt, Font::Window, Picture::None},
      {id(Name::Circles, 3), kWindowBackground, kWindowText, Font::Window, Picture::EmptyCell},
      {id(Name::Circles, 12), kWindowBackground, kWindowText, Font::Window, Picture::RedDisc},
      {id(Name::Circles, 21), kWindowBackground, kWindowText, Font::Window, Picture::YellowCross},
      {id(Name::Label2, 3), std::nullopt, 0x00000000, Font::Window, Picture::None},
      {id(Name::Label2, 12), std::nullopt, 0x00C0FFC0, Font::Window, Picture::None},
      {id(Name::NextCircle, 0), std::nullopt, std::nullopt, Font::Window, Picture::EmptyMarker},
      {id(Name::NextCircle, 1), std::nullopt, std::nullopt, Font::Window, Picture::SmallRedDisc},
      {id(Name::NextCircle, 2), std::nullopt, std::nullopt, Font::Window,
       Picture::SmallYellowCross},
      {id(Name::Picture2, 0), kRed, std::nullopt, Font::Window, Picture::None},
      {id(Name::Picture2, 1), kDarkGrey, std::nullopt, Font::Window, Picture::None},
      {id(Name::Text4), std::nullopt, std::nullopt, Font::Window, Picture::None},
      {id(Name::Text5, 0), std::nullopt, std::nullopt, Font::Narrow825, Picture::None},
      {id(Name::Text5, 19), std::nullopt, std::nullopt, Font::Narrow825, Picture::None},
      {id(Name::LblHTTP, 1), std::nullopt, kRed, Font::SansSerif975, Picture::None},
      {id(Name::LblHTTP, 0), std::nullopt, 0x00FFC0C0, Font::SansSerif975, Picture::None},
  };
  for (const Look& l : looks) {
    SCOPED_TRACE(show(l.id));
    const ControlDesign* s = find(l.id);
    ASSERT_NE(s, nullptr);
    // Two empty optionals compare equal, while an empty one never equals a set colour.
    EXPECT_EQ(s->backColor, l.back);
    EXPECT_EQ(s->foreColor, l.fore);
    EXPECT_EQ(s->font, l.font);
    EXPECT_EQ(s->picture, l.picture);
  }
  // 18 is the size of the Label2 array given in the completeness test; change both together.
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(find(id(Name::Label2, i))->transparent);
  // This link starts at top 4440, below the trace row, which ends at 4080 + 270 = 4350. The other
  // one lies at 0, 0, where the stacking test puts Picture4(0) above it.
  const ControlDesign& seen = *find(id(Name::LblHTTP, 1));
  const ControlDesign& covered = *find(id(Name::LblHTTP, 0));
  EXPECT_TRUE(seen.underline);
  EXPECT_FALSE(covered.underline);
  for (const ControlDesign* link : {&seen, &covered}) {
    EXPECT_TRUE(link->transparent);
    EXPECT_EQ(link->toolTip, "ホームページを見てね");
  }
}

// Checks both directions: the listed controls must be tab stops and the rest must not be. The game
// buttons such as MainCommand therefore start without a tab stop.
TEST(Layout, TabStopsAtStartAreThePanelsOptionsAndButtons) {
  for (const ControlDesign& s : layout()) {
    SCOPED_TRACE(show(s.id));
    const bool panelControl = s.kind == Kind::OptionButton || s.id == id(Name::start0) ||
                              s.id == id(Name::Helpcommand) || s.id == id(Name::EndCommand0);
    EXPECT_EQ(s.tabStop, panelControl);
  }
}

// The order is wider than the set of initial tab stops: Command1, the Picture4 squares and the
// game buttons have their places here although their tabStop starts false.
TEST(Layout, TabOrder) {
  std::vector<std::string> names;
  // Compared as text, so a mismatch prints readable names. show adds an index to single controls
  // too, hence "start0(0)".
  for (const Id& i : tabOrder()) names.push_back(show(i));
  const std::vector<std::string> expected = {
      "Option5(0)",     "Option5(1)",  "Option1(0)",    "Option1(1)",     "Option2(0)",
      "Option2(1)",     "Option3(0)",  "Option3(1)",    "Option3(2)",     "Option3(3)",
      "Option4(0)",     "Option4(1)",  "start0(0)",     "Helpcommand(0)", "EndCommand0(0)",
      "Command1(0)",    "Picture4(0)", "Picture4(1)",   "Picture4(2)",    "Picture4(3)",
      "Picture4(4)",    "Picture4(5)", "Picture4(6)",   "Picture4(7)",    "Picture4(8)",
      "MainCommand(0)", "Re_set(0)",   "EndCommand(0)",
  };
  EXPECT_EQ(names, expected);
}

// All three agree with 15 twips to a pixel: 1335 / 15 = 89, while 458 * 15 = 6870 and 317 * 15 =
// 4755 match the form's expected size.
TEST(Layout, TwipsToPixels) {
  EXPECT_EQ(twipsToPixels(kClientWidth), 458);
  EXPECT_EQ(twipsToPixels(kClientHeight), 317);
  EXPECT_EQ(twipsToPixels(1335), 89);
}

}  // namespace
}  // namespace kesta
