/*
 * Moves a window between unloaded, loaded but hidden, and shown through two flags, telling the
 * backend of each step; Show loads at most once before showing, and Unload clears both flags.
 */
#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"

namespace toolkit {

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  app_.Backend().OnFormEvent(*this, FormEvent::CaptionChanged);
}

void Form::BeginMove() const { app_.Backend().BeginMove(*this); }

void Form::Show() {
  if (!loaded_) {
    loaded_ = true;
    // Timers restart before the backend and onLoad hear of the load, so they count from this
    // moment.
    for (Timer* timer : timers_) timer->Restart();
    app_.Backend().OnFormEvent(*this, FormEvent::Loaded);
    if (onLoad) onLoad();
  }
  if (visible_) return;
  visible_ = true;
  app_.Backend().OnFormEvent(*this, FormEvent::Shown);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  app_.Backend().OnFormEvent(*this, FormEvent::Hidden);
}

// A key reaches only a window on the screen, and a hidden or disabled
// button cannot be pressed.
void Form::PressIfShown(Label* button) {
  if (button && visible_ && button->Visible()) button->UserClick();
}

void Form::Unload() {
  if (!loaded_) return;
  // Runs while Loaded() is still true, so the handler sees the form as it was.
  if (onUnload) onUnload();
  loaded_ = false;
  visible_ = false;
  app_.Backend().OnFormEvent(*this, FormEvent::Unloaded);
}

}  // namespace toolkit
