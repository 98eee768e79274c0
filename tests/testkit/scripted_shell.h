// The shell the tests run dialogs in: every modal run takes the next script queued for its template and
// the script acts as the person would (through the dialog's user_* operations); file dialogs and
// questions answer from queues, and every message box is recorded. Whatever a test did not plan for (a
// dialog, file dialog or question with nothing queued, a dialog that never ends) fails the test loudly.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/shell.h"

namespace tanager::testkit {

struct ShownMessage {
  std::string text;     // GBK
  std::string caption;  // GBK
  ui::MessageKind kind = ui::MessageKind::Error;
  const ui::Dialog* owner = nullptr;  // valid only while that dialog runs
  std::optional<int> owner_template;  // template number of the owner; none without an owner
};

struct DeliveredMessage {
  int template_number;  // of the dialog it reached
  int message;
  intptr_t value;
};

struct FileRequest {
  ui::FileDialogOptions options;
  std::optional<int> owner_template;
};

class ScriptedShell : public ui::Shell {
 public:
  using Script = std::function<void(ui::Dialog&)>;

  // The next modal run of this template runs the script once the dialog is initialised and has taken
  // the messages it posted itself while it initialised, as the platform's loop takes them before any
  // input of the person (a dialog that ends by then takes none). Messages of other threads wait for the
  // script.
  void queue(int template_number, Script script);
  // Answers of the next open dialogs: the chosen files, or cancel.
  void queue_open(std::vector<std::filesystem::path> paths);
  void queue_open_cancel();
  // Answers of the next save dialogs: the typed name (the default extension is added as the platform
  // adds it) with the filter the person leaves selected (none: the one the dialog opened with), or cancel.
  void queue_save(std::filesystem::path path, std::optional<int> filter = std::nullopt);
  void queue_save_cancel();
  // Answers of the next questions (ID_YES or ID_NO; ID_CANCEL too for the unsaved-changes question).
  // Error and warning boxes have one button and take none.
  void queue_answer(int button);

  // How long a dialog may wait for posted messages after its script before the test fails.
  void set_time_out(std::chrono::milliseconds time_out) { time_out_ = time_out; }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  // The last message shown; fails the test (and gives an empty one) when none was.
  ShownMessage last_message() const;
  void clear_messages() { messages_.clear(); }
  // Template numbers of the modal runs so far, in order.
  const std::vector<int>& runs() const { return runs_; }
  const std::vector<FileRequest>& open_requests() const { return open_requests_; }
  const std::vector<FileRequest>& save_requests() const { return save_requests_; }
  // Every posted message delivered so far, in the order its dialog received it.
  const std::vector<DeliveredMessage>& delivered() const { return delivered_; }

  // Fails the test for every script, file answer, question answer or posted message still waiting.
  void expect_no_pending() const;

  int run_modal(const ui::DialogTemplate& dialog_template, ui::Dialog* owner, ui::DialogHandler& handler) override;
  int message_box(ui::Dialog* owner, const std::string& text, const std::string& caption,
                  ui::MessageKind kind) override;
  std::optional<std::vector<std::filesystem::path>> open_files(ui::Dialog* owner,
                                                              const ui::FileDialogOptions& options) override;
  std::optional<ui::ChosenFile> choose_save_file(ui::Dialog* owner, const ui::FileDialogOptions& options) override;
  // Safe from any thread; a message to a dialog that does not run in this shell is dropped.
  void post(ui::Dialog& target, int message, intptr_t value) override;

 private:
  struct Posted {
    ui::Dialog* target;
    int message;
    intptr_t value;
    bool while_initialising = false;  // posted on this thread by a dialog's on_init
  };

  class RunningDialog;
  class Initialising;

  void deliver_until_ended(ui::Dialog& dialog);
  // Delivers the messages posted while initialising, until the dialog ends.
  void deliver_posted_while_initialising(ui::Dialog& dialog);

  std::map<int, std::deque<Script>> scripts_;
  std::deque<std::optional<std::vector<std::filesystem::path>>> open_answers_;
  struct SaveAnswer {
    std::filesystem::path path;
    std::optional<int> filter;
  };
  std::deque<std::optional<SaveAnswer>> save_answers_;
  std::deque<int> answers_;
  std::vector<ShownMessage> messages_;
  std::vector<int> runs_;
  std::vector<FileRequest> open_requests_;
  std::vector<FileRequest> save_requests_;
  std::vector<DeliveredMessage> delivered_;
  std::chrono::milliseconds time_out_{10000};

  // Posting threads read which dialogs run, so that list is guarded with the messages.
  mutable std::mutex posted_mutex_;
  std::condition_variable posted_signal_;
  std::deque<Posted> posted_;
  std::vector<ui::Dialog*> running_;  // the dialogs of the nested modal runs, outermost first
  std::thread::id ui_thread_ = std::this_thread::get_id();
  bool initialising_ = false;  // a dialog's on_init runs
};

}  // namespace tanager::testkit
