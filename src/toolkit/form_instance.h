// A window that is destroyed when it closes and created anew at its next
// showing, in its designed first state, with its Load run again.
#pragma once

#include <functional>
#include <memory>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace toolkit {

template <typename F>
class FormInstance {
 public:
  // `make` builds a new form with its handlers wired.
  FormInstance(Application& app, std::function<std::unique_ptr<F>()> make) : app_(app), make_(std::move(make)) {}

  // The form while it exists (is loaded); nullptr otherwise.
  F* Get() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

  // Shows the form, creating it first when it does not exist.
  F& Show() {
    if (!Get()) {
      // The old form's handlers may still be on the stack: the application
      // destroys it later.
      app_.Retire(std::move(form_));
      form_ = make_();
    }
    form_->Show();
    return *form_;
  }

 private:
  Application& app_;
  std::function<std::unique_ptr<F>()> make_;
  std::unique_ptr<F> form_;
};

}  // namespace toolkit
