// A window of the forms toolkit model. Showing a window that does not exist
// creates it: its Load event runs to the end before it is put on the screen.
// Hiding keeps it and its controls' state; unloading discards it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

class Application;
class Label;
class Timer;

class Form {
 public:
  Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Application& App() const { return app_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // The designed place on the screen and size, in pixels at 96 dots per inch.
  Rect Bounds() const { return bounds_; }
  void SetBounds(Rect bounds) { bounds_ = bounds; }

  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  void Show();
  void Hide();
  // Discards the window; the next Show creates it anew.
  void Unload();

  // Lets the user move the window with the pointer, from a press on any of
  // its parts: the window has no title bar of its own.
  void BeginMove() const;

  // The form's controls in creation order, for a backend that makes a
  // native control for each.
  const std::vector<Control*>& Controls() const { return controls_; }

  // The keys of a dialog: Enter presses the default button unless the
  // focus is on another button, Esc presses the cancel button. A form with
  // neither leaves both keys to its controls or to nothing.
  void SetDefaultButton(Label& button) { defaultButton_ = &button; }
  void SetCancelButton(Label& button) { cancelButton_ = &button; }
  void UserPressedEnter() { PressIfShown(defaultButton_); }
  void UserPressedEscape() { PressIfShown(cancelButton_); }

  Event onLoad, onUnload;

 protected:
  void Register(std::initializer_list<Control*> controls) { controls_.insert(controls_.end(), controls); }
  // Places a control at a point of the form, in pixels.
  static void Place(Control& control, int left, int top, int width, int height) {
    control.SetBounds({left, top, width, height});
  }

 private:
  friend class Timer;
  void AddTimer(Timer* timer) { timers_.push_back(timer); }
  void PressIfShown(Label* button);

  Application& app_;
  std::string name_;
  std::string caption_;
  Rect bounds_;
  bool loaded_ = false;
  bool visible_ = false;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  Label* defaultButton_ = nullptr;
  Label* cancelButton_ = nullptr;
};

}  // namespace toolkit
