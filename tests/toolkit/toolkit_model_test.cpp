// The behaviour of the forms toolkit model that the windows rely on: the
// event cascades, the timers on the virtual clock, forms, boxes and the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/file_list_box.h"
#include "toolkit/form.h"
#include "toolkit/form_instance.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/hscroll_bar.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"

namespace {

using toolkit::MsgBoxIcon;

struct Toolkit : ::testing::Test {
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
};

TEST_F(Toolkit, WritingControlsRaisesTheirEvents) {
  std::vector<std::string> events;
  toolkit::TextBox box("speedBox", "1");
  box.onChange = [&] { events.push_back("change:" + box.Text()); };
  toolkit::HScrollBar slider("speedSlider", 1, 10, 1);
  slider.onChange = [&] {
    events.push_back("slider:" + std::to_string(slider.Value()));
    box.SetText(std::to_string(slider.Value()));
  };

  slider.SetValue(8);
  slider.SetValue(8);  // same value: no change event
  box.SetText("8");    // a program's write raises Change even with the same text

  EXPECT_EQ(events, (std::vector<std::string>{"slider:8", "change:8", "change:8"}));
  EXPECT_THROW(slider.SetValue(11), toolkit::ToolkitError);
  EXPECT_EQ(slider.Value(), 8);
}

TEST_F(Toolkit, ListSelectionRaisesClickAndRejectsIndexesBeyondTheEntries) {
  toolkit::ComboBox list("animationList");
  int clicks = 0;
  list.onClick = [&] { ++clicks; };

  EXPECT_THROW(list.SetListIndex(0), toolkit::ToolkitError);  // empty list
  list.AddItem("a");
  list.AddItem("b");
  list.SetListIndex(1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_THROW(list.SetListIndex(2), toolkit::ToolkitError);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_THROW(list.List(2), toolkit::ToolkitError);
  EXPECT_EQ(clicks, 1);

  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
}

// Appending and removing the front are SetText(Text() + more) and
// SetText(Text().substr(count)) in every way a handler or a peer can see.
TEST_F(Toolkit, AppendingAndRemovingTheFrontOfATextAreWritesOfTheWholeText) {
  struct Step {
    enum { Set, Append, RemoveFront } op;
    std::string text;
    std::size_t count;
    std::string expected;
  };
  const Step steps[] = {
      {Step::Append, "ab\r\n", 0, "ab\r\n"},
      {Step::Append, "", 0, "ab\r\n"},
      {Step::RemoveFront, "", 1, "b\r\n"},
      {Step::Append, "cd\r\n", 0, "b\r\ncd\r\n"},
      {Step::RemoveFront, "", 3, "cd\r\n"},
      {Step::RemoveFront, "", 0, "cd\r\n"},
      {Step::Set, "0123456789", 0, "0123456789"},
      {Step::RemoveFront, "", 2, "23456789"},
      {Step::RemoveFront, "", 2, "456789"},
      {Step::Append, "AB", 0, "456789AB"},
      {Step::RemoveFront, "", 5, "9AB"},
      {Step::RemoveFront, "", 50, ""},
      {Step::RemoveFront, "", 1, ""},
      {Step::Append, "x", 0, "x"},
  };
  toolkit::TextBox box("framesText");
  struct Recorder : toolkit::ControlPeer {
    void OnPropertyChanged(toolkit::Control&, toolkit::Property property) override { properties.push_back(property); }
    std::vector<toolkit::Property> properties;
  } peer;
  box.AttachPeer(&peer);
  std::vector<std::string> seen;  // the text as each Change sees it
  box.onChange = [&] { seen.push_back(std::string(box.TextView())); };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    switch (step.op) {
      case Step::Set: box.SetText(step.text); break;
      case Step::Append: box.AppendText(step.text); break;
      case Step::RemoveFront: box.RemoveFront(step.count); break;
    }
    ASSERT_EQ(seen.size(), i + 1) << "one Change per write";
    EXPECT_EQ(seen.back(), step.expected);
    EXPECT_EQ(box.TextView(), step.expected);
    // Every other step reads the whole string too, which must agree.
    if (i % 2 == 0) {
      EXPECT_EQ(box.Text(), step.expected);
    }
  }
  EXPECT_EQ(peer.properties, std::vector<toolkit::Property>(std::size(steps), toolkit::Property::Text));
  box.AttachPeer(nullptr);
}

// The removed front is let go now and then, not at each removal: the rest
// stays whole across those moments, whatever is read in between.
TEST_F(Toolkit, RemovingTheFrontLineByLineKeepsTheRestWhole) {
  constexpr int kLines = 2000;
  std::string all;
  for (int i = 0; i < kLines; ++i) all += "Ab " + std::to_string(i % 10) + "d\r\n";
  toolkit::TextBox box("framesText", all);
  std::size_t removed = 0;
  int lines = 0;
  while (!box.TextView().empty()) {
    const std::size_t end = box.TextView().find("\r\n") + 2;
    ASSERT_EQ(box.TextView(), std::string_view(all).substr(removed));
    if (lines % 97 == 0) {
      ASSERT_EQ(box.Text(), all.substr(removed));
    }
    box.RemoveFront(end);
    removed += end;
    ++lines;
  }
  EXPECT_EQ(lines, kLines);
  EXPECT_EQ(box.Text(), "");
}

TEST_F(Toolkit, AListTellsItsPeerWhichEntryAnAddOrAReplaceTouched) {
  struct Recorder : toolkit::ControlPeer {
    void OnPropertyChanged(toolkit::Control&, toolkit::Property property) override {
      events.push_back(property == toolkit::Property::Items ? "items" : "other");
    }
    void OnEntryChanged(toolkit::Control&, int index) override { events.push_back("entry " + std::to_string(index)); }
    std::vector<std::string> events;
  } peer;
  toolkit::ComboBox list("framesList");
  list.AttachPeer(&peer);
  list.AddItem("a");
  list.AddItem("b");
  list.SetList(0, "A");
  list.Clear();
  list.AddItem("c");
  list.SetListIndex(0);
  EXPECT_EQ(peer.events, (std::vector<std::string>{"entry 0", "entry 1", "entry 0", "items", "entry 0", "other"}));
  list.AttachPeer(nullptr);
}

TEST_F(Toolkit, DisabledControlsRaiseNoUserEvents) {
  int events = 0;
  toolkit::Label label("startStopButton", "Start");
  label.onClick = label.onMouseDown = label.onMouseUp = label.onMouseMove = [&] { ++events; };
  toolkit::TextBox locked("speedBox", "1", /*locked=*/true);

  label.SetEnabled(false);
  label.UserClick();
  label.UserMouseDown();
  label.UserMouseUp();
  label.UserMouseMove();
  locked.UserType("5");
  EXPECT_EQ(events, 0);
  EXPECT_EQ(locked.Text(), "1");

  label.SetEnabled(true);
  label.UserClick();
  EXPECT_EQ(events, 1);
}

TEST_F(Toolkit, OptionButtonsKeepExactlyOneSelected) {
  toolkit::OptionGroup group;
  toolkit::OptionButton upper("upperCaseOption", "Upper-case", group);
  toolkit::OptionButton manual("manualOption", "Manual", group, true);
  int clicks = 0;
  upper.onClick = [&] { ++clicks; };

  upper.UserClick();
  EXPECT_TRUE(upper.Value());
  EXPECT_FALSE(manual.Value());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Toolkit, TimersFireOnThePumpWhenDueOnTheVirtualClock) {
  toolkit::Timer fast(app, "fast", 100, true);
  toolkit::Timer slow(app, "slow", 300, true);
  toolkit::Timer off(app, "off", 10, false);
  std::vector<std::string> ticks;
  fast.onTimer = [&] { ticks.push_back("fast@" + std::to_string(app.Now())); };
  slow.onTimer = [&] { ticks.push_back("slow@" + std::to_string(app.Now())); };
  off.onTimer = [&] { ticks.push_back("off"); };

  app.DoEvents();  // nothing due yet
  app.RunFor(300);

  EXPECT_EQ(ticks, (std::vector<std::string>{"fast@100", "fast@200", "fast@300", "slow@300"}));
}

// Each tick's handler takes 37 ms and the loop around the pumps spends time
// of its own; the ticks still come every 100 ms from the first one, for as
// long as the timer runs (one minute here), and never drift later.
TEST_F(Toolkit, ATimerKeepsItsPaceWhenItsTicksRunLate) {
  toolkit::Timer playback(app, "playbackTimer", 100, true);
  std::vector<std::int64_t> ticks;
  playback.onTimer = [&] {
    ticks.push_back(app.Now());
    backend.AdvanceClock(37);
  };
  for (int i = 0; i < 600; ++i) {
    backend.AdvanceClock(3);  // a pump that takes its time before it looks at the timers
    app.RunFor(97);
  }
  ASSERT_GE(ticks.size(), 590u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const std::int64_t due = 100 * static_cast<std::int64_t>(i + 1);
    EXPECT_GE(ticks[i], due);
    EXPECT_LT(ticks[i], due + 10) << "tick " << i;
  }
}

// A handler longer than the interval: the ticks it overran come as one tick
// once it is done, not one after another, and the next ones fall on the
// same pace as before.
TEST_F(Toolkit, ATimerOverrunByItsHandlerTicksOnceThenKeepsItsPace) {
  toolkit::Timer playback(app, "playbackTimer", 100, true);
  std::vector<std::int64_t> ticks;
  playback.onTimer = [&] {
    ticks.push_back(app.Now());
    if (ticks.size() == 1) backend.AdvanceClock(250);
  };
  app.RunFor(600);
  ASSERT_EQ(ticks.size(), 5u);
  EXPECT_EQ(ticks[0], 100);
  EXPECT_GE(ticks[1], 350);  // as soon as the long handler is done
  EXPECT_LT(ticks[1], 360);
  EXPECT_EQ(ticks[2], 400);
  EXPECT_EQ(ticks[3], 500);
  EXPECT_EQ(ticks[4], 600);
}

TEST_F(Toolkit, DisablingATimerInsideItsOwnEventStopsIt) {
  toolkit::Timer timer(app, "playbackTimer", 10, true);
  int ticks = 0;
  timer.onTimer = [&] {
    ++ticks;
    timer.SetEnabled(false);
  };
  app.RunFor(100);
  EXPECT_EQ(ticks, 1);

  timer.SetEnabled(true);  // a fresh interval from now
  app.RunFor(9);
  EXPECT_EQ(ticks, 1);
  app.RunFor(1);
  EXPECT_EQ(ticks, 2);
}

TEST_F(Toolkit, ATimerDoesNotBeginAgainWhileItsEventPumps) {
  toolkit::Timer outer(app, "outer", 10, true);
  toolkit::Timer inner(app, "inner", 10, true);
  int outerDepth = 0, maxOuterDepth = 0, innerTicks = 0;
  inner.onTimer = [&] { ++innerTicks; };
  outer.onTimer = [&] {
    maxOuterDepth = std::max(maxOuterDepth, ++outerDepth);
    for (int i = 0; i < 5; ++i) {
      app.WaitForEvents(10);
      app.DoEvents();
    }
    --outerDepth;
  };
  app.RunFor(15);
  EXPECT_EQ(maxOuterDepth, 1);
  EXPECT_GE(innerTicks, 5);  // other timers still tick inside the pumps
}

// As the system's own timers: an interval under 10 ms is raised to 10 ms,
// while the timer keeps the interval it was given.
TEST_F(Toolkit, ATimerTicksAtMostEveryTenMilliseconds) {
  struct Case {
    int interval;
    int ticksIn100Ms;
  };
  for (const Case c : {Case{1, 10}, Case{5, 10}, Case{10, 10}, Case{20, 5}}) {
    SCOPED_TRACE(c.interval);
    toolkit::Timer timer(app, "timer", c.interval, true);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    app.RunFor(100);
    EXPECT_EQ(ticks, c.ticksIn100Ms);
    EXPECT_EQ(timer.Interval(), c.interval);
    timer.SetEnabled(false);
  }
}

TEST_F(Toolkit, WaitingEndsEarlyWhenInputIsDue) {
  bool clicked = false;
  backend.ScheduleInput(3, [&] { clicked = true; });
  app.WaitForEvents(50);
  EXPECT_EQ(app.Now(), 3);
  app.DoEvents();
  EXPECT_TRUE(clicked);
}

TEST_F(Toolkit, ShowingAFormRunsItsLoadOnceBeforeItIsVisible) {
  toolkit::Form form(app, "formatWindow");
  int loads = 0;
  bool visibleDuringLoad = true;
  form.onLoad = [&] {
    ++loads;
    visibleDuringLoad = form.Visible();
  };

  form.Show();
  form.Hide();
  form.Show();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(visibleDuringLoad);
  EXPECT_TRUE(form.Visible());

  form.Unload();
  EXPECT_FALSE(form.Loaded());
  form.Show();
  EXPECT_EQ(loads, 2);
}

TEST_F(Toolkit, BoxesAreRecordedAndEndingStopsTheProgram) {
  backend.QueueInputBoxAnswer("wave");
  app.MsgBox("text", MsgBoxIcon::Critical, "");
  EXPECT_EQ(app.InputBox("Enter the name of your animation:", "save").text, "wave");
  EXPECT_EQ(app.InputBox("again", "save").text, "");  // no answer left: cancelled

  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].icon, MsgBoxIcon::Critical);
  EXPECT_EQ(static_cast<int>(MsgBoxIcon::Exclamation), 48);
  EXPECT_EQ(backend.InputBoxes()[0].title, "save");

  EXPECT_THROW(app.End(), toolkit::ProgramEnded);
  EXPECT_TRUE(backend.Ended());
}

TEST_F(Toolkit, FileListHoldsTheMatchingFilesOfAFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("toolkit-files-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder / "sub.faf");
  for (const char* name : {"wave.faf", "B.FAF", ".faf", "notes.txt", "faf"}) std::ofstream(folder / name) << "x";

  toolkit::FileListBox list("customFiles", "*.faf");
  list.SetPath(folder.string());
  std::vector<std::string> names;
  for (int i = 0; i < list.ListCount(); ++i) names.push_back(list.List(i));
  EXPECT_EQ(names, (std::vector<std::string>{".faf", "B.FAF", "wave.faf"}));

  list.SetPath((folder / "missing").string());
  EXPECT_EQ(list.ListCount(), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST_F(Toolkit, ATimerDisabledByAnotherHandlerInTheSamePumpDoesNotFire) {
  toolkit::Timer first(app, "first", 10, true);
  toolkit::Timer second(app, "second", 10, true);
  int secondTicks = 0;
  first.onTimer = [&] { second.SetEnabled(false); };
  second.onTimer = [&] { ++secondTicks; };
  app.RunFor(10);  // both due in the same pump
  EXPECT_EQ(secondTicks, 0);
  app.RunFor(100);
  EXPECT_EQ(secondTicks, 0);
}

TEST_F(Toolkit, AFormsTimersTickOnlyWhileItIsLoadedAndStartCountingAtItsCreation) {
  toolkit::Form form(app, "mainWindow");
  toolkit::Timer watch(form, "watchTimer", 100, true);
  std::vector<std::int64_t> ticks;
  watch.onTimer = [&] { ticks.push_back(app.Now()); };

  app.RunFor(250);  // not created yet
  EXPECT_TRUE(ticks.empty());
  form.Show();
  app.RunFor(250);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{350, 450}));
  form.Unload();
  app.RunFor(500);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(Toolkit, ModalBoxesKeepTheTimersGoingButATimerDoesNotBeginAgainInsideItsOwnBox) {
  backend.SetMessageBoxesOpenFor(1000);
  toolkit::Timer fast(app, "fast", 100, true);
  toolkit::Timer boxing(app, "boxing", 100, true);
  int fastTicks = 0, boxes = 0;
  fast.onTimer = [&] { ++fastTicks; };
  boxing.onTimer = [&] {
    ++boxes;
    app.MsgBox("aim window not found.", MsgBoxIcon::Information, "");
  };
  app.RunFor(100);  // the box opens at 100 and is closed at 1100
  EXPECT_EQ(app.Now(), 1100);
  EXPECT_EQ(boxes, 1);
  EXPECT_GE(fastTicks, 10);
}

// A window of two states: a text box and a timer-free label.
struct Dialog : toolkit::Form {
  explicit Dialog(toolkit::Application& application) : Form(application, "editorWindow") { Register({&text}); }
  toolkit::TextBox text{"framesText", "designed"};
};

TEST_F(Toolkit, AnUnloadedWindowIsCreatedAnewAtItsNextShowing) {
  int loads = 0;
  toolkit::FormInstance<Dialog> instance(app, [&] {
    auto made = std::make_unique<Dialog>(app);
    made->onLoad = [&] { ++loads; };
    return made;
  });
  EXPECT_EQ(instance.Get(), nullptr);
  Dialog& first = instance.Show();
  first.text.UserType("edited");
  EXPECT_EQ(&instance.Show(), &first);  // open: shown as it is
  EXPECT_EQ(first.text.Text(), "edited");

  // Unloaded from inside one of its own handlers, then shown again before
  // that handler returns: the old window must outlive its handler.
  first.text.onChange = [&] {
    first.Unload();
    Dialog& second = instance.Show();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.text.Text(), "designed");
    first.text.Name();  // still alive here
  };
  first.text.UserType("closing");
  EXPECT_EQ(loads, 2);
  app.RunFor(1);  // the main loop comes round: the old window goes
  EXPECT_EQ(instance.Get()->text.Text(), "designed");
}

}  // namespace
