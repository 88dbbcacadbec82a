// A console walk-through of the whole program on the simulated desktop and
// the headless toolkit: it starts beside the messenger simulator, plays two
// animations and prints what others see after every frame, applies one form
// through the one-off format window, then meets a refused frame and a
// messenger that stops answering.
#include <cstdio>
#include <string>

#include "automation/screen_name_reader.h"
#include "sim/foreign_program.h"
#include "sim/sim_desktop.h"
#include "sim/sim_messenger.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "ui/program.h"

namespace {

// Bundles everything the walk-through shares. backend is declared before app because app is built
// with a reference to it.
struct Desktop {
  Desktop() {
    backend.SetWorld(&desktop);
    backend.SetProgramFolder(".");
    // The desktop takes its time from the backend, so the messenger's millisecond delays follow
    // application time. A blocked wait on the desktop advances that clock instead of sleeping.
    desktop.SetClock([this] { return backend.NowMs(); });
    desktop.SetBlockedWait([this](std::int64_t ms) { backend.AdvanceClock(ms); });
    // Message boxes are printed to the console instead of shown.
    backend.onMessageBox = [](const auto& box) {
      std::printf("     [message box \"%s\"] %s\n", box.title.c_str(), box.text.c_str());
    };
  }
  toolkit::HeadlessBackend backend;
  toolkit::Application app{backend};
  sim::SimDesktop desktop;
  sim::SimMessenger messenger;
};

// Plays the selected animation for `frames` frames, printing each one that
// the messenger accepted.
void Play(Desktop& d, ui::Program& program, std::size_t frames) {
  // Counts only the forms accepted from here on, so frames from earlier plays are neither printed
  // again nor counted.
  const std::size_t before = d.messenger.AcceptedForms().size();
  // A single click starts playback.
  program.mainForm.startStopButton.UserClick();
  std::size_t shown = before;
  const std::int64_t start = d.app.Now();
  // The loop stops when enough new frames are accepted, when playback stops by itself (a refused
  // frame or a silent messenger), or when 20000 ms of application time have passed.
  while (d.messenger.AcceptedForms().size() < before + frames && program.mainWindow.Playing() &&
         d.app.Now() - start < 20000) {
    // Runs in 10 ms steps, then prints every form accepted during the step in order, with the time
    // after the step.
    d.app.RunFor(10);
    for (; shown < d.messenger.AcceptedForms().size(); ++shown)
      std::printf("  %6lld ms  others see \"%s\"\n", static_cast<long long>(d.app.Now()),
                  d.messenger.AcceptedForms()[shown].c_str());
  }
  // Clicks again only while still playing, so an animation that already stopped is not started
  // once more.
  if (program.mainWindow.Playing()) program.mainForm.startStopButton.UserClick();
}

}  // namespace

int main() {
  Desktop d;
  sim::MessengerScript script;
  script.displayForm = "Blue Fox";
  // The dialog appears at the first pass at least one pass after the format command and at least
  // 30 ms after it; answers take 60 ms in the same way.
  script.dialogDelay = {1, 30};
  script.answerDelay = {1, 60};
  d.messenger.SetScript(script);
  d.messenger.Start(d.desktop);

  ui::Program program(d.app, d.desktop);
  program.Start();
  // Gives the program 100 ms of application time to read the messenger before its boxes are
  // printed.
  d.app.RunFor(100);
  ui::MainForm& main = program.mainForm;
  std::printf("Started beside the messenger: screen name \"%s\", current format \"%s\", speed %s (%s)\n",
              main.screenNameBox.Text().c_str(), main.currentFormatBox.Text().c_str(), main.speedBox.Text().c_str(),
              main.speedCaption.Caption().c_str());

  // The speed is set once, before both animations, and is printed with each.
  main.speedSlider.UserSetValue(10);
  for (const int entry : {0, 9}) {
    main.animationList.UserSelect(entry);
    std::printf("\n%s, %d frames, at speed %s:\n", main.animationList.List(entry).c_str(), main.framesList.ListCount(),
                main.speedBox.Text().c_str());
    // Plays as many frames as the selected animation lists, one round of it.
    Play(d, program, static_cast<std::size_t>(main.framesList.ListCount()));
  }

  std::printf("\nThe one-off format window, upper case without spaces:\n");
  main.formatButton.UserClick();
  // Form() is used at once, so the click above must already have opened the format window.
  ui::FormatForm& formatForm = *program.formatWindow.Form();
  formatForm.upperCaseOption.UserClick();
  formatForm.removeSpacesButton.UserClick();
  formatForm.okButton.UserClick();
  std::printf("  others see \"%s\"\n", automation::GetScreenName(program.messenger, automation::NameForm::Display).c_str());

  std::printf("\nA custom animation with a frame the messenger refuses:\n");
  main.customAnimationButton.UserClick();
  // "blue fox" and "BLUE FOX" both normalise to "bluefox", as "Blue Fox" does, so they pass the
  // messenger's default by-name rule; "red fox" does not and is refused.
  program.editorWindow.Form()->framesText.UserType("blue fox\r\nBLUE FOX\r\nred fox\r\n");
  program.editorWindow.Form()->okButton.UserClick();
  Play(d, program, 3);
  std::printf("  playback stopped; the button reads \"%s\"\n", main.startStopButton.Caption().c_str());

  std::printf("\nThe messenger stops answering while an animation plays:\n");
  main.animationList.UserSelect(3);
  main.startStopButton.UserClick();
  d.app.RunFor(150);
  d.messenger.Hang();
  // 6000 ms of application time after Hang gives the program room to notice that the messenger no
  // longer answers and to stop playback.
  d.app.RunFor(6000);
  std::printf("  playback stopped; the button reads \"%s\"\n", main.startStopButton.Caption().c_str());
  return 0;
}
