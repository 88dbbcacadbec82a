// Custom animation files and the program folder through the Windows file
// system (run under Wine in CI):
// - names with characters of the 8-bit code page (é, ü, ß, €) become file
//   names as the user typed them and come back from the file list the same;
// - the program runs from a folder whose name the code page cannot hold
//   (Cyrillic), and from one whose name it would only hold by best fit
//   (fullwidth letters, beside a folder of the plain letters): this program
//   copies itself there and runs the copy, which lists, loads, saves and
//   writes the Exit shortcut in its own folder;
// - listed names that 8-bit text cannot hold exactly are left out, and a
//   listed name that Save would refuse is not read;
// - a save removes what a killed save left, and nothing else;
// - a path too long is told apart from other failures;
// - a name typed into the save box is read as UTF-16: one the code page
//   cannot hold exactly (fullwidth letters, whose best fit is plain ones) is
//   refused, and nothing is saved under a look-alike;
// - whole files read through the system's calls: every byte as written,
//   nothing from a folder, a device or a file over the size asked for, and
//   the paths they are named by joined and split as Windows spells them.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "toolkit/timer.h"
#include "window_probes.h"
#include "platform/file_io.h"
#include "toolkit/application.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/win32/win32_backend.h"
#include "ui/custom_animation_store.h"
#include "ui/dialogs/editor_form.h"
#include "ui/dialogs/save_animation.h"
#include "ui/main/animation_selection.h"
#include "ui/main/exit_shortcut.h"
#include "ui/main/frames_list.h"
#include "ui/main/main_form.h"

namespace {

namespace fs = std::filesystem;
using check::Check;

constexpr char kChildFlag[] = "--in-program-folder";

bool WriteWide(const fs::path& file, std::string_view bytes) {
  const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(handle);
  return ok && written == bytes.size();
}

// The names in a folder, as the system spells them.
std::vector<std::wstring> Names(const fs::path& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

// Removes a folder with everything in it, through the W calls, which take
// the long paths that the C library's calls here do not.
void RemoveTree(const fs::path& folder) {
  for (const std::wstring& name : Names(folder)) {
    const fs::path entry = folder / name;
    if (::GetFileAttributesW(entry.c_str()) & FILE_ATTRIBUTE_DIRECTORY)
      RemoveTree(entry);
    else
      ::DeleteFileW(entry.c_str());
  }
  ::RemoveDirectoryW(folder.c_str());
}

bool Has(const std::vector<std::wstring>& names, const std::wstring& name) {
  for (const std::wstring& n : names)
    if (n == name) return true;
  return false;
}

std::vector<std::string> CustomEntries(const ui::MainForm& mainForm) {
  const std::vector<std::string> items = mainForm.animationList.Items();
  return {items.begin() + 10, items.end()};
}

// Selects the entry with that text; false when there is none.
bool SelectEntry(ui::MainForm& mainForm, const std::string& text) {
  for (int i = 0; i < mainForm.animationList.ListCount(); ++i) {
    if (mainForm.animationList.List(i) != text) continue;
    mainForm.animationList.SetListIndex(i);
    return true;
  }
  return false;
}

// Accented names in an ASCII folder: saved, listed and loaded as typed.
void AccentedNames(const fs::path& folder) {
  toolkit::HeadlessBackend backend;
  backend.SetProgramFolder(folder);
  toolkit::Application app(backend);
  ui::MainForm mainForm(app);

  const std::string name = "Caf\xE9 M\xFC\xDF" "e \x80";  // "Café Müße €" in Windows-1252
  Check(platform::WriteFileReplacing(ui::CustomAnimationPath(app, name), "ab\r\nAB\r\n") ==
            platform::WriteResult::Written,
        "saved under an accented name");

  WIN32_FIND_DATAA found{};
  const std::string ansiFolder = *platform::AnsiFromPath(folder);
  const HANDLE search = ::FindFirstFileA((ansiFolder + "\\*.faf").c_str(), &found);
  Check(search != INVALID_HANDLE_VALUE && std::string(found.cFileName) == name + ".faf",
        "the ANSI file name is the name as typed");
  if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
  Check(Has(Names(folder), L"Caf\u00E9 M\u00FC\u00DFe \u20AC.faf"), "the file's UTF-16 name is the name as typed");

  mainForm.customFiles.SetPath(folder);
  ui::FillAnimationList(mainForm);
  Check(mainForm.animationList.ListCount() == 11 && mainForm.animationList.List(10) == name, "listed under the same name");

  ui::WireAnimationList(mainForm);
  mainForm.animationList.SetListIndex(10);
  Check(mainForm.framesList.ListCount() == 2 && mainForm.framesList.List(1) == "AB", "its frames load back");
  Check(backend.MessageBoxes().empty(), "no message box");
  ::DeleteFileW(ui::CustomAnimationPath(app, name).c_str());
}

// A save removes the temporary files a killed save left, and nothing else:
// not a folder of that form, not another name, and not the temporary file
// another instance is writing at that moment.
void LeftoversOfAKilledSave(const fs::path& root) {
  const fs::path folder = root / L"leftovers";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  WriteWide(folder / L"~save-123.tmp", "part");
  WriteWide(folder / L"~save-1x.tmp", "keep");
  ::CreateDirectoryW((folder / L"~save-77.tmp").c_str(), nullptr);
  const HANDLE beingWritten = ::CreateFileW((folder / L"~save-999.tmp").c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(platform::WriteFileReplacing(folder / L"wave.faf", "ab\r\n") == platform::WriteResult::Written,
        "saved beside the leftovers");
  ::CloseHandle(beingWritten);
  const std::vector<std::wstring> names = Names(folder);
  Check(!Has(names, L"~save-123.tmp"), "the leftover is removed");
  Check(Has(names, L"~save-1x.tmp") && Has(names, L"~save-77.tmp") && Has(names, L"~save-999.tmp") &&
            names.size() == 4,
        "another name, a folder and a file being written are kept");
  for (const std::wstring& name : names) ::DeleteFileW((folder / name).c_str());
  ::RemoveDirectoryW((folder / L"~save-77.tmp").c_str());
  ::RemoveDirectoryW(folder.c_str());
}

// Wine, like Windows with long-path support, takes a full path over
// MAX_PATH; Windows without it answers one as a path not found, as Wine
// answers a folder that is missing.
void PathsTooLong(const fs::path& root) {
  fs::path longFolder = root / L"long";
  ::CreateDirectoryW(longFolder.c_str(), nullptr);
  for (int i = 0; i < 3; ++i) {
    longFolder /= std::wstring(90, L'd');
    ::CreateDirectoryW(longFolder.c_str(), nullptr);
  }
  Check(longFolder.native().size() > platform::kMaxPathLength, "the long folder's path is over 259 characters");

  struct Case {
    const char* what;
    fs::path folder;
    std::string_view saveText, shortcutText;  // empty: nothing said
  };
  const Case cases[] = {
      {"a long path the system takes", longFolder, {}, {}},
      {"a long path the system answers as not found", longFolder / L"missing", ui::kSavePathTooLongText,
       ui::kShortcutPathTooLongText},
      {"a short path not found", root / L"missing", ui::kSaveFailedText, ui::kShortcutFailedText},
  };
  for (const Case& c : cases) {
    toolkit::HeadlessBackend backend;
    backend.SetProgramFolder(c.folder);
    toolkit::Application app(backend);
    ui::MainForm mainForm(app);
    ui::EditorForm editorForm(app);
    editorForm.framesText.SetText("ab");
    backend.QueueInputBoxAnswer("wave");
    ui::SaveCustomAnimation(mainForm, editorForm);
    ui::WriteExitShortcut(app);
    std::vector<std::string> said;
    for (const auto& box : backend.MessageBoxes()) said.push_back(box.text);
    std::vector<std::string> expected;
    if (!c.saveText.empty()) expected.emplace_back(c.saveText);
    if (!c.shortcutText.empty()) expected.emplace_back(c.shortcutText);
    Check(said == expected, std::string(c.what) + ": Save and Exit's shortcut say what they should");
    if (c.saveText.empty())
      Check(platform::ReadFileBytes(c.folder / L"wave.faf") == std::optional<std::string>("ab\r\n") &&
                platform::ReadFileBytes(c.folder / L"vornel-site.url").has_value(),
            std::string(c.what) + ": both files are written");
  }

  RemoveTree(root / L"long");
}

// The copy's part, in the folder it runs from, as the program would.
void InProgramFolder() {
  const fs::path folder(toolkit::win32::RunningProgramFolder().native());
  Check(::GetFileAttributesW((folder / L"zigzag.faf").c_str()) != INVALID_FILE_ATTRIBUTES,
        "the program folder read is the folder the program runs from");

  toolkit::HeadlessBackend backend;
  backend.SetProgramFolder(folder);
  toolkit::Application app(backend);
  ui::MainForm mainForm(app);
  ui::EditorForm editorForm(app);

  mainForm.customFiles.SetPath(folder);
  ui::FillAnimationList(mainForm);
  // Left out: "Привет", "..＼secret" and "ｃｏｎ", whose best fits would be
  // "??????", "..\secret" and the device "con".
  Check(CustomEntries(mainForm) == std::vector<std::string>{"wave.", "zigzag"},
        "listed: the names 8-bit text holds exactly, and only those");

  ui::WireAnimationList(mainForm);
  Check(SelectEntry(mainForm, "zigzag") && mainForm.framesList.Items() == std::vector<std::string>{"Ab Cd", "aB cD"},
        "a listed animation loads");
  Check(backend.MessageBoxes().empty(), "no message box while loading it");

  backend.ClearMessageBoxes();
  // A name may end in a dot: "wave." is the file "wave..faf", read as any.
  Check(SelectEntry(mainForm, "wave.") && mainForm.framesList.Items() == std::vector<std::string>{"abcd"} &&
            backend.MessageBoxes().empty(),
        "a listed name ending in a dot is read from its file");
  backend.ClearMessageBoxes();
  ui::LoadCustomAnimation(mainForm, "..\\secret");
  Check(mainForm.framesList.ListCount() == 0 && backend.MessageBoxes().size() == 1 &&
            backend.MessageBoxes()[0].text == ui::UnreadableText("..\\secret"),
        "the file one folder up is not read");
  backend.ClearMessageBoxes();

  editorForm.framesText.SetText("ab\r\nAB");
  backend.QueueInputBoxAnswer("wave2");
  ui::SaveCustomAnimation(mainForm, editorForm);
  Check(backend.MessageBoxes().empty(), "Save says nothing");
  Check(platform::ReadFileBytes(folder / L"wave2.faf") == std::optional<std::string>("ab\r\nAB\r\n"),
        "Save writes the file into the program folder");

  ui::WriteExitShortcut(app);
  Check(backend.MessageBoxes().empty(), "Exit's shortcut says nothing");
  Check(platform::ReadFileBytes(folder / L"vornel-site.url") == std::optional<std::string>(ui::ExitShortcutContent()),
        "Exit writes the shortcut into the program folder");
}

// The save box on the Win32 backend, given text as the user types or pastes
// it, as UTF-16 (WM_SETTEXT to a Unicode field): a name the code page cannot
// hold exactly gets the message that says so and saves nothing; one it can
// hold is saved as typed, and read back from its file. In code page 932
// (run with --typed-names 932 under LANG=ja_JP.UTF-8) names whose second
// byte is that of \ or | are saved too.
struct TypedCase {
  const char* what;
  const wchar_t* typed;
  bool saved;
  const char* file;  // what would be written (for a refused name, its best fit)
};

void TypedNamesOutsideTheCodePage(unsigned codePage) {
  using Case = TypedCase;
  if (!check::InCodePage(codePage)) return;
  if (!Check(codePage == 932 || codePage == 1252, "typed names known for code page " + std::to_string(codePage)))
    return;
  const std::vector<Case> cases =
      codePage == 932
          ? std::vector<Case>{
                {"so, second byte 0x5C", L"\u30BD", true, "\x83\x5C.faf"},
                {"hyou and ji, second bytes 0x5C", L"\u8868\u793A", true, "\x95\x5C\x8E\xA6.faf"},
                {"po, second byte 0x7C", L"wave\u30DD", true, "wave\x83\x7C.faf"},
                {"c with acute, outside code page 932", L"w\u0107ve", false, "wcve.faf"},
            }
          : std::vector<Case>{
                {"fullwidth letters", L"\uFF41\uFF42\uFF43", false, "abc.faf"},
                {"c with acute, outside Windows-1252", L"w\u0107ve", false, "wcve.faf"},
                {"e with acute, inside Windows-1252", L"\u00E9t\u00E9", true, "\xE9t\xE9.faf"},
            };
  toolkit::win32::Win32Backend backend;
  toolkit::Application app(backend);
  const fs::path folder(app.ProgramFolder().native());
  ui::MainForm mainForm(app);
  ui::EditorForm editorForm(app);
  editorForm.framesText.SetText("ab");
  for (const Case& c : cases) {
    bool typed = false, fieldUnicode = false;
    std::string said;
    // Ticks inside the boxes' own loops: types into the save box, then reads
    // and closes the message box that follows, if any.
    toolkit::Timer user(app, "user", 20, true);
    user.onTimer = [&] {
      HWND box = check::FindBox(ui::kSaveTitle.data());
      if (!box) return;
      HWND field = ::FindWindowExA(box, nullptr, "Edit", nullptr);
      if (field && !typed) {
        typed = true;
        fieldUnicode = ::IsWindowUnicode(field) != FALSE;
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.typed));
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      } else if (!field) {
        // A message box's text is its static control 0xFFFF.
        char text[512] = {};
        ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        said = text;
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      }
    };
    // Wine run with a LANG whose locale the host lacks has the code page
    // but cannot hold such a name on the host's disk: the save would fail
    // only at the disk, and the row would prove nothing.
    if (c.saved) {
      const fs::path wideFile = folder / (std::wstring(c.typed) + L".faf");
      const bool diskHoldsIt = WriteWide(wideFile, "");
      ::DeleteFileW(wideFile.c_str());
      if (!Check(diskHoldsIt, std::string(c.what) + ": the disk holds the name (it needs the host's locale of "
                                                    "LANG: bash scripts/ensure-locale.sh)"))
        continue;
    }
    ui::SaveCustomAnimation(mainForm, editorForm);
    user.SetEnabled(false);
    const fs::path file = folder / platform::PathFromAnsi(c.file).native();
    const bool written = ::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES;
    Check(typed && fieldUnicode, std::string(c.what) + ": the save box's field is a Unicode window and was typed in");
    if (c.saved) {
      const std::string name = std::string(c.file).substr(0, std::string(c.file).size() - 4);
      Check(said.empty() && written && mainForm.animationList.ListCount() > 0 &&
                mainForm.animationList.List(mainForm.animationList.ListCount() - 1) == name,
            std::string(c.what) + ": saved under the name typed (said \"" + said + "\")");
      const ui::CustomAnimationRead read = ui::ReadCustomAnimation(app, name);
      Check(read.fault == ui::ReadFault::None && read.frames == std::vector<std::string>{"ab"},
            std::string(c.what) + ": read back from its file");
    } else {
      Check(said.starts_with("The name holds characters that cannot be used in a file name on this system") &&
                !written,
            std::string(c.what) + " (code page " + std::to_string(::GetACP()) +
                "): refused with the message that says why, nothing saved (said \"" + said + "\")");
    }
    ::DeleteFileW(file.c_str());
  }
}

// Runs a copy of this program from `folder`; its lines go to our output.
bool RunCopyIn(const fs::path& folder) {
  wchar_t self[MAX_PATH * 4] = {};
  ::GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
  const fs::path copy = folder / L"names-check.exe";
  if (!::CopyFileW(self, copy.c_str(), FALSE)) return Check(false, "the copy is made");
  std::wstring commandLine = L"\"" + copy.native() + L"\" --in-program-folder";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::fflush(stdout);
  if (!::CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                        &startup, &process))
    return Check(false, "the copy starts");
  const bool ended = ::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  DWORD code = 1;
  ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  ::DeleteFileW(copy.c_str());
  return Check(ended && code == 0, "the copy's checks pass");
}

void ProgramFolderOutsideTheCodePage(const fs::path& root, const std::wstring& folderName, const char* what) {
  std::printf("-- program folder: %s\n", what);
  const fs::path folder = root / folderName;
  ::CreateDirectoryW(folder.c_str(), nullptr);
  WriteWide(folder / L"zigzag.faf", "Ab Cd\r\naB cD\r\n");
  WriteWide(folder / L"wave..faf", "abcd\r\n");
  WriteWide(folder / L"\u041F\u0440\u0438\u0432\u0435\u0442.faf", "abcd\r\n");  // Привет
  WriteWide(folder / L"..\uFF3Csecret.faf", "abcd\r\n");                        // fullwidth backslash
  WriteWide(folder / L"\uFF43\uFF4F\uFF4E.faf", "abcd\r\n");                    // fullwidth "con"
  RunCopyIn(folder);
  const std::vector<std::wstring> names = Names(folder);
  Check(Has(names, L"wave2.faf") && Has(names, L"vornel-site.url"), "the saved files are in that folder");
  bool temporary = false;
  for (const std::wstring& name : names) temporary = temporary || name.rfind(L"~save-", 0) == 0;
  Check(!temporary, "no temporary file is left");
  for (const std::wstring& name : names) ::DeleteFileW((folder / name).c_str());
  ::RemoveDirectoryW(folder.c_str());
}

void WholeFileReads(const fs::path& root) {
  const fs::path folder = root / L"reads";
  ::CreateDirectoryW(folder.c_str(), nullptr);
  std::string every;
  for (int i = 0; i < 256; ++i) every += static_cast<char>(i);
  for (int i = 0; i < 40; ++i) every += every.substr(0, 256);  // past one read's buffer
  WriteWide(folder / L"every.faf", every);
  WriteWide(folder / L"empty.faf", "");
  ::CreateDirectoryW((folder / L"dir.faf").c_str(), nullptr);
  const struct {
    const char* what;
    platform::Path file;
    std::uintmax_t maxBytes;
    std::optional<std::string> bytes;
  } cases[] = {
      {"every byte value, as written", folder / L"every.faf", UINTMAX_MAX, every},
      {"a file exactly the size allowed", folder / L"every.faf", every.size(), every},
      {"a file one byte over", folder / L"every.faf", every.size() - 1, std::nullopt},
      {"an empty file", folder / L"empty.faf", UINTMAX_MAX, std::string()},
      {"a folder", folder / L"dir.faf", UINTMAX_MAX, std::nullopt},
      {"a missing file", folder / L"missing.faf", UINTMAX_MAX, std::nullopt},
      {"a device", platform::Path(L"\\\\.\\NUL"), UINTMAX_MAX, std::nullopt},
  };
  for (const auto& c : cases)
    Check(platform::ReadFileBytes(c.file, c.maxBytes) == c.bytes, std::string("read: ") + c.what);
  ::DeleteFileW((folder / L"every.faf").c_str());
  ::DeleteFileW((folder / L"empty.faf").c_str());
  ::RemoveDirectoryW((folder / L"dir.faf").c_str());
  Check(::RemoveDirectoryW(folder.c_str()) != 0, "the files read are removed");

  const struct {
    const char* what;
    platform::Path path, joined, parent;
  } paths[] = {
      {"a drive's root", platform::Path(L"C:\\") / L"a.faf", L"C:\\a.faf", L"C:\\"},
      {"a folder", platform::Path(L"C:\\dir") / L"a.faf", L"C:\\dir\\a.faf", L"C:\\dir"},
      {"a folder ending in a slash", platform::Path(L"C:/dir/") / L"a.faf", L"C:/dir/a.faf", L"C:/dir"},
      {"a share", platform::Path(L"\\\\host\\share") / L"a.faf", L"\\\\host\\share\\a.faf", L"\\\\host\\share"},
      {"no folder", platform::Path() / L"a.faf", L"a.faf", platform::Path()},
  };
  for (const auto& c : paths)
    Check(c.path == c.joined && c.path.Parent() == c.parent, std::string("path: ") + c.what);
}

}  // namespace

int main(int argc, char** argv) {
  // --typed-names N: only the typed names, in code page N.
  if (argc == 3 && std::string(argv[1]) == "--typed-names") {
    TypedNamesOutsideTheCodePage(static_cast<unsigned>(std::stoul(argv[2])));
    return check::Summary();
  }
  if (argc > 1 && std::string(argv[1]) == kChildFlag) {
    try {
      InProgramFolder();
    } catch (const std::exception& error) {
      Check(false, std::string("no exception: ") + error.what());
    }
    return check::Summary();
  }

  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  // Wine reuses process ids: a folder an interrupted run left goes first.
  const fs::path root = fs::path(temp) / (L"animator-names-" + std::to_wstring(::GetCurrentProcessId()));
  RemoveTree(root);
  ::CreateDirectoryW(root.c_str(), nullptr);
  try {
    AccentedNames(root);
    LeftoversOfAKilledSave(root);
    PathsTooLong(root);
    WholeFileReads(root);

    // One folder up from the program folder: what "..\secret" would read.
    WriteWide(root / L"secret.faf", "secret\r\n");
    ProgramFolderOutsideTheCodePage(root, L"\u0410\u043D\u0438\u043C\u0430\u0446\u0438\u0438", "Cyrillic");
    // Its best fit, "foo", is a folder too: nothing may land there.
    ::CreateDirectoryW((root / L"foo").c_str(), nullptr);
    ProgramFolderOutsideTheCodePage(root, L"\uFF46\uFF4F\uFF4F", "fullwidth letters beside their plain twin");
    Check(Names(root / L"foo").empty(), "nothing is written into the plain twin");
    ::RemoveDirectoryW((root / L"foo").c_str());
    // The names above are written in it too.
    TypedNamesOutsideTheCodePage(1252);
  } catch (const std::exception& exception) {
    Check(false, std::string("no exception: ") + exception.what());
  }
  ::DeleteFileW((root / L"secret.faf").c_str());
  Check(::RemoveDirectoryW(root.c_str()) != 0, "everything made is removed");
  return check::Summary();
}
