// How the simulated messenger behaves in one test: its screen name, its
// windows and menu, how long it takes to react, how it answers, and when it
// misbehaves. Every field has a default that gives a well-behaved messenger.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/child_params.h"

namespace sim {

// How long the messenger takes before an action: it is done at the first of
// its passes (Runs) that is at least `passes` Runs after the one that caused
// it and at or after `ms` milliseconds. Zero and zero: done at once, inside
// the handling of the message that caused it.
struct Delay {
  int passes = 1;
  std::int64_t ms = 0;
};

enum class MenuShape {
  Full,          // menu 0, item 4 opens a submenu whose item 2 is the format command
  NoMenuBar,     // the buddy list has no menu
  NoFormatItem,  // the submenu stops before position 2
};

enum class AnswerRule {
  ByName,  // accepted when it normalises to the screen name and has at most 16 characters
  AlwaysAccept,
  AlwaysRefuse,
  Never,      // no box ever comes
  BothBoxes,  // an Information and an Error box in the same pass; nothing changes
};

// The moment of a transaction at which the messenger quits (all its windows
// go); it quits instead of doing what it would have done.
enum class QuitMoment { Never, OnFormatCommand, OnDialogShown, OnSubmit, OnAnswerShown, OnAnswerPress };

struct MessengerScript {
  // The screen name as shown; its normalised form is the account's name.
  std::string displayForm = "Ab Cd";
  // A fixed buddy-list title instead of "<display form>'s Buddy List Window";
  // it then stays as it is when the display form changes.
  std::optional<std::string> buddyListTitle;
  bool buddyListVisible = true;

  MenuShape menu = MenuShape::Full;
  int formatCommandId = 4660;
  // The menu templates its program file holds, as bytes: what a program
  // that cannot walk the live menu reads instead.
  std::vector<std::string> menuResources;
  // Its live menu cannot be walked from another process (Wine): the look-ups
  // below the menu bar find nothing.
  bool menuUnwalkable = false;

  Delay dialogDelay;  // from the format command to the dialog
  // Set: the dialog is made hidden and shows itself this long after, as a
  // modal dialog does once its loop is first idle, whether or not it was
  // hidden meanwhile; a press on its buttons before then is lost.
  std::optional<Delay> dialogShowsAfter;
  Delay answerDelay;  // from the submit click to the answer box
  // Every press of the submit button is answered, in order, each
  // answerDelay after its own press, as a slow server answers each request;
  // an accepted answer then closes the dialog only if the press was made on
  // the one still open. False: a press while an answer is due is lost.
  bool answerEveryPress = false;
  // The first this many presses of the submit button are lost, as a click
  // is under Wine when another window takes the keyboard between the
  // button's mouse down and up.
  int lostSubmitPresses = 0;
  AnswerRule answer = AnswerRule::ByName;

  // Children placed in the dialog before its name field.
  std::vector<ChildParams> dialogExtras;
  // The dialog has its submit button only.
  bool singleButtonDialog = false;
  bool dialogOpenAtStart = false;

  QuitMoment quitAt = QuitMoment::Never;

  // False: the dialog's dismiss button does nothing.
  bool dismissWorks = true;
  // False: the answer boxes' buttons do nothing.
  bool answerBoxesClose = true;
};

}  // namespace sim
