/*
 * Builds two fixed tables, the design of the window's controls and the order in which Tab visits
 * them. Designs are appended with a container before its contents and from back to front, because
 * the model takes a control's place in the table as its stacking order. The surface labels and the
 * board therefore come early, and the settings panel and the help picture, which lie over them,
 * come last. Each table is built on first use and shared by later callers.
 */
#include "window/layout.h"

#include <string_view>
#include <vector>

#include "game/game.h"
#include "window/text_limit.h"

namespace kesta {

namespace {

constexpr std::string_view kPanelHint = "ゲームを始めるときは<開始>ボタンを押してね。";
constexpr std::string_view kLinkTip = "ホームページを見てね";
constexpr std::string_view kLinkSeen = "http://kesta-ox.example.org/";
constexpr std::string_view kLinkCovered = "http://kesta-ox.example.org/index.html";

// Red is in the lowest byte and blue in the third, so 0x0000FFFF is full red plus full green,
// which gives yellow.
constexpr Colour kHelpYellow = 0x0000FFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kPaleGreen = 0x00C0FFC0;
constexpr Colour kPaleBlue = 0x00FFC0C0;

// Controls that are not part of an array use index 0.
constexpr Id id(Name name, int index = 0) {
  return Id{name, static_cast<int16>(index)};
}

// Sets only what every control needs and leaves the other fields at their defaults. Positions are
// relative to the container. Callers must change further fields before push_back, which stores a
// copy.
ControlDesign make(Id what, Kind kind, Id container, int left, int top, int width, int height,
                   std::string_view caption = {}) {
  ControlDesign s;
  s.id = what;
  s.kind = kind;
  s.container = container;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  s.caption = caption;
  return s;
}

// Controls on the window's surface are drawn beneath every other control, so
// they come first.
void addSurfaceLabels(std::vector<ControlDesign>& out) {
  const Id form = id(Name::BoardForm);
  out.push_back(make(id(Name::Label1, 0), Kind::Label, form, 4080, 600, 615, 255, "Next :"));
  out.push_back(make(id(Name::Label1, 1), Kind::Label, form, 6000, 600, 495, 255, "勝数"));
  out.push_back(make(id(Name::Label3, 0), Kind::Label, form, 4800, 600, 615, 255, "先手"));
  out.push_back(make(id(Name::Label3, 1), Kind::Label, form, 4800, 1200, 615, 255, "後手"));

  // This link lies at the top left, where the upper row of board squares comes later in the table
  // and is drawn over it: the row spans 0 to 3975 across and 1335 down, the link 2790 by 240.
  ControlDesign covered =
      make(id(Name::LblHTTP, 0), Kind::Label, form, 0, 0, 2790, 240, kLinkCovered);
  covered.foreColor = kPaleBlue;
  ControlDesign seen =
      make(id(Name::LblHTTP, 1), Kind::Label, form, 120, 4440, 3015, 240, kLinkSeen);
  seen.foreColor = kRed;
  seen.underline = true;
  // Pointers, so that the loop changes the two designs themselves and not copies of them.
  for (ControlDesign* link : {&covered, &seen}) {
    link->transparent = true;
    link->autoSize = true;
    link->font = Font::SansSerif975;
    link->toolTip = kLinkTip;
  }
  out.push_back(covered);
  out.push_back(seen);
}

void addBoard(std::vector<ControlDesign>& out) {
  const Id form = id(Name::BoardForm);
  for (int c = 0; c < 9; ++c) {
    // Cells are numbered row by row: cell 5 is column 2, row 1, at 2640, 1320. The step of 1320 is
    // 15 less than the square's width, so neighbours overlap by a thin edge.
    ControlDesign square = make(id(Name::Picture4, c), Kind::PictureBox, form, 1320 * (c % 3),
                                1320 * (c / 3), 1335, 1335);
    square.backColor = kButtonFace;
    out.push_back(square);
  }
  constexpr Picture kPieces[3] = {Picture::EmptyCell, Picture::RedDisc, Picture::YellowCross};
  // Each cell gets three pieces at the same place, one per state, and the display changes by
  // showing one and hiding the others.
  for (int s = 0; s < 3; ++s) {
    for (int c = 0; c < 9; ++c) {
      // The state picks a block of nine: cell 4 has its empty piece at 4, its red disc at 13 and
      // its yellow cross at 22.
      const int index = s * 9 + c;
      // The offset of 60 sets the piece inside its square: it ends at 1290 of 1335, so the
      // square's own colour stays visible as a border.
      ControlDesign piece = make(id(Name::Circles, index), Kind::PictureBox, form,
                                 60 + 1320 * (c % 3), 60 + 1320 * (c / 3), 1230, 1230);
      // The board starts with only the empty pieces showing.
      piece.visible = s == 0;
      piece.backColor = kWindowBackground;
      piece.foreColor = kWindowText;
      piece.picture = kPieces[s];
      out.push_back(piece);
      // An empty cell has no age, so it gets no label.
      if (s == 0) continue;
      // The age label on the red disc of cell c is 9 + c, on the yellow cross c.
      const int label = s == 1 ? 9 + c : c;
      // The piece is the label's container, so the label appears and disappears with it. Its
      // position is counted from the piece's corner and ends at 1215, within the 1230 of the
      // piece.
      ControlDesign age =
          make(id(Name::Label2, label), Kind::Label, id(Name::Circles, index), 960, 960, 255, 255);
      age.transparent = true;
      age.foreColor = s == 1 ? kPaleGreen : kBlack;
      out.push_back(age);
    }
  }
}

void addColumn(std::vector<ControlDesign>& out) {
  const Id form = id(Name::BoardForm);
  out.push_back(make(id(Name::Text8), Kind::TextBox, form, 4080, 120, 2295, 270));
  constexpr Picture kNext[3] = {Picture::EmptyMarker, Picture::SmallRedDisc,
                                Picture::SmallYellowCross};
  // The three markers for the next move share one place, and only the empty one shows at first.
  for (int k = 0; k < 3; ++k) {
    ControlDesign next = make(id(Name::NextCircle, k), Kind::PictureBox, form, 4080, 840, 660, 660);
    next.visible = k == 0;
    next.picture = kNext[k];
    out.push_back(next);
  }
  constexpr Colour kLights[2] = {kRed, kDarkGrey};
  constexpr std::string_view kNames[2] = {"Com", "Man"};
  for (int side = 0; side < 2; ++side) {
    // The second player's row is 600 lower, at 1440. Both rows start 240 below their Label3
    // heading, at 600 and 1200.
    const int top = 840 + 600 * side;
    ControlDesign light =
        make(id(Name::Picture2, side), Kind::PictureBox, form, 4800, top, 135, 255);
    light.backColor = kLights[side];
    out.push_back(light);
    ControlDesign name =
        make(id(Name::Text2, side), Kind::TextBox, form, 4920, top, 975, 270, kNames[side]);
    // Room for the win message, the name and " win!", in the comment box.
    name.maxLength = kTextBoxLimit - utf16Length(kWinSuffix);
    out.push_back(name);
    out.push_back(make(id(Name::Text3, side), Kind::TextBox, form, 6000, top, 375, 270));
  }
  out.push_back(make(id(Name::Text9), Kind::TextBox, form, 4080, 1560, 615, 270, "Kesta"));
  out.push_back(make(id(Name::Text1), Kind::TextBox, form, 4200, 1920, 495, 270, "初級"));
  out.push_back(make(id(Name::Text6), Kind::TextBox, form, 4800, 2040, 1575, 270));
  out.push_back(
      make(id(Name::MainCommand), Kind::CommandButton, form, 4800, 2520, 1575, 375, "再ゲーム"));
  out.push_back(
      make(id(Name::Re_set), Kind::CommandButton, form, 4800, 3120, 1575, 375, "設定変更"));
  out.push_back(
      make(id(Name::EndCommand), Kind::CommandButton, form, 4800, 3600, 1575, 375, "やめる"));
}

// One wide box followed by twenty narrow ones along the bottom, all hidden at first.
void addTraceRow(std::vector<ControlDesign>& out) {
  const Id form = id(Name::BoardForm);
  ControlDesign letters = make(id(Name::Text4), Kind::TextBox, form, 0, 4080, 1215, 270);
  letters.visible = false;
  out.push_back(letters);
  for (int k = 0; k < 20; ++k) {
    int left = 0;
    // The boxes form four runs: 0 to 5, 6 to 15, 16 alone, and 17 to 19. Within a run the step of
    // 240 makes boxes 255 wide overlap by 15. Between runs a gap of 105 stays open: box 5 starts
    // at 2400 and ends at 2655, and box 6 starts at 2760.
    if (k <= 5) {
      left = 1200 + 240 * k;
    } else if (k <= 15) {
      left = 2760 + 240 * (k - 6);
    } else if (k == 16) {
      left = 5280;
    } else {
      left = 5640 + 240 * (k - 17);
    }
    ControlDesign box = make(id(Name::Text5, k), Kind::TextBox, form, left, 4080, 255, 270);
    box.visible = false;
    box.font = Font::Narrow825;
    out.push_back(box);
  }
}

void addPanel(std::vector<ControlDesign>& out) {
  const Id panelId = id(Name::Picture1);
  ControlDesign panel = make(panelId, Kind::PictureBox, id(Name::BoardForm), 0, 0, 6855, 4455);
  panel.backColor = kButtonFace;
  out.push_back(panel);

  // Describes one frame with its options. An option's place in members becomes its index, which is
  // what the selection handlers receive, so reordering the list changes what a choice means to
  // them.
  struct Group {
    Name frame;
    std::string_view frameCaption;
    Name options;
    struct Option {
      std::string_view caption;
      int left, width;
    };
    std::vector<Option> members;
  };
  const Group groups[] = {
      {Name::Frame1, "種類", Name::Option5, {{"KestaＯＸ", 120, 1215}, {"普通のＯＸ", 2160, 1215}}},
      {Name::ManorComFrame,
       "対戦",
       Name::Option1,
       {{"人 対 Ｃｏｍ", 120, 1695}, {"人 対 人", 2160, 1095}}},
      {Name::AttackFrame, "先手", Name::Option2, {{"Ｃｏｍ", 120, 1095}, {"人", 2160, 975}}},
      {Name::LevelFrame,
       "レベル",
       Name::Option3,
       {{"初級", 120, 855}, {"中級", 1080, 735}, {"上級", 2160, 855}, {"解析モード", 3240, 1215}}},
      {Name::Dispframe,
       "入力順表示",
       Name::Option4,
       {{"表示しない", 120, 1335}, {"表示する", 2160, 1095}}},
  };
  // Frames are 615 high and 720 apart, which leaves 105 between them. The five start at 120, 840,
  // 1560, 2280 and 3000, and the last ends at 3615, just above the hint box at 3720.
  int top = 120;
  for (const Group& g : groups) {
    out.push_back(make(id(g.frame), Kind::Frame, panelId, 360, top, 4575, 615, g.frameCaption));
    for (std::size_t i = 0; i < g.members.size(); ++i) {
      ControlDesign option =
          make(id(g.options, static_cast<int>(i)), Kind::OptionButton, id(g.frame),
               g.members[i].left, 240, g.members[i].width, 255, g.members[i].caption);
      // Every option is marked as a stop, and Controls::userKey narrows each group down to one.
      option.tabStop = true;
      out.push_back(option);
    }
    top += 720;
  }
  out.push_back(make(id(Name::Text7), Kind::TextBox, panelId, 360, 3720, 4575, 270, kPanelHint));
  const std::pair<Name, std::string_view> buttons[] = {
      {Name::start0, "開始"}, {Name::Helpcommand, "遊び方"}, {Name::EndCommand0, "やめる"}};
  const int buttonTops[] = {360, 1800, 2520};
  for (int b = 0; b < 3; ++b) {
    ControlDesign button = make(id(buttons[b].first), Kind::CommandButton, panelId, 5160,
                                buttonTops[b], 1215, 495, buttons[b].second);
    button.tabStop = true;
    out.push_back(button);
  }
}

// Must be added after the panel: it has the same box, and only its later place in the table puts
// it on top. While it is hidden its button is out of reach too, because the picture is the
// button's container.
void addHelp(std::vector<ControlDesign>& out) {
  ControlDesign help =
      make(id(Name::Picture3), Kind::PictureBox, id(Name::BoardForm), 0, 0, 6855, 4455);
  help.visible = false;
  help.backColor = kHelpYellow;
  help.picture = Picture::Help;
  out.push_back(help);
  out.push_back(make(id(Name::Command1), Kind::CommandButton, id(Name::Picture3), 5400, 240, 975,
                     375, "戻る"));
}

std::vector<ControlDesign> buildLayout() {
  std::vector<ControlDesign> out;
  // The form names itself as its container. The climbs in Controls, such as shown() and usable(),
  // end on exactly this, so without it they would not find the top.
  ControlDesign form = make(id(Name::BoardForm), Kind::Form, id(Name::BoardForm), 0, 0,
                            kClientWidth, kClientHeight, kCaption);
  form.backColor = kButtonFace;
  form.picture = Picture::Icon;
  out.push_back(form);
  addSurfaceLabels(out);
  addBoard(out);
  addColumn(out);
  addTraceRow(out);
  addPanel(out);
  addHelp(out);
  return out;
}

// Tab order is independent of the stacking order. Being listed is not enough, since userKey still
// skips entries whose tab stop is off or that are hidden, disabled or covered. Text boxes are left
// out, so Tab does not reach them.
std::vector<Id> buildTabOrder() {
  std::vector<Id> order;
  // The counts must match the options that addPanel creates. An option beyond its count could not
  // be reached by Tab, while an id without a control is skipped.
  const std::pair<Name, int> groups[] = {{Name::Option5, 2},
                                         {Name::Option1, 2},
                                         {Name::Option2, 2},
                                         {Name::Option3, 4},
                                         {Name::Option4, 2}};
  for (const auto& [name, count] : groups) {
    for (int i = 0; i < count; ++i) order.push_back(id(name, i));
  }
  for (Name n : {Name::start0, Name::Helpcommand, Name::EndCommand0, Name::Command1}) {
    order.push_back(id(n));
  }
  // The squares stand for the cells here, not the pieces lying on them, so a cell keeps its stop
  // whichever piece is showing.
  for (int c = 0; c < 9; ++c) order.push_back(id(Name::Picture4, c));
  for (Name n : {Name::MainCommand, Name::Re_set, Name::EndCommand}) order.push_back(id(n));
  return order;
}

}  // namespace

const std::vector<ControlDesign>& layout() {
  // A local static is built once, on the first call, even if several threads make it together.
  // This also lets other static objects use the table during start-up, whatever order they are
  // initialised in.
  static const std::vector<ControlDesign> table = buildLayout();
  return table;
}

// Returns the same vector each time, so userKey can keep a reference to it while handlers run.
const std::vector<Id>& tabOrder() {
  static const std::vector<Id> order = buildTabOrder();
  return order;
}

}  // namespace kesta
