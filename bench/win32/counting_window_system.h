// The user32 window system with each call counted and timed, so that a
// benchmark can say what the program asks of the window system while it
// plays or waits: most of these calls are a round trip to the wineserver,
// and the sends one to the messenger as well.
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "bench/win32/bench_common.h"

namespace bench {

// Forwards each override to the User32WindowSystem member through Timed, which adds one call and
// the elapsed milliseconds to that call's slot. Tallies only grow, so a caller takes a copy of
// Counted() before a stretch and another after it, and gives both to PrintCalls, which reports
// only the difference.
class CountingWindowSystem final : public wsys::WindowSystem {
 public:
  // Each enumerator indexes the arrays of Tally and kNames. kCallKinds is the count of kinds and
  // must stay last; a new kind needs its name at the same position in kNames, or every later name
  // shifts onto the wrong counts.
  enum Call {
    kFindWindow,
    kFindWindowEx,
    kGetWindowTextLength,
    kGetWindowText,
    kGetWindowProcessId,
    kGetMenu,
    kGetSubMenu,
    kGetMenuItemId,
    kSendMessage,
    kSendMessageTimeout,
    kPostMessage,
    kShowWindow,
    kIsWindowVisible,
    kCallKinds
  };
  // Names in enum order, used as the last part of each RESULT name that PrintCalls writes.
  static constexpr std::array<const char *, kCallKinds> kNames = {
      "FindWindowA",  "FindWindowExA", "GetWindowTextLengthA", "GetWindowTextA", "GetWindowProcessId",
      "GetMenu",      "GetSubMenu",    "GetMenuItemID",        "SendMessageA",   "SendMessageTimeoutA",
      "PostMessageA", "ShowWindow",    "IsWindowVisible"};

  // Both arrays start at zero through their empty braces, one slot per Call.
  struct Tally {
    std::array<long long, kCallKinds> calls{};
    std::array<double, kCallKinds> ms{};
  };

  // Returns the live tally, not a snapshot: a before value kept by reference would change along
  // with the after value, and every difference would come out zero, so callers copy it into a
  // Tally.
  const Tally &Counted() const { return tally_; }

  wsys::Hwnd FindWindowA(std::string_view className, std::optional<std::string_view> title) override {
    return Timed(kFindWindow, [&] { return inner_.FindWindowA(className, title); });
  }
  wsys::Hwnd FindWindowExA(wsys::Hwnd parent, wsys::Hwnd childAfter, std::string_view className,
                           std::optional<std::string_view> title) override {
    return Timed(kFindWindowEx, [&] { return inner_.FindWindowExA(parent, childAfter, className, title); });
  }
  int GetWindowTextLengthA(wsys::Hwnd window) override {
    return Timed(kGetWindowTextLength, [&] { return inner_.GetWindowTextLengthA(window); });
  }
  std::string GetWindowTextA(wsys::Hwnd window, int capacity) override {
    return Timed(kGetWindowText, [&] { return inner_.GetWindowTextA(window, capacity); });
  }
  wsys::ProcessId GetWindowProcessId(wsys::Hwnd window) override {
    return Timed(kGetWindowProcessId, [&] { return inner_.GetWindowProcessId(window); });
  }
  wsys::Hmenu GetMenu(wsys::Hwnd window) override {
    return Timed(kGetMenu, [&] { return inner_.GetMenu(window); });
  }
  wsys::Hmenu GetSubMenu(wsys::Hmenu menu, int position) override {
    return Timed(kGetSubMenu, [&] { return inner_.GetSubMenu(menu, position); });
  }
  int GetMenuItemID(wsys::Hmenu menu, int position) override {
    return Timed(kGetMenuItemId, [&] { return inner_.GetMenuItemID(menu, position); });
  }
  std::intptr_t SendMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam) override {
    return Timed(kSendMessage, [&] { return inner_.SendMessageA(window, message, wParam, lParam); });
  }
  std::optional<std::intptr_t> SendMessageTimeoutA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam, int timeoutMs) override {
    return Timed(kSendMessageTimeout,
                 [&] { return inner_.SendMessageTimeoutA(window, message, wParam, lParam, timeoutMs); });
  }
  bool PostMessageA(wsys::Hwnd window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    return Timed(kPostMessage, [&] { return inner_.PostMessageA(window, message, wParam, lParam); });
  }
  bool ShowWindow(wsys::Hwnd window, int command) override {
    return Timed(kShowWindow, [&] { return inner_.ShowWindow(window, command); });
  }
  // The one override that bypasses Timed, so menu resource look-ups are neither counted nor timed
  // and have no Call kind.
  std::vector<std::string> GetMenuResources(wsys::Hwnd window) override { return inner_.GetMenuResources(window); }
  bool IsWindowVisible(wsys::Hwnd window) override {
    return Timed(kIsWindowVisible, [&] { return inner_.IsWindowVisible(window); });
  }

 private:
  // Runs f between two PreciseMs readings and returns its result unchanged, with the return type
  // deduced from f. The count and the time are recorded only after f returns, so a call that
  // throws leaves no trace in the tally.
  template <typename F>
  std::invoke_result_t<F> Timed(Call call, F f) {
    const double start = PreciseMs();
    auto result = f();
    tally_.ms[call] += PreciseMs() - start;
    ++tally_.calls[call];
    return result;
  }

  wsys::User32WindowSystem inner_;
  Tally tally_;
};

// "RESULT <prefix>.calls_per_s.<call>" and ".call_ms_per_s.<call>" for each
// kind called between `before` and `after`, over `seconds`.
inline void PrintCalls(const std::string &prefix, const CountingWindowSystem::Tally &before,
                       const CountingWindowSystem::Tally &after, double seconds) {
  long long total = 0;
  double totalMs = 0;
  // Totals take in every kind, including those not called in the stretch, so the summed lines
  // always appear.
  for (int i = 0; i < CountingWindowSystem::kCallKinds; ++i) {
    const long long calls = after.calls[i] - before.calls[i];
    const double ms = after.ms[i] - before.ms[i];
    total += calls;
    totalMs += ms;
    // Kinds with no calls print nothing. For example, 300 SendMessageA calls taking 45 ms over 10
    // seconds give calls_per_s.SendMessageA 30 and call_ms_per_s.SendMessageA 4.5.
    if (calls == 0) continue;
    Result(prefix, std::string("calls_per_s.") + CountingWindowSystem::kNames[i], static_cast<double>(calls) / seconds);
    Result(prefix, std::string("call_ms_per_s.") + CountingWindowSystem::kNames[i], ms / seconds);
  }
  Result(prefix, "calls_per_s", static_cast<double>(total) / seconds);
  Result(prefix, "call_ms_per_s", totalMs / seconds);
}

}  // namespace bench
