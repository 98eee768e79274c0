// The one interface through which the dialog toolkit reaches the platform: modal runs, message boxes,
// file dialogs and messages posted from other threads. The scripted shell of the tests and the Qt shell
// implement it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace tanager::ui {

enum class MessageKind {
  Error,     // one OK button, error icon; answers ID_OK
  Question,  // yes and no buttons, question icon; answers ID_YES or ID_NO
  // Before unsaved changes are thrown away: buttons "保存", "不保存" and "取消" (also Escape), question
  // icon; answers ID_YES (save), ID_NO (go on without saving) or ID_CANCEL (stop).
  SaveChanges,
  Warning,  // one OK button, warning icon; answers ID_OK: something the person should know, no failure
};

struct FileFilter {
  std::string description;  // GBK
  std::string patterns;     // "*.sav;*.dat"
};

struct FileDialogOptions {
  std::string title;  // GBK
  std::vector<FileFilter> filters;
  std::string default_extension;  // added to a typed name that has none; empty: nothing is added
  // The dialog starts in this file's folder with its name proposed (Save As: the loaded file); empty: in
  // the platform's default folder with no name.
  std::filesystem::path proposed_file;
  bool must_exist = false;  // open: the chosen files must exist
  bool folder_must_exist = false;
  bool overwrite_prompt = false;  // save: replacing an existing file asks first
  bool multiple = false;          // open: several files may be chosen
  int selected_filter = 0;        // the filter selected when the dialog opens
};

// What a save dialog gives back: the name and the filter the person left selected (some callers write
// the file in the format that filter names).
struct ChosenFile {
  std::filesystem::path path;
  int filter = 0;
};

// The name a save dialog returns for a typed name: the default extension (without its dot) is added when
// the last part of the path has no extension of its own.
std::filesystem::path with_default_extension(const std::filesystem::path& path, const std::string& extension);

class Shell {
 public:
  virtual ~Shell() = default;
  // Runs the template modally over its owner (null: none): makes the Dialog, calls on_init, lets the
  // person (or the test's script) act until the dialog ends, and returns its result. The handler carries
  // the launch context the caller gave it.
  virtual int run_modal(const DialogTemplate& dialog_template, Dialog* owner, DialogHandler& handler) = 0;
  // A modal message box (texts in GBK); returns the button chosen.
  virtual int message_box(Dialog* owner, const std::string& text, const std::string& caption, MessageKind kind) = 0;
  // Open and save dialogs; paths in the operating system's form, as the person chose them. Nothing when
  // the person cancels.
  virtual std::optional<std::vector<std::filesystem::path>> open_files(Dialog* owner,
                                                                      const FileDialogOptions& options) = 0;
  virtual std::optional<ChosenFile> choose_save_file(Dialog* owner, const FileDialogOptions& options) = 0;
  // The save dialog for callers that need only the name.
  std::optional<std::filesystem::path> save_file(Dialog* owner, const FileDialogOptions& options);
  // Queues a message for the dialog's handler on the user-interface thread; safe from any thread.
  virtual void post(Dialog& target, int message, intptr_t value) = 0;
};

}  // namespace tanager::ui
