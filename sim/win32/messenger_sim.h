// A stand-in for the messenger as a real Win32 program: a buddy-list window
// whose menu opens a modeless "Format Screen Name" dialog, answered with
// "Information" and "Error" boxes, and (--conversation-window) a
// conversation window with a box to type in, "Buddy - Instant Message" of
// class MessengerSimConversation, all of them ordinary windows of this
// thread. It runs on the calling thread, on a thread of a host program (so
// that the host can walk its menu, which Wine cannot do across processes),
// or as messenger-sim.exe.
//
// Answers: each press of the submit button is answered after --answer-delay
// with an Information box (the frame is taken, and the format dialog
// closes) or an Error box (the dialog stays). A press while the last answer
// is still due is lost, unless --answer-every-press: then each press is
// answered in order, each after the delay from its own press, with a box of
// its own, and an accepted answer closes the dialog only when the press
// was made on the one still open.
//
// Log (--log FILE), one event a line, flushed after every line:
//
//   <ms> <event> [<fields>]
//
//   <ms> is whole milliseconds since the simulator started (with
//   --fine-log-times: milliseconds with three decimals). Events:
//
//   started                          the simulator runs; not signed on yet
//   signed-on <text>                 the buddy list is there; <text> is the display form
//   format-command                   the buddy list took the format command
//   submitted <text>                 the submit button was pressed with <text> in the field
//   accepted <text>                  an answered frame: the display form is now <text>
//   refused <text>                   an answered frame: an Error box is shown
//   visible <window> <ms>            <window> is gone and was on screen this long in all
//   visible <window> never-shown     <window> is gone and was never on screen
//   hung                             the thread stops handling messages from here on
//   resumed                          a hang of --hang-for has ended
//   buddy-list-closed                the buddy list went away (--drop-buddy-list-after)
//   conversation-opened              the conversation window is up (--conversation-window)
//   conversation-text <text>         the conversation's typing box changed; <text> is all
//                                    it holds now (empty once all is deleted)
//   stopped                          the simulator has ended
//
//   <text> runs to the end of the line exactly as it was, spaces included
//   (control characters are written as '?'). <window> is one of
//   format-dialog, information, error, status. A window counts as on screen
//   from being shown to being hidden or destroyed, as its own window
//   procedure sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace messenger_sim {

struct MessengerSimOptions {
  // The display form at sign-on; its normalised form is the account's name.
  std::string screenName = "Ab Cd";
  // Time between a submit and the answer box.
  int answerDelayMs = 0;
  // Every press of the submit button is answered, each answerDelayMs after
  // its own press and in order, as a slow server answers each request;
  // otherwise a press while an answer is still due is lost.
  bool answerEveryPress = false;
  // Every N-th submitted frame is refused even when valid; 0: none.
  int refuseEvery = 0;
  // Submitted frames are never answered.
  bool neverAnswer = false;
  // After this many answered frames the thread stops handling messages for
  // good; 0: at once after sign-on.
  std::optional<int> hangAfter;
  // With hangAfter: the hang lasts this long and the thread then handles
  // its messages again; 0: for good.
  int hangForMs = 0;
  // With hangAfter: the hang starts as the answer box of the N-th answered
  // frame opens, before it is shown or pressed, instead of once the thread
  // is idle after it.
  bool hangAtAnswer = false;
  // After this many answered frames the buddy list is closed, as when the
  // user signs off, and opens again buddyListBackAfterMs later.
  std::optional<int> dropBuddyListAfter;
  int buddyListBackAfterMs = 1000;
  // The buddy list appears only after this long.
  int signOnAfterMs = 0;
  // A Status box comes up at sign-on.
  bool statusBox = false;
  // A new Status box comes up every this many milliseconds once signed on,
  // as the messenger's own notices do while the user chats; 0: never.
  int statusBoxEveryMs = 0;
  // A conversation window opens at sign-on, with a box the user types in.
  bool conversationWindow = false;
  // Its windows show without taking the keyboard, as a program in the
  // background must on Windows (Wine lets them take it).
  bool inBackground = false;
  // Where the log goes; empty: no log.
  std::string logFile;
  // The log's times in milliseconds with three decimals, for timing a
  // frame's steps.
  bool fineLogTimes = false;
  // --help was asked for: print MessengerSimUsage() and do nothing else.
  bool help = false;
};

// The command-line help.
std::string MessengerSimUsage();

// Splits a command line into arguments as Windows programs do: blanks
// separate, double quotes group, a backslash before a quote escapes it.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Options from argv (argv[0], the program, is skipped). False with a reason
// in `error` on an unknown option or a bad value; `options` then holds what
// was read so far.
bool ParseMessengerSimOptions(int argc, const char* const argv[], MessengerSimOptions& options,
                              std::string& error);
// The same from the arguments alone, as one string:
// `--screen-name "Ab Cd" --refuse-every 2`.
bool ParseMessengerSimOptions(std::string_view arguments, MessengerSimOptions& options, std::string& error);

// Runs the messenger on the calling thread until its buddy list is closed or
// the thread gets WM_QUIT. 0 when it ran; 1 when it could not start (the
// reason goes to stderr).
int RunMessengerSimulator(const MessengerSimOptions& options);

// The messenger on a thread of its own, in this process. Stopping (or
// destroying the handle) ends it even while it hangs on purpose; its windows
// go with it.
class MessengerSimThread {
 public:
  MessengerSimThread();
  MessengerSimThread(MessengerSimThread&&) noexcept;
  MessengerSimThread& operator=(MessengerSimThread&&) noexcept;
  ~MessengerSimThread();

  bool Running() const;

 private:
  struct State;
  explicit MessengerSimThread(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;

  friend MessengerSimThread StartMessengerSimulatorThread(const MessengerSimOptions& options);
  friend int StopMessengerSimulatorThread(MessengerSimThread& thread);
};

// Starts the messenger on a new thread and returns at once; look for its
// buddy list to know when it has signed on.
MessengerSimThread StartMessengerSimulatorThread(const MessengerSimOptions& options);

// Ends the thread and waits for it. Returns RunMessengerSimulator's result,
// or -1 when the handle had no thread.
int StopMessengerSimulatorThread(MessengerSimThread& thread);

}  // namespace messenger_sim
