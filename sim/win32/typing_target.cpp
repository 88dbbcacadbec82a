// typing-target.exe TEXT_FILE EVENTS_FILE: another program a person types
// in while the animator plays, for the end-to-end cases. One window,
// "Typing target", filled by a multi-line text box; after every change its
// whole text is written to TEXT_FILE, so a test can see what arrived without
// reading the screen. EVENTS_FILE gets a line each time the window becomes
// the active one ("active") and each time it stops being it ("inactive
// <title of the window activated instead>"): under Wine the X input focus
// can stay on this window while the keys go to another program's.
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace {

constexpr char kClassName[] = "TypingTargetWindow";
constexpr char kTitle[] = "Typing target";
constexpr int kEditId = 1;
constexpr UINT_PTR kAskAgainTimer = 1;
// Lower right of a 1024 x 768 desktop, clear of the animator's main window,
// the messenger's buddy list and its boxes, which stand centred.
constexpr int kLeft = 560, kTop = 470, kWidth = 420, kHeight = 240;

HWND edit = nullptr;
std::string outputFile;
std::string eventsFile;

void WriteEvent(const std::string& line) {
  std::FILE* file = std::fopen(eventsFile.c_str(), "ab");
  if (!file) return;
  std::fputs((line + "\n").c_str(), file);
  std::fclose(file);
}

std::string TitleOf(HWND window) {
  if (!window) return "(none)";
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  return title[0] ? title : "(untitled)";
}

// Written beside and then moved over TEXT_FILE, so that a reader never
// sees half a text.
void WriteText() {
  const int length = GetWindowTextLengthA(edit);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(edit, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));
  const std::string part = outputFile + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  MoveFileExA(part.c_str(), outputFile.c_str(), MOVEFILE_REPLACE_EXISTING);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0, 0,
                             0, 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)),
                             GetModuleHandleA(nullptr), nullptr);
      return edit ? 0 : -1;
    case WM_SIZE:
      MoveWindow(edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // The window taking over; across processes it may not be given,
        // nor be the foreground yet: then it is asked again a moment later.
        const HWND other = lParam ? reinterpret_cast<HWND>(lParam) : GetForegroundWindow();
        if (other)
          WriteEvent("inactive " + TitleOf(other));
        else
          SetTimer(window, kAskAgainTimer, 50, nullptr);
      } else {
        KillTimer(window, kAskAgainTimer);
        WriteEvent("active");
      }
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_TIMER:
      if (wParam == kAskAgainTimer) {
        KillTimer(window, kAskAgainTimer);
        WriteEvent("inactive " + TitleOf(GetForegroundWindow()));
      }
      return 0;
    case WM_SETFOCUS:
      // The keys go to the text box whenever the window is the active one.
      SetFocus(edit);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kEditId && HIWORD(wParam) == EN_CHANGE) WriteText();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: typing-target TEXT_FILE EVENTS_FILE\n", stderr);
    return 2;
  }
  outputFile = argv[1];
  eventsFile = argv[2];
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExA(&windowClass)) return 1;
  const HWND window = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW, kLeft, kTop, kWidth, kHeight,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  // The empty text at once: the file's presence says the window is up.
  WriteText();
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
