/*
 * Checks how a set of window controls answers input from the program and from the user: focus,
 * selection, tab order, reach, text and the write log. The fixture hands its Controls object a
 * Probe as handlers, so the events that run land in one ordered list that tests compare with what
 * they expect. Property writes are checked separately, through the recording log or through an
 * observer attached for a single test. Setup steps raise events and writes of their own, so tests
 * often empty those lists before the action they judge.
 */
#include "window/controls.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/board/probe.h"

namespace kesta {
namespace {

using testing::Event;
using testing::id;
using testing::Probe;
using testing::show;
using W = Event::What;

// Keeps notifications in the order they arrive, so a test can check counts and the from/to pair of
// each focus move. The tests create it as a local, which dies before the fixture's Controls
// object, so they detach it with setObserver(nullptr) before they return.
class RecordingObserver : public Observer {
 public:
  void propertyChanged(Id i, Prop p) override { changes.push_back({i, p}); }
  void focusChanged(std::optional<Id> from, Id to) override { moves.push_back({from, to}); }
  std::vector<std::pair<Id, Prop>> changes;
  std::vector<std::pair<std::optional<Id>, Id>> moves;
};

class ControlsTest : public ::testing::Test {
 protected:
  // Recording must be switched on here because writes() throws std::logic_error while it is off,
  // and many tests read the log without further setup.
  ControlsTest() {
    c.setHandlers(&probe);
    c.setRecording(true);
  }
  // Members are destroyed in reverse order, so the probe goes before the controls. Detaching it in
  // the destructor body, while both still exist, leaves the controls with no pointer to a dead
  // probe.
  ~ControlsTest() override { c.setHandlers(nullptr); }

  // Selects one option per group the way start-up does, then forgets the events.
  void selectDefaults() {
    // Focusing an option selects it and runs its Click, so afterwards index 0 is selected in each
    // of the five groups. The focus ends on Option4(0), the last one in the list, which matters to
    // tests that go on from here.
    for (Name g : {Name::Option5, Name::Option1, Name::Option2, Name::Option3, Name::Option4}) {
      c.setFocus(id(g, 0));
    }
    probe.events.clear();
    c.clearWrites();
  }

  // Presses the key the given number of times and notes where the focus is after each press. The
  // starting position is not in the result, so a walk that wraps shows the first stop again only
  // once it is reached.
  [[nodiscard]] std::vector<std::string> tabWalk(Key key, int steps) {
    std::vector<std::string> seen;
    for (int i = 0; i < steps; ++i) {
      c.userKey(key);
      seen.push_back(c.focus() ? show(*c.focus()) : "none");
    }
    return seen;
  }

  Controls c;
  Probe probe;
};

TEST_F(ControlsTest, InitialStateComesFromTheLayout) {
  EXPECT_EQ(c.text(id(Name::Text7)), "ゲームを始めるときは<開始>ボタンを押してね。");
  EXPECT_EQ(c.text(id(Name::Text2, 1)), "Man");
  EXPECT_EQ(c.text(id(Name::Text8)), "");
  EXPECT_FALSE(c.visible(id(Name::Picture3)));
  // shown() takes the containers into account, while visible() reports just the control's own
  // setting, so the two differ for a control on a hidden picture.
  EXPECT_FALSE(c.shown(id(Name::Command1)));  // its container is hidden
  EXPECT_TRUE(c.visible(id(Name::Command1)));
  EXPECT_EQ(c.backColor(id(Name::Picture2, 1)), kDarkGrey);
  EXPECT_FALSE(c.tabStop(id(Name::MainCommand)));
  EXPECT_TRUE(c.tabStop(id(Name::Option3, 2)));
  EXPECT_FALSE(c.focus().has_value());
  for (const ControlDesign& s : layout()) {
    SCOPED_TRACE(show(s.id));
    EXPECT_TRUE(c.enabled(s.id));
    EXPECT_FALSE(c.selected(s.id));
  }
  EXPECT_FALSE(c.exists(id(Name::Picture4, 9)));
  // Asking for a property of a control that is not in the layout throws, whereas exists() answers
  // false for a missing index. Unsure callers have to ask exists() first.
  EXPECT_THROW(static_cast<void>(c.text(id(Name::Text5, 20))), std::out_of_range);
}

TEST_F(ControlsTest, FocusRunsGotFocusOnceAndNotAgainWhereTheFocusIs) {
  RecordingObserver obs;
  c.setObserver(&obs);
  c.setFocus(id(Name::start0));
  c.setFocus(id(Name::start0));
  // Two calls, one event: focusing the control that already has the focus runs nothing. The
  // observer sees it the same way, so the later move to Picture4(2) is only its second entry.
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::GotFocus, id(Name::start0)}}));
  EXPECT_EQ(c.focus(), id(Name::start0));
  c.setFocus(id(Name::Picture4, 2));
  ASSERT_EQ(obs.moves.size(), 2u);
  EXPECT_EQ(obs.moves[1].first, id(Name::start0));
  EXPECT_EQ(obs.moves[1].second, id(Name::Picture4, 2));
  c.setObserver(nullptr);
}

TEST_F(ControlsTest, ControlsThatCannotTakeTheFocus) {
  // The focus is parked on a text box so that a refused request can be told from one that cleared
  // or moved it.
  c.setFocus(id(Name::Text8));
  probe.events.clear();
  // Disabling the frame blocks Option3(0) through its container, while Option4(1) is blocked by
  // its own setting. Both routes must lead to a refusal, and a refused option must not become
  // selected either.
  c.setEnabled(id(Name::LevelFrame), false);
  c.setEnabled(id(Name::Option4, 1), false);
  const Id refused[] = {
      id(Name::Label1, 0), id(Name::LblHTTP, 1), id(Name::Frame1),     id(Name::BoardForm),
      id(Name::Command1),  id(Name::Circles, 9), id(Name::Option3, 0), id(Name::Option4, 1),
  };
  for (const Id& r : refused) {
    SCOPED_TRACE(show(r));
    c.setFocus(r);
    EXPECT_EQ(c.focus(), id(Name::Text8));
    EXPECT_FALSE(c.selected(r));
  }
  EXPECT_TRUE(probe.events.empty());
}

TEST_F(ControlsTest, FocusSelectsAnOptionThenRunsItsClickOnce) {
  c.setFocus(id(Name::Option3, 1));
  c.clearWrites();
  probe.events.clear();
  c.setFocus(id(Name::Option3, 3));
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::GotFocus, id(Name::Option3, 3)},
                                              {W::Click, id(Name::Option3, 3)}}));
  EXPECT_TRUE(c.selected(id(Name::Option3, 3)));
  EXPECT_FALSE(c.selected(id(Name::Option3, 1)));
  // The log also fixes the order of the writes: the new option is set to True before the old one
  // is set to False. Code that follows the writes one by one must expect two selected options for
  // a moment.
  EXPECT_EQ(c.writes(), (std::vector<Write>{{id(Name::Option3, 3), Prop::Value, "", True},
                                            {id(Name::Option3, 1), Prop::Value, "", False}}));

  // Back to the selected one from elsewhere: only the focus moves.
  c.setFocus(id(Name::start0));
  probe.events.clear();
  c.setFocus(id(Name::Option3, 3));
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::GotFocus, id(Name::Option3, 3)}}));
  // Another group is untouched.
  EXPECT_FALSE(c.selected(id(Name::Option4, 0)));
}

// An option runs Click only when its selection changes. After selectDefaults() the focus is on
// Option4(0), so the click on the already selected Option3(0) can still move the focus; that is
// why Click events are counted here instead of comparing the whole list.
TEST_F(ControlsTest, ClickingOptions) {
  selectDefaults();
  c.userClick(id(Name::Option3, 0));  // selected already
  EXPECT_EQ(probe.count(W::Click, id(Name::Option3, 0)), 0);
  c.userClick(id(Name::Option3, 2));
  EXPECT_EQ(probe.count(W::Click, id(Name::Option3, 2)), 1);
  EXPECT_EQ(c.focus(), id(Name::Option3, 2));
  c.userClick(id(Name::Option3, 2));
  EXPECT_EQ(probe.count(W::Click, id(Name::Option3, 2)), 1);
}

TEST_F(ControlsTest, DisabledFrameBlocksItsOptionsWhateverTheirOwnSetting) {
  selectDefaults();
  c.setEnabled(id(Name::AttackFrame), false);
  // enabled() still gives the option's own setting, which the frame does not overwrite. usable()
  // is the one to ask whether input can reach it.
  EXPECT_TRUE(c.enabled(id(Name::Option2, 1)));
  EXPECT_FALSE(c.usable(id(Name::Option2, 1)));
  c.userClick(id(Name::Option2, 1));
  c.setFocus(id(Name::Option2, 1));
  EXPECT_FALSE(c.selected(id(Name::Option2, 1)));
  EXPECT_TRUE(probe.events.empty());

  // A move over a blocked option reports to the nearest usable container.
  c.userMouseMove(id(Name::Option2, 1));
  c.setEnabled(id(Name::LevelFrame), true);
  c.setEnabled(id(Name::Option3, 3), false);
  c.userMouseMove(id(Name::Option3, 3));
  // The search climbs until it finds a usable container. Option2(1) passes its disabled
  // AttackFrame and ends at Picture1, while Option3(3) is disabled itself and stops at once at the
  // enabled LevelFrame.
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::MouseMove, id(Name::Picture1)},
                                              {W::MouseMove, id(Name::LevelFrame)}}));
}

TEST_F(ControlsTest, HiddenOrDisabledControlsTakeNoClick) {
  c.userClick(id(Name::Command1));  // on the hidden help picture
  c.userClick(id(Name::Circles, 10));
  // start0 is not changed itself; hiding the picture that holds it is enough to put it out of
  // reach.
  c.setVisible(id(Name::Picture1), false);
  c.userClick(id(Name::start0));
  EXPECT_TRUE(probe.events.empty());
  EXPECT_FALSE(c.focus().has_value());
}

TEST_F(ControlsTest, ButtonsTakeTheFocusBeforeTheirClickPicturesAndLabelsDoNot) {
  c.userClick(id(Name::MainCommand));
  c.userClick(id(Name::Circles, 4));
  c.userClick(id(Name::LblHTTP, 1));
  c.userClick(id(Name::Text6));
  c.userClick(id(Name::Frame1));
  // Five clicks give five events, but not one each: the button gives GotFocus and then Click, the
  // picture and the label give Click alone, the text box gives GotFocus alone, and the frame gives
  // nothing.
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::GotFocus, id(Name::MainCommand)},
                                              {W::Click, id(Name::MainCommand)},
                                              {W::Click, id(Name::Circles, 4)},
                                              {W::Click, id(Name::LblHTTP, 1)},
                                              {W::GotFocus, id(Name::Text6)}}));
  EXPECT_EQ(c.focus(), id(Name::Text6));
}

// The second click of a double-click: a label's DblClick has no handler, every other
// control clicks again (a picture and a button run Click twice, a text box takes the
// focus it has).
TEST_F(ControlsTest, ADoubleClickIsASecondClickExceptOnALabel) {
  struct Case {
    Id target;
    std::vector<Event> second;  // what the double-click adds to the first click
  };
  const Case cases[] = {
      {id(Name::LblHTTP, 1), {}},
      {id(Name::Label1, 0), {}},
      {id(Name::Circles, 4), {{W::Click, id(Name::Circles, 4)}}},
      {id(Name::Picture4, 2), {{W::Click, id(Name::Picture4, 2)}}},
      {id(Name::MainCommand), {{W::Click, id(Name::MainCommand)}}},
      {id(Name::Text6), {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(show(k.target));
    c.userClick(k.target);
    // The first click must have run something. Without this check, an empty result for the second
    // click could simply mean that the target was out of reach.
    ASSERT_FALSE(probe.events.empty());
    probe.events.clear();
    c.userDoubleClick(k.target);
    EXPECT_EQ(probe.events, k.second);
    probe.events.clear();
  }
  // Out of reach, or after the end, a double-click runs nothing either.
  c.setVisible(id(Name::Picture1), false);
  c.userDoubleClick(id(Name::start0));
  // The panel is shown again, as it was when Circles(4) took its clicks in the loop, so only end()
  // can account for the silence that follows.
  c.setVisible(id(Name::Picture1), true);
  c.end();
  c.userDoubleClick(id(Name::Circles, 4));
  EXPECT_TRUE(probe.events.empty());
}

// A label that sizes itself has the box its toolkit measured; what covers it is
// judged by that box, not its table's. Other controls keep their table's size.
TEST_F(ControlsTest, ASelfSizingLabelTakesItsMeasuredBox) {
  const Id link = id(Name::LblHTTP, 0);
  c.setVisible(id(Name::Picture1), false);
  // Being covered means lying wholly within the box above. Picture4(0) measures 1335 by 1335, so a
  // label 2790 wide sticks out and is not covered, while the measured 1200 by 225 fits inside and
  // is.
  EXPECT_EQ(c.box(link), (Box{0, 0, 2790, 240}));
  EXPECT_FALSE(c.covered(link));  // wider than the square above it

  c.setMeasuredSize(link, 1200, 225);
  EXPECT_EQ(c.box(link), (Box{0, 0, 1200, 225}));
  EXPECT_TRUE(c.covered(link));  // now within Picture4(0)

  // A measured size given for a picture has no effect: the box stays at 1335 by 1335 instead of
  // shrinking to 15 by 15.
  c.setMeasuredSize(id(Name::Picture4, 0), 15, 15);
  EXPECT_EQ(c.box(id(Name::Picture4, 0)), (Box{0, 0, 1335, 1335}));
}

TEST_F(ControlsTest, TabVisitsOnlyUsableTabStopsAndEntersGroupsAtTheirSelection) {
  selectDefaults();
  // Moves the selection off index 0, so that entering the group at its selected option can be told
  // from entering it at its first one.
  c.userClick(id(Name::Option3, 2));
  c.setFocus(id(Name::Text8));  // outside the order: Tab starts at the first
  probe.events.clear();
  const std::vector<std::string> forward = {
      "Option5(0)", "Option1(0)",     "Option2(0)",     "Option3(2)", "Option4(0)",
      "start0(0)",  "Helpcommand(0)", "EndCommand0(0)", "Option5(0)",
  };
  // There are eight stops, so the ninth press wraps round to Option5(0). The backward walk starts
  // there and wraps at once to EndCommand0(0).
  EXPECT_EQ(tabWalk(Key::Tab, 9), forward);
  // Tab never changes a selection, so no Click ran.
  for (const Event& e : probe.events) EXPECT_NE(e.what, W::Click) << show(e.id);

  const std::vector<std::string> backward = {"EndCommand0(0)", "Helpcommand(0)", "start0(0)",
                                             "Option4(0)"};
  EXPECT_EQ(tabWalk(Key::BackTab, 4), backward);
}

TEST_F(ControlsTest, TabFollowsSwitchedStopsAndSkipsBlockedGroups) {
  selectDefaults();
  c.setEnabled(id(Name::AttackFrame), false);
  c.setEnabled(id(Name::Option4, 0), false);  // the selected one of its group
  c.setVisible(id(Name::Picture1), false);    // the whole panel out of the way
  c.setTabStop(id(Name::Picture4, 7), true);
  c.setTabStop(id(Name::Re_set), true);
  c.setFocus(id(Name::Picture4, 7));
  // With the panel hidden, the two stops switched on above are the only ones left, so Tab
  // alternates between them.
  EXPECT_EQ(tabWalk(Key::Tab, 3),
            (std::vector<std::string>{"Re_set(0)", "Picture4(7)", "Re_set(0)"}));
  c.setVisible(id(Name::Picture1), true);
  // From Re_set the walk wraps to Option5(0). Option2 is missing because its frame is disabled,
  // and Option4 because its selected option is: Tab passes over such a group and does not fall
  // back to another option in it.
  EXPECT_EQ(tabWalk(Key::Tab, 5),
            (std::vector<std::string>{"Option5(0)", "Option1(0)", "Option3(0)", "start0(0)",
                                      "Helpcommand(0)"}));
}

// Tab must not reach what a shown panel lies over: under the help picture the
// settings would change unseen, and a game could start behind it.
TEST_F(ControlsTest, TabPassesOverWhatAShownPanelCovers) {
  selectDefaults();
  c.setTabStop(id(Name::Command1), true);
  c.setVisible(id(Name::Picture3), true);
  EXPECT_TRUE(c.covered(id(Name::Option5, 0)));
  EXPECT_TRUE(c.covered(id(Name::start0)));
  EXPECT_FALSE(c.covered(id(Name::Command1)));
  c.setFocus(id(Name::Command1));
  // Command1 lies on the help picture and is the only stop not covered, so Tab in either direction
  // comes back to it.
  EXPECT_EQ(tabWalk(Key::Tab, 2), (std::vector<std::string>{"Command1(0)", "Command1(0)"}));
  EXPECT_EQ(tabWalk(Key::BackTab, 1), (std::vector<std::string>{"Command1(0)"}));

  c.setVisible(id(Name::Picture3), false);
  EXPECT_FALSE(c.covered(id(Name::Option5, 0)));
  EXPECT_EQ(tabWalk(Key::Tab, 1), (std::vector<std::string>{"Option5(0)"}));
  // The panel covers the board; a piece picture lies over its square, not under it.
  EXPECT_TRUE(c.covered(id(Name::Picture4, 4)));
  c.setVisible(id(Name::Picture1), false);
  EXPECT_FALSE(c.covered(id(Name::Picture4, 4)));
  EXPECT_FALSE(c.covered(id(Name::Circles, 4)));
}

// The default stops sit on Picture1, and Text6 is not a stop itself. Hiding the panel therefore
// leaves an empty tab order, which must neither clear the focus nor loop for ever.
TEST_F(ControlsTest, TabWithNothingToVisitKeepsTheFocus) {
  c.setVisible(id(Name::Picture1), false);
  c.setFocus(id(Name::Text6));
  c.userKey(Key::Tab);
  c.userKey(Key::BackTab);
  EXPECT_EQ(c.focus(), id(Name::Text6));
}

TEST_F(ControlsTest, ArrowsMoveTheSelectionWithinTheGroupAndWrap) {
  selectDefaults();
  c.setFocus(id(Name::Option3, 0));
  c.setEnabled(id(Name::Option3, 1), false);
  struct Step {
    Key key;
    const char* focus;
  };
  // Right and Down go forward, Left and Up go back, among indices 0 to 3 with 1 disabled. From 0,
  // Right skips to 2, Down gives 3 and Right wraps to 0; then Left wraps to 3, Up gives 2 and Up
  // skips back to 0.
  const Step steps[] = {
      {Key::Right, "Option3(2)"}, {Key::Down, "Option3(3)"}, {Key::Right, "Option3(0)"},
      {Key::Left, "Option3(3)"},  {Key::Up, "Option3(2)"},   {Key::Up, "Option3(0)"},
  };
  for (const Step& s : steps) {
    c.userKey(s.key);
    ASSERT_TRUE(c.focus());
    EXPECT_EQ(show(*c.focus()), s.focus);
    EXPECT_TRUE(c.selected(*c.focus()));
  }
  // Option3(3) is reached twice, by the second and the fourth step, and each arrival changes the
  // selection and so runs Click. The skipped Option3(1) must not run it at all.
  EXPECT_EQ(probe.count(W::Click, id(Name::Option3, 3)), 2);
  EXPECT_EQ(probe.count(W::Click, id(Name::Option3, 1)), 0);

  // Not on an option: arrows do nothing.
  c.setFocus(id(Name::start0));
  probe.events.clear();
  c.userKey(Key::Right);
  EXPECT_EQ(c.focus(), id(Name::start0));
  EXPECT_TRUE(probe.events.empty());
}

TEST_F(ControlsTest, CharactersReachNothingButPicturesAndButtons) {
  c.userChar(13);  // no focus yet
  c.setFocus(id(Name::Text8));
  c.userChar(13);
  c.setFocus(id(Name::Option5, 1));
  // Focusing an unselected option runs GotFocus and Click, so the list is emptied before the
  // characters are sent to it.
  probe.events.clear();
  c.userChar(13);
  c.userChar(32);
  EXPECT_TRUE(probe.events.empty());
}

TEST_F(ControlsTest, CharacterEventsInOrder) {
  c.setFocus(id(Name::Picture4, 5));
  c.userChar('a');
  c.userChar(13);
  c.setFocus(id(Name::start0));
  c.userChar('x');
  c.userChar(32);
  c.userChar(13);
  // A picture gets each character as a KeyPress, 13 included. A button gets no KeyPress: 32 and 13
  // each run its Click, and 'x' runs nothing.
  EXPECT_EQ(probe.events, (std::vector<Event>{{W::GotFocus, id(Name::Picture4, 5)},
                                              {W::KeyPress, id(Name::Picture4, 5), 'a'},
                                              {W::KeyPress, id(Name::Picture4, 5), 13},
                                              {W::GotFocus, id(Name::start0)},
                                              {W::Click, id(Name::start0)},
                                              {W::Click, id(Name::start0)}}));
}

// Uses its own Controls object because the fixture has already switched recording on.
TEST(ControlsLog, IsOffUnlessTurnedOn) {
  Controls fresh;
  fresh.setText(id(Name::Text6), "Com win!");
  fresh.setBackColor(id(Name::Picture4, 1), kRed);
  // A log that is off cannot be read as one that stayed empty.
  EXPECT_THROW(static_cast<void>(fresh.writes()), std::logic_error);
  fresh.setRecording(true);
  // Switching the log on does not bring in earlier writes, although those writes did take effect
  // on the controls.
  EXPECT_TRUE(fresh.writes().empty());
  EXPECT_EQ(fresh.text(id(Name::Text6)), "Com win!");
  EXPECT_EQ(fresh.backColor(id(Name::Picture4, 1)), kRed);
}

TEST_F(ControlsTest, EveryWriteIsLoggedAndObservedEvenWithoutChange) {
  RecordingObserver obs;
  c.setObserver(&obs);
  c.setText(id(Name::Text6), "");
  c.setVisible(id(Name::Circles, 0), true);
  c.setEnabled(id(Name::Option1, 1), true);
  c.setTabStop(id(Name::Re_set), false);
  c.setBackColor(id(Name::Picture4, 1), kButtonFace);
  // The fields are control, property, text and number. A text write fills the string and leaves
  // the number 0; the other properties leave the string empty and put their value in the number.
  const std::vector<Write> expected = {
      {id(Name::Text6), Prop::Text, "", 0},
      {id(Name::Circles, 0), Prop::Visible, "", True},
      {id(Name::Option1, 1), Prop::Enabled, "", True},
      {id(Name::Re_set), Prop::TabStop, "", False},
      {id(Name::Picture4, 1), Prop::BackColor, "", static_cast<std::int64_t>(kButtonFace)},
  };
  EXPECT_EQ(c.writes(), expected);
  EXPECT_EQ(obs.changes.size(), 5u);

  // Switching recording off pauses the log without emptying it. After it is switched on again the
  // five earlier entries are still there, and the kRed write made in between is not among them,
  // though the colour did change.
  c.setRecording(false);
  c.setBackColor(id(Name::Picture4, 1), kRed);
  EXPECT_THROW(static_cast<void>(c.writes()), std::logic_error);
  EXPECT_EQ(obs.changes.size(), 6u);  // the window still mirrors it
  c.setRecording(true);
  EXPECT_EQ(c.writes(), expected);
  EXPECT_EQ(c.backColor(id(Name::Picture4, 1)), kRed);
  c.setObserver(nullptr);
}

// Text typed by the user is stored but does not count as a write by the program, so neither the
// log nor the handlers hear of it, unlike setText(), which is logged.
TEST_F(ControlsTest, TypingChangesTheTextSilently) {
  c.userEdit(id(Name::Text2, 0), "Taro");
  EXPECT_EQ(c.text(id(Name::Text2, 0)), "Taro");
  EXPECT_TRUE(c.writes().empty());
  EXPECT_TRUE(probe.events.empty());
}

TEST_F(ControlsTest, AfterEndNothingRunsAndNoInputIsTaken) {
  selectDefaults();
  // The focus is put on a button because character 13 would run its Click before the end, so the
  // later userChar(13) is a real test of the ended state.
  c.setFocus(id(Name::start0));
  probe.events.clear();
  c.end();
  EXPECT_TRUE(c.ended());
  // Calls from the program are refused after the end just like user input: this setFocus() neither
  // moves the focus nor selects the option, and Option3(0) stays selected.
  c.setFocus(id(Name::Option3, 2));
  c.userClick(id(Name::Option3, 1));
  c.userClick(id(Name::Helpcommand));
  c.userClick(id(Name::LblHTTP, 1));
  c.userMouseMove(id(Name::Picture1));
  c.userChar(13);
  c.userKey(Key::Tab);
  c.userEdit(id(Name::Text2, 0), "x");
  EXPECT_TRUE(probe.events.empty());
  EXPECT_EQ(c.focus(), id(Name::start0));
  EXPECT_TRUE(c.selected(id(Name::Option3, 0)));
  EXPECT_EQ(c.text(id(Name::Text2, 0)), "Com");
}

}  // namespace
}  // namespace kesta
