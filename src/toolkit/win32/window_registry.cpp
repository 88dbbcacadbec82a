/*
 * Keeps FormWindows in two lists. open_ is in the order the windows were opened. closed_ holds
 * windows after Close until FreeClosed sees services_.activeProcedures at zero. Find, IsOpenForm,
 * Owner and BoxOwner search only open_.
 */
#include "toolkit/win32/window_registry.h"

#include <algorithm>

namespace toolkit::win32 {

WindowRegistry::~WindowRegistry() {
  open_.clear();
  closed_.clear();
}

FormWindow* WindowRegistry::Open(Form& form) {
  // A second Open of the same form returns null and keeps the first window.
  if (Find(form)) return nullptr;
  open_.push_back(std::make_unique<FormWindow>(form, services_));
  return open_.back().get();
}

FormWindow* WindowRegistry::Find(const Form& form) const {
  for (const auto& window : open_)
    if (window->Model() == &form) return window.get();
  return nullptr;
}

bool WindowRegistry::IsOpenForm(HWND handle) const {
  return handle &&
         std::any_of(open_.begin(), open_.end(), [handle](const auto& window) { return window->Handle() == handle; });
}

HWND WindowRegistry::Owner() const {
  for (const auto& window : open_)
    if (window->Handle()) return window->Handle();
  return nullptr;
}

HWND WindowRegistry::BoxOwner() const {
  HWND last = services_.lastActive;
  // The last active handle may belong to a closed or hidden window; then the first open window
  // with a handle owns the box.
  if (IsOpenForm(last) && ::IsWindowVisible(last)) return last;
  return Owner();
}

void WindowRegistry::Close(FormWindow* window) {
  auto found = std::find_if(open_.begin(), open_.end(), [window](const auto& w) { return w.get() == window; });
  if (found == open_.end()) return;
  (*found)->Close();
  // Kept rather than freed, as a procedure of this window may still be running.
  closed_.push_back(std::move(*found));
  open_.erase(found);
}

void WindowRegistry::CloseAll() {
  while (!open_.empty()) Close(open_.front().get());
}

void WindowRegistry::FreeClosed() {
  if (services_.activeProcedures == 0) closed_.clear();
}

}  // namespace toolkit::win32
