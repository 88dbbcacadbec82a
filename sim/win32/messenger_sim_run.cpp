// The library's entry points: on the calling thread, or on a thread of its
// own that a host program starts and stops.
#include <windows.h>

#include <atomic>
#include <thread>

#include "sim/win32/messenger_sim.h"
#include "sim/win32/simulator.h"

namespace messenger_sim {

// With no stop event, only WM_QUIT or closing the buddy list ends this call.
int RunMessengerSimulator(const MessengerSimOptions& options) { return RunSimulator(options, nullptr); }

// Kept on the heap, so the worker thread's raw pointer stays valid when the handle is moved. The
// event is manual-reset, so it stays signalled for every check after SetEvent.
struct MessengerSimThread::State {
  HANDLE stopEvent = nullptr;
  std::thread thread;
  std::atomic<bool> done{false};
  int exitCode = -1;

  ~State() {
    if (stopEvent) CloseHandle(stopEvent);
  }
};

MessengerSimThread::MessengerSimThread() = default;
MessengerSimThread::MessengerSimThread(std::unique_ptr<State> state) : state_(std::move(state)) {}
MessengerSimThread::MessengerSimThread(MessengerSimThread&&) noexcept = default;

// Stops this handle's own thread before taking over the other one.
MessengerSimThread& MessengerSimThread::operator=(MessengerSimThread&& other) noexcept {
  if (this != &other) {
    StopMessengerSimulatorThread(*this);
    state_ = std::move(other.state_);
  }
  return *this;
}

MessengerSimThread::~MessengerSimThread() { StopMessengerSimulatorThread(*this); }

bool MessengerSimThread::Running() const { return state_ && state_->thread.joinable() && !state_->done; }

MessengerSimThread StartMessengerSimulatorThread(const MessengerSimOptions& options) {
  auto state = std::make_unique<MessengerSimThread::State>();
  state->stopEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  // If the event cannot be made, returns an empty handle: Running() is false and Stop returns -1.
  if (!state->stopEvent) return MessengerSimThread();
  MessengerSimThread::State* shared = state.get();
  // Options are captured by copy, because the caller's copy may go away first.
  state->thread = std::thread([shared, options] {
    shared->exitCode = RunSimulator(options, shared->stopEvent);
    shared->done = true;
  });
  return MessengerSimThread(std::move(state));
}

int StopMessengerSimulatorThread(MessengerSimThread& thread) {
  if (!thread.state_) return -1;
  MessengerSimThread::State& state = *thread.state_;
  // Wakes the message loop's wait, or the wait of a hang, whichever is blocking.
  SetEvent(state.stopEvent);
  if (state.thread.joinable()) state.thread.join();
  // Read only after join, so the thread's write is finished.
  const int exitCode = state.exitCode;
  thread.state_.reset();
  return exitCode;
}

}  // namespace messenger_sim
