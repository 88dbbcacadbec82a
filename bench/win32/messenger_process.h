// messenger-sim.exe started as a process of its own, as a user has the
// messenger: its buddy list found, and closed at the end as a user closes
// it.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

class MessengerProcess {
 public:
  // Starts `exe` (a Unix or Windows path) with `arguments` and waits up to
  // 10 s for its buddy list; Running() says whether it came.
  MessengerProcess(const std::string &exe, const std::string &arguments);
  ~MessengerProcess();
  MessengerProcess(const MessengerProcess &) = delete;
  MessengerProcess &operator=(const MessengerProcess &) = delete;

  bool Running() const { return buddyList_ != nullptr; }
  // Closes its buddy list and waits for it to end (it writes the last
  // lines of its log as it goes); ended by force after 5 s.
  void Close();

 private:
  PROCESS_INFORMATION process_{};
  HWND buddyList_ = nullptr;
};

// Z:\... for a Unix path, as Wine maps the Unix root; others unchanged.
std::string WindowsPath(std::string path);

}  // namespace bench
