// The Win32 toolkit backend against the real user32 (run under Wine in CI):
// a small form of each kind of control, shown natively; the model's changes
// read back from the native controls, the user's input sent as the controls
// would send it and seen by the model; the model's timers inside a message
// box and the input box; the end of the program from inside a click and from
// inside a box.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/hscroll_bar.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"
#include "toolkit/timer.h"
#include "toolkit/win32/win32_backend.h"
#include "check.h"
#include "window_probes.h"

namespace {

using check::Check;
using check::CountPixels;
using check::FindBox;
using check::Hwnd;
using check::TextOf;

using toolkit::Application;
using toolkit::win32::Win32Backend;



constexpr toolkit::Rgb kWhite = 0xFFFFFF;
constexpr toolkit::Rgb kRed = 0xFF0000;
constexpr int kFormLeft = 120, kFormTop = 90;

// One control of each kind. The cover picture is made after the list and
// lies over its left edge.
class CheckForm : public toolkit::Form {
 public:
  explicit CheckForm(Application& app) : Form(app, "checkForm") {
    Register({&back, &caption, &text, &list, &bar, &first, &second, &cover, &button, &quiet});
    SetBounds({kFormLeft, kFormTop, 300, 200});
    Place(back, 0, 0, 300, 200);
    Place(caption, 10, 10, 120, 13);
    Place(text, 10, 30, 150, 19);
    Place(list, 10, 60, 150, 21);
    Place(bar, 10, 90, 97, 9);
    Place(first, 10, 110, 120, 17);
    Place(second, 10, 130, 120, 17);
    Place(cover, 5, 60, 7, 21);
    Place(button, 200, 160, 40, 13);
    Place(quiet, 250, 160, 40, 13);
    button.Centre();
  }

  toolkit::PictureBox back{"back"};
  toolkit::Label caption{"caption", "Caption", kWhite};
  toolkit::TextBox text{"text"};
  toolkit::ComboBox list{"list"};
  toolkit::HScrollBar bar{"bar", 1, 10, 1};
  toolkit::OptionGroup options;
  toolkit::OptionButton first{"first", "First", options, true};
  toolkit::OptionButton second{"second", "Second", options};
  toolkit::PictureBox cover{"cover"};
  toolkit::Label button{"button", "Press", kWhite, "Presses the button."};
  toolkit::Label quiet{"quiet", "Quiet", kWhite, "Never pressed."};
};

std::string ListEntry(HWND list, int index) {
  char buffer[256] = {};
  SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

// What the child sends its parent when the user acts on it.
void Notify(HWND child, WORD code) {
  SendMessageA(GetParent(child), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(child), code), reinterpret_cast<LPARAM>(child));
}

void Scroll(HWND bar, WORD code) {
  SendMessageA(GetParent(bar), WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar));
}

// A press of the left button at a point of the form, as the mouse would
// deliver it, then the program's pump.
void PostPress(HWND form, int x, int y) {
  PostMessageA(form, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(form, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, TOOLTIPS_CLASSA) == 0) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

void Pump(Application& app, int ms) { app.RunFor(ms); }

// Lists and texts reach their native controls in batches, at the latest
// when the program goes idle, as it does here.
void Idle(Application& app) { app.WaitForEvents(0); }

void ModelToNative(Application& app, CheckForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  Check(window != nullptr && IsWindowVisible(window), "shown form has a visible native window");
  RECT place;
  GetWindowRect(window, &place);
  Check(place.left == kFormLeft && place.top == kFormTop && place.right - place.left == 300 &&
            place.bottom - place.top == 200,
        "window at the form's designed place and size");
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  Check((style & WS_POPUP) && !(style & WS_CAPTION) && !(style & WS_THICKFRAME) &&
            (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW),
        "borderless pop-up without a taskbar button");

  form.SetCaption("Backend Check");
  Check(TextOf(window) == "Backend Check", "caption becomes the window text");

  HWND edit = Hwnd(backend.NativeHandleOf(form.text));
  HWND list = Hwnd(backend.NativeHandleOf(form.list));
  HWND bar = Hwnd(backend.NativeHandleOf(form.bar));
  HWND first = Hwnd(backend.NativeHandleOf(form.first));
  HWND second = Hwnd(backend.NativeHandleOf(form.second));
  Check(edit && list && bar && first && second && GetParent(edit) == window, "a child control for each kind");
  Check(backend.NativeHandleOf(form.caption) == 0 && backend.NativeHandleOf(form.back) == 0,
        "labels and pictures are painted by the form");

  int changes = 0;
  form.text.onChange = [&] { ++changes; };
  form.text.SetText("hello");
  Idle(app);
  Check(TextOf(edit) == "hello" && changes == 1, "text written to the edit; one Change, no echo");
  form.text.SetLocked(true);
  Check((GetWindowLongPtrA(edit, GWL_STYLE) & ES_READONLY) != 0, "locked box is read-only");
  form.text.SetLocked(false);
  form.text.SetEnabled(false);
  Check(!IsWindowEnabled(edit), "disabled box");
  form.text.SetEnabled(true);

  form.list.AddItem("alpha");
  form.list.AddItem("beta");
  form.list.AddItem("gamma");
  form.list.SetListIndex(2);
  Idle(app);
  Check(SendMessageA(list, CB_GETCOUNT, 0, 0) == 3 && ListEntry(list, 1) == "beta", "entries added");
  Check(SendMessageA(list, CB_GETCURSEL, 0, 0) == 2, "selection shown");
  form.list.SetList(1, "BETA");
  Idle(app);
  Check(ListEntry(list, 1) == "BETA" && SendMessageA(list, CB_GETCOUNT, 0, 0) == 3, "entry replaced");
  form.list.Clear();
  Idle(app);
  Check(SendMessageA(list, CB_GETCOUNT, 0, 0) == 0 && SendMessageA(list, CB_GETCURSEL, 0, 0) == CB_ERR,
        "list emptied, nothing selected");
  for (const char* item : {"one", "two", "three"}) form.list.AddItem(item);
  form.list.SetListIndex(0);
  Idle(app);
  RECT field;
  GetWindowRect(list, &field);
  Check(field.bottom - field.top == 21, "list field as high as designed (is " +
                                            std::to_string(field.bottom - field.top) + ")");

  form.bar.SetValue(5);
  Check(GetScrollPos(bar, SB_CTL) == 5, "scroll bar value shown");
  form.second.Select();
  Check(SendMessageA(second, BM_GETCHECK, 0, 0) == BST_CHECKED && SendMessageA(first, BM_GETCHECK, 0, 0) == 0,
        "option marks follow the model's group");

  // The cover picture, made after the list, lies in front of its left edge.
  const int coveredBlack = CountPixels(window, RECT{10, 60, 12, 81}, RGB(0, 0, 0));
  const int openBlack = CountPixels(window, RECT{12, 60, 14, 81}, RGB(0, 0, 0));
  Check(coveredBlack == 2 * 21 && openBlack < 2 * 21,
        "a later picture covers the list's edge (black pixels " + std::to_string(coveredBlack) + " covered, " +
            std::to_string(openBlack) + " beside)");
  HWND atEdge = ChildWindowFromPointEx(window, POINT{11, 70}, CWP_SKIPINVISIBLE);
  int coverPresses = 0;
  form.cover.onMouseDown = [&] { ++coverPresses; };
  if (atEdge && atEdge != window) PostPress(atEdge, 0, 5);
  Pump(app, 100);
  Check(atEdge != list && coverPresses == 1, "and takes the mouse there");

  // Labels: colour and underline reach the painting.
  const RECT label = {10, 10, 130, 23};
  Check(CountPixels(window, label, RGB(255, 255, 255)) > 20, "label caption painted white");
  form.caption.SetForeColor(kRed);
  const int plain = CountPixels(window, label, RGB(255, 0, 0));
  Check(plain > 20, "fore colour repainted");
  form.caption.SetUnderline(true);
  const int underlined = CountPixels(window, label, RGB(255, 0, 0));
  Check(underlined > plain + 20, "underline painted (" + std::to_string(plain) + " -> " + std::to_string(underlined) + ")");
  form.caption.SetVisible(false);
  Check(CountPixels(window, label, RGB(255, 0, 0)) == 0, "hidden label leaves no trace");
  form.caption.SetVisible(true);
  form.caption.SetCaption("Longer caption than before");
  Check(CountPixels(window, RECT{130, 10, 200, 23}, RGB(255, 0, 0)) > 0, "a longer caption is not cut off");

  // One tooltip tool per label with a tip.
  HWND tips = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&tips));
  Check(tips && SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0) == 2, "a tip for each label that has one");
  form.quiet.SetToolTipText("");
  Check(tips && SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0) == 1, "an empty tip removes the tool");
  Pump(app, 50);
}

void NativeToModel(Application& app, CheckForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  HWND edit = Hwnd(backend.NativeHandleOf(form.text));
  HWND list = Hwnd(backend.NativeHandleOf(form.list));
  HWND bar = Hwnd(backend.NativeHandleOf(form.bar));
  HWND first = Hwnd(backend.NativeHandleOf(form.first));
  // What the user acts on: a list of three, the bar at 5, the second option.
  for (const char* item : {"one", "two", "three"}) form.list.AddItem(item);
  form.list.SetListIndex(0);
  form.bar.SetValue(5);
  form.second.Select();
  Idle(app);

  int changes = 0;
  form.text.onChange = [&] { ++changes; };
  SetWindowTextA(edit, "typed");  // EN_CHANGE, as after a key
  Check(form.text.Text() == "typed" && changes == 1, "typing reaches the model once");
  form.text.SetLocked(true);
  SetWindowTextA(edit, "refused");
  Check(form.text.Text() == "typed" && TextOf(edit) == "typed", "a locked box refuses and shows its text again");
  form.text.SetLocked(false);

  int picks = 0;
  form.list.onClick = [&] { ++picks; };
  SendMessageA(list, CB_SETCURSEL, 2, 0);
  Notify(list, CBN_SELCHANGE);
  Check(form.list.ListIndex() == 2 && picks == 1, "the user's pick selects in the model");

  int barChanges = 0;
  form.bar.onChange = [&] { ++barChanges; };
  Scroll(bar, SB_LINERIGHT);
  Scroll(bar, SB_ENDSCROLL);
  Check(form.bar.Value() == 6 && barChanges == 1 && GetScrollPos(bar, SB_CTL) == 6, "arrow steps the value");
  Scroll(bar, SB_PAGELEFT);
  Scroll(bar, SB_ENDSCROLL);
  Check(form.bar.Value() == 5 && barChanges == 2, "page step");
  Scroll(bar, SB_RIGHT);
  Scroll(bar, SB_ENDSCROLL);
  Check(form.bar.Value() == 10, "end key");

  int optionClicks = 0;
  form.first.onClick = [&] { ++optionClicks; };
  Notify(first, BN_CLICKED);
  Check(form.first.Value() && !form.second.Value() && optionClicks == 1, "option click selects in the model");
  Check(SendMessageA(first, BM_GETCHECK, 0, 0) == BST_CHECKED, "and its mark shows");

  // Label button: down, up, click, in that order; a release elsewhere is
  // no click; a disabled label raises nothing.
  std::string events;
  form.button.onMouseDown = [&] { events += "down "; };
  form.button.onMouseUp = [&] { events += "up "; };
  form.button.onClick = [&] { events += "click "; };
  PostPress(window, 220, 166);
  Pump(app, 100);
  Check(events == "down up click ", "press on a label: " + events);
  events.clear();
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(220, 166));
  PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(100, 190));
  Pump(app, 100);
  Check(events == "down up ", "released elsewhere: " + events);
  events.clear();
  form.button.SetEnabled(false);
  PostPress(window, 220, 166);
  Pump(app, 100);
  Check(events.empty(), "disabled label raises nothing");
  form.button.SetEnabled(true);

  int moves = 0, backMoves = 0;
  form.button.onMouseMove = [&] { ++moves; };
  form.back.onMouseMove = [&] { ++backMoves; };
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(220, 166));
  PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(250, 20));
  Pump(app, 100);
  Check(moves == 1 && backMoves >= 1, "mouse moves go to what is under the pointer");

  // Tab goes from the text box to the next control, as in a dialog.
  SetForegroundWindow(window);
  SetFocus(edit);
  PostMessageA(edit, WM_KEYDOWN, VK_TAB, 0);
  Pump(app, 100);
  Check(GetFocus() == list, "Tab moves to the next control");
  form.button.onMouseMove = nullptr;
  form.back.onMouseMove = nullptr;
}

// A handler's loop that writes the text and adds to the list at every pass,
// pumping after each: the controls follow it now and then while it runs
// (not at every pass, which would cost each pass the whole text again), and
// show where it ended once the program is idle. Input that reaches a
// control meanwhile acts on what the model holds.
void BatchedWrites(Application& app, CheckForm& form, Win32Backend& backend) {
  HWND edit = Hwnd(backend.NativeHandleOf(form.text));
  HWND list = Hwnd(backend.NativeHandleOf(form.list));
  form.list.Clear();
  std::set<std::string> seen;
  int passes = 0;
  const std::int64_t start = app.Now();
  while (app.Now() - start < 300) {
    form.text.SetText("pass " + std::to_string(passes));
    if (passes % 10 == 0) form.list.AddItem("entry " + std::to_string(passes));
    app.DoEvents();
    seen.insert(TextOf(edit));
    ++passes;
  }
  const auto shown = static_cast<int>(seen.size());
  Check(shown >= 2 && shown * 10 < passes, "while a loop pumps, the edit follows now and then (" +
                                               std::to_string(shown) + " texts over " + std::to_string(passes) +
                                               " passes)");
  Idle(app);
  Check(TextOf(edit) == "pass " + std::to_string(passes - 1) &&
            SendMessageA(list, CB_GETCOUNT, 0, 0) == form.list.ListCount() &&
            ListEntry(list, form.list.ListCount() - 1) == form.list.Items().back(),
        "idle, the controls show where the loop ended");

  form.text.SetText("model text");  // the edit lags behind until the next batch
  PostMessageA(edit, WM_CHAR, 'x', 0);
  app.DoEvents();
  std::string typed = form.text.Text();
  const std::size_t x = typed.find('x');
  if (x != std::string::npos) typed.erase(x, 1);
  Check(typed == "model text", "a key typed into a lagging edit goes into the model's text (" + form.text.Text() + ")");
  form.list.Clear();
  for (const char* item : {"one", "two", "three"}) form.list.AddItem(item);
  form.list.SetListIndex(0);
  Idle(app);
}

// A timer of 20 ms ticks while a message box is open; after five ticks it
// closes the box by posting its OK.
void TimersInsideBoxes(Application& app, CheckForm& form, Win32Backend& backend) {
  toolkit::Timer ticker(app, "ticker", 20, true);
  int ticks = 0;
  bool ownerDisabled = false;
  ticker.onTimer = [&] {
    ++ticks;
    if (HWND box = FindBox("Check Box"); box && ticks >= 5) {
      ownerDisabled = !IsWindowEnabled(Hwnd(backend.NativeHandleOf(form)));
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
  };
  const std::int64_t start = app.Now();
  app.MsgBox("Timers keep running.", toolkit::MsgBoxIcon::Information, "Check Box");
  Check(ticks >= 5, "timers tick while the box is open (" + std::to_string(ticks) + " ticks in " +
                        std::to_string(app.Now() - start) + " ms)");
  Check(ownerDisabled, "the main window is the box's owner, disabled meanwhile");
  Check(IsWindowEnabled(Hwnd(backend.NativeHandleOf(form))) && !FindBox("Check Box"), "box gone, owner enabled again");

  // The input box: typed keys after the default, then Enter; then Esc.
  bool answered = false;
  const auto answer = [&](std::vector<WPARAM> keys) {
    answered = false;
    ticker.onTimer = [&answered, keys] {
      if (answered) return;
      HWND box = FindBox("Check Input");
      HWND field = box ? FindWindowExA(box, nullptr, "Edit", nullptr) : nullptr;
      if (!field) return;
      answered = true;
      for (WPARAM key : keys) {
        if (key == VK_RETURN || key == VK_ESCAPE || key == VK_END) {
          PostMessageA(field, WM_KEYDOWN, key, 0);
        } else {
          PostMessageA(field, WM_CHAR, key, 0);
        }
      }
    };
  };
  answer({VK_END, 'x', 'y', VK_RETURN});
  Check(app.InputBox("Type:", "Check Input", "ab").text == "abxy", "input box: default text, typing, Enter is OK");
  answer({'z', VK_ESCAPE});
  Check(app.InputBox("Type:", "Check Input", "ab").text.empty(), "input box: Esc is Cancel, an empty answer");
  ticker.SetEnabled(false);
}

// A borderless window moves as a press on a title bar would move it: the
// capture let go, then the system's move command 0xF012 as the 16-bit value
// it once was, widened with its sign. The command is caught before the
// system's move loop, which would wait for the mouse.
WNDPROC formProcedure = nullptr;
WPARAM sysCommand = 0;
HWND captureAtMove = nullptr;

LRESULT CALLBACK CatchSysCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCOMMAND) {
    sysCommand = wParam;
    captureAtMove = GetCapture();
    return 0;
  }
  return CallWindowProcA(formProcedure, window, message, wParam, lParam);
}

void MoveByPointer(CheckForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  SetCapture(window);
  formProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CatchSysCommand)));
  form.BeginMove();
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formProcedure));
#if defined(_WIN64)
  const WPARAM moveCommand = 0xFFFFFFFFFFFFF012;
#else
  const WPARAM moveCommand = 0xFFFFF012;
#endif
  Check(sysCommand == moveCommand, "a move is WM_SYSCOMMAND 0xF012 widened with its sign");
  Check(captureAtMove == nullptr, "the capture is let go before the move");
}

// A move that neither the program nor the user made, after the window shows
// and before the user first presses the mouse on it, is put back: under Wine
// a window manager that frames the window as it shows can leave Wine with a
// place the window is not at, and every click would land beside it. After a
// press (a drag starts so) a move stays.
void PlaceHeldUntilPressed(Application& app, CheckForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  const auto at = [window](int left, int top) {
    RECT place;
    return GetWindowRect(window, &place) && place.left == left && place.top == top;
  };
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(app, 200);
  Check(at(kFormLeft, kFormTop), "a move made by nobody before the first press is put back");
  PostPress(window, 200, 190);
  Pump(app, 50);
  SetWindowPos(window, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump(app, 200);
  Check(at(10, 20), "after a press, a move stays");
}

void UnloadAndClose(Application& app, CheckForm& form, Win32Backend& backend) {
  HWND window = Hwnd(backend.NativeHandleOf(form));
  int unloads = 0;
  form.onUnload = [&] { ++unloads; };
  PostMessageA(window, WM_CLOSE, 0, 0);
  Pump(app, 100);
  Check(unloads == 1 && !form.Loaded() && !IsWindow(window) && backend.NativeHandleOf(form) == 0,
        "closing the window unloads the form");
  form.text.SetText("after unload");  // the detached control no longer reaches a window
  form.Show();
  Check(IsWindow(Hwnd(backend.NativeHandleOf(form))) && backend.NativeHandleOf(form) != reinterpret_cast<std::uintptr_t>(window),
        "shown again: a new window");
  form.onUnload = nullptr;
  form.Unload();
}

// EndProgram from a click: the exception comes out of the pump, not out of
// user32, every window is gone, and nothing of the program runs afterwards.
void EndFromClick() {
  Win32Backend backend;
  Application app(backend);
  CheckForm form(app);
  form.Show();
  HWND window = Hwnd(backend.NativeHandleOf(form));
  int afterEnd = 0;
  form.button.onClick = [&] { app.End(); };
  form.quiet.onClick = [&] { ++afterEnd; };
  PostPress(window, 220, 166);
  PostPress(window, 260, 166);
  bool ended = false;
  try {
    app.RunFor(2000);
  } catch (const toolkit::ProgramEnded&) {
    ended = true;
  }
  Check(ended, "End inside a click comes out of the main loop as ProgramEnded");
  Check(!IsWindow(window), "every window closed");
  backend.DispatchPendingInput();
  Check(afterEnd == 0, "no handler runs after the end");
}

// EndProgram from a timer while a message box is open: the box closes too.
void EndInsideBox() {
  Win32Backend backend;
  Application app(backend);
  CheckForm form(app);
  form.Show();
  HWND window = Hwnd(backend.NativeHandleOf(form));
  toolkit::Timer ender(app, "ender", 100, true);
  ender.onTimer = [&] {
    if (FindBox("Ending Box")) app.End();
  };
  bool ended = false;
  const std::int64_t start = app.Now();
  try {
    app.MsgBox("The program ends while this is open.", toolkit::MsgBoxIcon::Exclamation, "Ending Box");
  } catch (const toolkit::ProgramEnded&) {
    ended = true;
  }
  Check(ended && app.Now() - start < 3000, "End inside a box's loop comes out of MsgBox as ProgramEnded");
  Check(!IsWindow(window) && !FindWindowA("#32770", "Ending Box"), "the window and the box are gone");
}

// Each step on a fresh form in a backend of its own, torn down after it:
// what a failed step leaves on the form cannot make the next step fail.
template <typename Step>
void OnFreshForm(Step step) {
  Win32Backend backend;
  Application app(backend);
  CheckForm form(app);
  form.Show();
  Pump(app, 100);
  step(app, form, backend);
  if (form.Loaded()) form.Unload();
  Pump(app, 50);
}

}  // namespace

int main() {
  OnFreshForm(ModelToNative);
  OnFreshForm(NativeToModel);
  OnFreshForm(BatchedWrites);
  OnFreshForm(TimersInsideBoxes);
  OnFreshForm([](Application&, CheckForm& form, Win32Backend& backend) { MoveByPointer(form, backend); });
  OnFreshForm(UnloadAndClose);
  OnFreshForm(PlaceHeldUntilPressed);
  EndFromClick();
  EndInsideBox();
  return check::Summary();
}
