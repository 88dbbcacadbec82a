// The custom animation editor's behaviour: one frame per line; case
// conversion, a mirror, Save, and OK, which makes the lines the frames list.
// The editor is created anew at each opening and destroyed when it closes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "toolkit/form_instance.h"
#include "ui/chrome/skin.h"
#include "ui/dialogs/editor_form.h"
#include "ui/main/main_form.h"
#include "ui/not_reentrant.h"

namespace ui {

// Kept as users know it, small letters and "dont" included: not a slip to
// correct.
inline constexpr std::string_view kEditorWarningText =
    "you can only edit the spaces and character cases and you must have a maximum of 16 characters! if you dont "
    "it might cause this program to error.";

class EditorWindow {
 public:
  explicit EditorWindow(MainForm& mainForm);
  EditorWindow(const EditorWindow&) = delete;
  EditorWindow& operator=(const EditorWindow&) = delete;

  // The main window's Custom Animation button: shows the editor, creating it
  // first; an open editor keeps its text.
  void Open() { instance_.Show(); }

  // The editor while it is open; nullptr when closed.
  EditorForm* Form() const { return instance_.Get(); }

  // Save is writing an animation; Exit waits for it.
  bool Saving() const { return saving_.Running(); }
  // Called when a save has ended, written or not.
  std::function<void()> onSaveFinished;

 private:
  std::unique_ptr<EditorForm> Create();
  // Runs `command` on `form` once the program is free to open a box, if
  // that editor is still open then.
  void WhenFree(const void* key, EditorForm& form, void (EditorWindow::*command)(EditorForm&));
  void Save(EditorForm& form);
  void FillFromFrames(EditorForm& form);
  static void AddReverse(EditorForm& form);
  void TakeLinesAsFrames(EditorForm& form);
  void MakeLinesTheFrames(EditorForm& form);

  MainForm& mainForm_;
  toolkit::FormInstance<EditorForm> instance_;
  NotReentrant saving_, reversing_, takingLines_;
};

}  // namespace ui
