#include "toolkit/form.h"

#include "toolkit/application.h"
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

void Form::Unload() {
  if (!loaded_) return;
  if (onUnload) onUnload();
  loaded_ = false;
  visible_ = false;
  app_.Backend().OnFormEvent(*this, FormEvent::Unloaded);
}

}  // namespace toolkit
