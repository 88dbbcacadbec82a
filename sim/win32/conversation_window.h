// The messenger's conversation window, where the user chats: a top-level
// window of its own class with a box to type in. What the program under
// test looks for it is not: not a dialog, and a title without the words of
// the buddy list's or the boxes' titles.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace messenger_sim {

inline constexpr char kConversationClass[] = "MessengerSimConversation";
inline constexpr char kConversationTitle[] = "Buddy - Instant Message";

class ConversationWindow {
 public:
  struct Handlers {
    // The typing box's whole text after each change.
    std::function<void(const std::string& text)> onTextChanged;
  };

  explicit ConversationWindow(Handlers handlers) : handlers_(std::move(handlers)) {}
  ~ConversationWindow();
  ConversationWindow(const ConversationWindow&) = delete;
  ConversationWindow& operator=(const ConversationWindow&) = delete;

  // Creates and shows it, taking the keyboard or not; false when it could
  // not be made.
  bool Create(bool activate);
  bool IsOpen() const { return window_ != nullptr; }

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  Handlers handlers_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

}  // namespace messenger_sim
