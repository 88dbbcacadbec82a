// The keyboard on the Win32 toolkit backend, against the real user32 (run
// under Wine in CI): label buttons reached by Tab and pressed by Space,
// Enter and an accessibility tool's click, each named by its caption; Enter
// and Esc on a form as on a dialog; boxes that open in front of the window
// the user works in and take their keys even while a timer's handler pumps
// inside the box's own loop; the keyboard taken back after a frame only from
// the messenger.
#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"
#include "check.h"
#include "window_probes.h"

namespace {

using check::Check;
using check::ClassOf;
using check::CountPixels;
using check::FindBox;
using check::Hwnd;
using check::TextOf;
using toolkit::Application;
using toolkit::win32::Win32Backend;

constexpr toolkit::Rgb kWhite = 0xFFFFFF;

// Label buttons registered out of reading order: Tab must still go row by
// row, left to right, after the native controls.
class KeysForm : public toolkit::Form {
 public:
  KeysForm(Application& app, int left) : Form(app, "keysForm") {
    Register({&lowButton, &text, &rightButton, &option, &plain, &leftButton});
    SetBounds({left, 100, 260, 160});
    Place(text, 10, 10, 150, 19);
    Place(option, 10, 40, 120, 17);
    Place(plain, 10, 70, 60, 13);
    Place(leftButton, 10, 100, 40, 13);
    Place(rightButton, 120, 100, 40, 13);
    Place(lowButton, 60, 130, 40, 13);
    for (toolkit::Label* button : {&leftButton, &rightButton, &lowButton}) button->MakeButton();
    SetDefaultButton(rightButton);
    SetCancelButton(lowButton);
  }

  toolkit::TextBox text{"text"};
  toolkit::OptionGroup options;
  toolkit::OptionButton option{"option", "Option", options, true};
  toolkit::Label plain{"plain", "Plain", kWhite};
  toolkit::Label leftButton{"leftButton", "Left", kWhite};
  toolkit::Label rightButton{"rightButton", "Right", kWhite};
  toolkit::Label lowButton{"lowButton", "Low", kWhite};
};

// A key pressed and released on the window that has the focus, as the
// keyboard delivers it: through the thread's queue, to the program's pump.
void PostKey(HWND focus, WPARAM key) {
  PostMessageA(focus, WM_KEYDOWN, key, 1);
  if (key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE)
    PostMessageA(focus, WM_CHAR, key, 1);
  PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

void Pump(Application& app, int ms) { app.RunFor(ms); }

// Painted afresh: the focus cue is drawn as the button's window paints.
int WhitePixels(HWND form, RECT area) {
  RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  return CountPixels(form, area, RGB(255, 255, 255));
}

struct Presses {
  std::string log;
  void Wire(KeysForm& form) {
    form.leftButton.onClick = [this] { log += "left "; };
    form.rightButton.onClick = [this] { log += "right "; };
    form.lowButton.onClick = [this] { log += "low "; };
  }
  std::string Take() {
    std::string taken = log;
    log.clear();
    return taken;
  }
};

void LabelButtonWindows(Application& app, KeysForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  HWND text = Hwnd(backend.NativeHandleOf(form.text));
  HWND option = Hwnd(backend.NativeHandleOf(form.option));
  HWND left = Hwnd(backend.NativeHandleOf(form.leftButton));
  HWND right = Hwnd(backend.NativeHandleOf(form.rightButton));
  HWND low = Hwnd(backend.NativeHandleOf(form.lowButton));
  Check(left && right && low && GetParent(left) == window, "each label button has a child window");
  Check(backend.NativeHandleOf(form.plain) == 0, "a plain label has none");
  Check(lstrcmpiA(ClassOf(left).c_str(), "Button") == 0 && TextOf(left) == "Left" && TextOf(low) == "Low",
        "a system button named by its caption (" + ClassOf(left) + " \"" + TextOf(left) + "\")");
  RECT place;
  GetWindowRect(right, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  Check(place.left <= 120 && place.top == 100 && place.right > 130 && IsWindowVisible(right),
        "it lies over the caption's box");

  // Tab order: the native controls, then the buttons in reading order.
  std::vector<HWND> order;
  HWND at = text;
  for (int i = 0; i < 6; ++i) {
    order.push_back(at);
    at = GetNextDlgTabItem(window, at, FALSE);
  }
  Check(order == std::vector<HWND>{text, option, left, right, low, text},
        "Tab: the text, the option, then Left, Right, Low (reading order), then round again");

  form.rightButton.SetCaption("Righter");
  Check(TextOf(right) == "Righter", "a new caption renames the window");
  form.rightButton.SetEnabled(false);
  Check(!IsWindowEnabled(right) && GetNextDlgTabItem(window, left, FALSE) == low, "Tab skips a disabled button");
  form.rightButton.SetEnabled(true);
  form.leftButton.SetVisible(false);
  Check(!IsWindowVisible(left) && GetNextDlgTabItem(window, option, FALSE) == right, "and a hidden one");
  form.leftButton.SetVisible(true);
  form.rightButton.SetCaption("Right");
  Pump(app, 50);
}

void KeysPressButtons(Application& app, KeysForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  HWND text = Hwnd(backend.NativeHandleOf(form.text));
  HWND left = Hwnd(backend.NativeHandleOf(form.leftButton));
  HWND low = Hwnd(backend.NativeHandleOf(form.lowButton));
  Presses presses;
  presses.Wire(form);
  SetForegroundWindow(window);
  SetFocus(text);
  Pump(app, 50);

  // Tab through the keyboard: from the option button to Left.
  PostKey(text, VK_TAB);
  Pump(app, 50);
  PostKey(GetFocus(), VK_TAB);
  Pump(app, 50);
  Check(GetFocus() == left, "Tab reaches the first label button");
  PostKey(left, VK_SPACE);
  Pump(app, 100);
  Check(presses.Take() == "left ", "Space presses the focused label button, once");
  PostKey(left, VK_RETURN);
  Pump(app, 100);
  Check(presses.Take() == "left ", "Enter presses the focused label button, not the default one");

  // Focus cue: the focused button shows more than its caption.
  RECT box;
  GetWindowRect(left, &box);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
  const int focused = WhitePixels(window, box);
  SetFocus(text);
  Pump(app, 50);
  const int unfocused = WhitePixels(window, box);
  Check(focused > unfocused, "the focused button shows the focus cue (" + std::to_string(focused) +
                                 " white pixels focused, " + std::to_string(unfocused) + " not)");

  PostKey(text, VK_RETURN);
  Pump(app, 100);
  Check(presses.Take() == "right ", "Enter in the text box presses the default button");
  PostKey(text, VK_ESCAPE);
  Pump(app, 100);
  Check(presses.Take() == "low ", "Esc presses the cancel button");

  form.rightButton.SetEnabled(false);
  PostKey(text, VK_RETURN);
  Pump(app, 100);
  Check(presses.Take().empty(), "a disabled default button is not pressed");
  form.rightButton.SetEnabled(true);

  // An accessibility tool presses the button through the system's click.
  SendMessageA(low, BM_CLICK, 0, 0);
  Pump(app, 100);
  Check(presses.Take() == "low ", "BM_CLICK presses it once");
  Check(TextOf(text).empty() && form.text.Text().empty(), "no key reached the text as a character");
}

// A form without default and cancel buttons: Enter and Esc press nothing.
void KeysWithoutDialogButtons(Application& app, Win32Backend& backend) {
  class Plain : public toolkit::Form {
   public:
    explicit Plain(Application& app) : Form(app, "plain") {
      Register({&text, &button});
      SetBounds({420, 100, 200, 80});
      Place(text, 10, 10, 150, 19);
      Place(button, 10, 40, 40, 13);
      button.MakeButton();
    }
    toolkit::TextBox text{"text"};
    toolkit::Label button{"button", "Go", kWhite};
  } form(app);
  form.Show();
  int presses = 0;
  form.button.onClick = [&] { ++presses; };
  HWND text = Hwnd(backend.NativeHandleOf(form.text));
  SetForegroundWindow(Hwnd(backend.NativeHandleOf(form)));
  SetFocus(text);
  PostKey(text, VK_RETURN);
  PostKey(text, VK_ESCAPE);
  Pump(app, 100);
  Check(presses == 0 && form.Visible(), "without default and cancel buttons Enter and Esc press nothing");
  form.Unload();
}

// A box opened while a second window is active opens over that window and
// takes the focus. A timer ticks inside the box's loop and pumps for a while
// there, as a format transaction does; the keys typed meanwhile reach the box.
void BoxesInFrontTakingKeys(Application& app, Win32Backend& backend) {
  KeysForm second(app, 400);
  second.Show();
  HWND secondWindow = Hwnd(backend.NativeHandleOf(second));
  SetForegroundWindow(secondWindow);
  SetActiveWindow(secondWindow);
  Pump(app, 100);

  toolkit::Timer pumping(app, "pumping", 20, true);
  HWND owner = nullptr, boxSeen = nullptr, activeBox = nullptr;
  bool typed = false, fieldFocused = false;
  pumping.onTimer = [&] {
    HWND box = FindBox("Name");
    if (!box || typed) return;
    typed = true;
    boxSeen = box;
    owner = GetWindow(box, GW_OWNER);
    activeBox = GetActiveWindow();
    HWND field = FindWindowExA(box, nullptr, "Edit", nullptr);
    fieldFocused = field && GetFocus() == field;
    PostKey(field, VK_END);
    PostMessageA(field, WM_CHAR, 'x', 1);
    PostKey(field, VK_RETURN);
    // The handler's own pumping, as a transaction's.
    const std::int64_t start = app.Now();
    while (app.Now() - start < 300 && FindBox("Name")) {
      app.DoEvents();
      Sleep(1);
    }
    // Keys lost: the check fails instead of waiting for ever.
    if (HWND still = FindBox("Name")) PostMessageA(still, WM_COMMAND, IDCANCEL, 0);
  };
  const std::string answer = app.InputBox("Name:", "Name", "ab").text;
  Check(owner == secondWindow, "the input box belongs to the window that was active");
  Check(boxSeen && activeBox == boxSeen, "the input box is the active window");
  Check(fieldFocused, "its field has the focus");
  Check(answer == "abx", "keys typed while a handler pumps inside the box reach it; Enter is OK (\"" + answer + "\")");

  typed = false;
  bool closedByKey = false;
  pumping.onTimer = [&] {
    HWND box = FindBox("Hung");
    if (!box || typed) return;
    typed = true;
    owner = GetWindow(box, GW_OWNER);
    PostKey(GetFocus(), VK_RETURN);
    const std::int64_t start = app.Now();
    while (app.Now() - start < 300 && FindBox("Hung")) {
      app.DoEvents();
      Sleep(1);
    }
    closedByKey = !FindBox("Hung");
    if (HWND still = FindBox("Hung")) PostMessageA(still, WM_COMMAND, IDOK, 0);
  };
  const std::int64_t start = app.Now();
  app.MsgBox("The messenger did not answer.", toolkit::MsgBoxIcon::Exclamation, "Hung");
  Check(typed && closedByKey && app.Now() - start < 2000, "Enter closes a message box while a handler pumps");
  Check(owner == secondWindow, "the message box belongs to the window that was active");
  pumping.SetEnabled(false);
  second.Unload();
  Pump(app, 50);
}

// Top-level windows of another process, this check started again with
// --windows TITLE...: another program's, or the messenger's.
class OtherProcessWindows {
 public:
  explicit OtherProcessWindows(std::vector<std::string> titles) : titles_(std::move(titles)) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string command = std::string("\"") + path + "\" --windows";
    for (const std::string& title : titles_) command += " \"" + title + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
      return;
    for (int i = 0; i < 500 && !Window(titles_.back()); ++i) Sleep(10);
  }
  ~OtherProcessWindows() {
    for (const std::string& title : titles_)
      if (HWND window = Window(title)) PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  OtherProcessWindows(const OtherProcessWindows&) = delete;
  OtherProcessWindows& operator=(const OtherProcessWindows&) = delete;

  HWND Window(const std::string& title) const { return FindWindowA(nullptr, title.c_str()); }
  DWORD Process() const { return process_.dwProcessId; }

 private:
  std::vector<std::string> titles_;
  PROCESS_INFORMATION process_{};
};

LRESULT CALLBACK OtherWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The other process: its windows, until any of them is closed.
int ShowWindowsUntilClosed(const std::vector<std::string>& titles) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = OtherWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "KeyboardCheckOther";
  RegisterClassA(&windowClass);
  int left = 500;
  for (const std::string& title : titles) {
    CreateWindowExA(0, windowClass.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, left, 300, 200,
                    100, nullptr, nullptr, windowClass.hInstance, nullptr);
    left += 220;
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

// After a frame the keyboard goes back to the window that had it, the
// program's or another program's, only from the messenger's window that
// took it during the frame, and never to a window of the messenger: a
// person who went to another program, or to another window of this one,
// keeps typing there.
void KeyboardTakenBackOnlyFromTheMessenger(Application& app, KeysForm& form, Win32Backend& backend) {
  OtherProcessWindows other({"Other program"});
  OtherProcessWindows messengerWindows({"Messenger notice", "Messenger dialog"});
  const HWND otherProgram = other.Window("Other program");
  const HWND notice = messengerWindows.Window("Messenger notice");
  const HWND dialog = messengerWindows.Window("Messenger dialog");
  if (!Check(otherProgram && notice && dialog, "the other processes' windows are up")) return;
  KeysForm second(app, 400);
  second.Show();
  HWND mine = Hwnd(backend.NativeHandleOf(form));
  HWND mySecond = Hwnd(backend.NativeHandleOf(second));
  const DWORD messenger = messengerWindows.Process();
  const auto activate = [&](HWND window) {
    SetForegroundWindow(window);
    Pump(app, 150);
  };
  struct Case {
    const char* what;
    HWND before;
    HWND takes;
    HWND keeps;
  };
  const Case cases[] = {
      {"the messenger took it: back to the program", mine, dialog, mine},
      {"another program took it: it keeps it", mine, otherProgram, otherProgram},
      {"another program had it before the frame: it keeps it", otherProgram, otherProgram, otherProgram},
      {"another program had it and the messenger took it: back to that program", otherProgram, dialog,
       otherProgram},
      {"the program's other window took it: it keeps it", mine, mySecond, mySecond},
      {"a notice of the messenger had it: never given back to it", notice, dialog, dialog},
  };
  for (const Case& c : cases) {
    activate(c.before);
    backend.NoteKeyboardOwner();
    if (c.takes != c.before) activate(c.takes);
    backend.TakeKeyboardBackFrom(messenger);
    Pump(app, 150);
    Check(GetForegroundWindow() == c.keeps, c.what);
  }

  // During the frame, at once: the keyboard goes back as soon as the
  // messenger took it, and to the window the user went to meanwhile, not
  // to the one that had it when the frame began.
  activate(mine);
  backend.NoteKeyboardOwner();
  activate(otherProgram);
  backend.KeepKeyboardFrom(messenger);
  activate(dialog);
  backend.KeepKeyboardFrom(messenger);
  Pump(app, 150);
  Check(GetForegroundWindow() == otherProgram, "mid-frame: back from the messenger to where the user went");
  activate(dialog);
  backend.TakeKeyboardBackFrom(messenger);
  Pump(app, 150);
  Check(GetForegroundWindow() == otherProgram, "at the frame's end: the same");
  second.Unload();
  activate(mine);
}

// Each step on a fresh form in a backend of its own, torn down after it:
// focus, captions or windows a failed step leaves behind cannot make the
// next step fail.
template <typename Step>
void OnFreshForm(Step step) {
  Win32Backend backend;
  Application app(backend);
  KeysForm form(app, 100);
  form.Show();
  Pump(app, 100);
  step(app, form, backend);
  if (form.Loaded()) form.Unload();
  Pump(app, 50);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--windows")
    return ShowWindowsUntilClosed(std::vector<std::string>(argv + 2, argv + argc));
  OnFreshForm(LabelButtonWindows);
  OnFreshForm(KeysPressButtons);
  OnFreshForm([](Application& app, KeysForm&, Win32Backend& backend) { KeysWithoutDialogButtons(app, backend); });
  OnFreshForm([](Application& app, KeysForm&, Win32Backend& backend) { BoxesInFrontTakingKeys(app, backend); });
  OnFreshForm(KeyboardTakenBackOnlyFromTheMessenger);
  return check::Summary();
}
