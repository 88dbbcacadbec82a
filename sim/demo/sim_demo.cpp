// A console walk-through of what the program does to the messenger, on the
// simulated desktop: it reads the screen name, builds an animation from it
// and applies each frame through the messenger's Format Screen Name dialog,
// printing what others would see after each one; then a refused frame and a
// messenger that stops answering.
#include <cstdio>
#include <string>
#include <vector>

#include "animation/frame_generators.h"
#include "automation/screen_name_reader.h"
#include "sim/sim_session.h"

namespace {

// Applies one frame and prints what others see afterwards, and any box.
void Apply(sim::Session& session, const std::string& frame) {
  const std::int64_t start = session.app.Now();
  const std::size_t boxes = session.MessageBoxes().size();
  session.transaction.ApplyFormat(frame);
  std::printf("  %-18s -> others see \"%s\"  (%lld ms)\n", ("\"" + frame + "\"").c_str(),
              automation::GetScreenName(session.windows, -1).c_str(),
              static_cast<long long>(session.app.Now() - start));
  for (std::size_t i = boxes; i < session.MessageBoxes().size(); ++i) {
    const auto& box = session.MessageBoxes()[i];
    std::printf("     message box \"%s\": %s\n", box.title.c_str(), box.text.c_str());
  }
}

}  // namespace

int main() {
  sim::MessengerScript script;
  script.displayForm = "Blue Fox";
  script.dialogDelay = {1, 30};
  script.answerDelay = {1, 60};
  sim::Session session;
  session.StartMessenger(script);

  std::printf("Buddy-list title:  %s\n", session.desktop.TextOf(session.messenger.BuddyList()).c_str());
  std::printf("Screen name read:  \"%s\" (normalised \"%s\")\n\n",
              automation::GetScreenName(session.windows, -1).c_str(),
              automation::GetScreenName(session.windows, 0).c_str());

  const std::string name = automation::GetScreenName(session.windows, 0);
  for (const int number : {1, 3, 10}) {
    const std::vector<std::string> frames = animation::BuiltInFrames(number, name);
    std::printf("Animation %d, %zu frames:\n", number, frames.size());
    for (const std::string& frame : frames) Apply(session, frame);
  }

  std::printf("\nA frame the messenger refuses (not the same name):\n");
  Apply(session, "BlueFox2");

  std::printf("\nA messenger that stops answering:\n");
  sim::MessengerScript silent = script;
  silent.answer = sim::AnswerRule::Never;
  sim::Session stuck;
  stuck.StartMessenger(silent);
  Apply(stuck, "BLUE FOX");
  return 0;
}
