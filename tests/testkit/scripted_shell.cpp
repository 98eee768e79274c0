/*
 * Runs dialogs for tests with queued scripts and answers in place of a person. run_modal lists the
 * dialog as running, calls on_init, delivers what that posted, runs the next script of the
 * template and then delivers messages until the dialog ends. Queues are used first in, first out,
 * and the test fills them before the dialog that needs them opens. Other threads may post, so
 * posted_, running_ and initialising_ are touched only under posted_mutex_; the remaining state
 * has no lock and belongs to the thread that runs the dialogs.
 */
#include "tests/testkit/scripted_shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/gbk.h"

namespace tanager::testkit {

namespace {

// Gives the number as a value, so a record can still tell its owner after that dialog is gone.
std::optional<int> template_of(const ui::Dialog* owner) {
  if (!owner) return std::nullopt;
  return owner->template_number();
}

}  // namespace

// Lists the dialog while its run lasts, even when a script throws; what was posted to it and never
// delivered goes with it.
class ScriptedShell::RunningDialog {
 public:
  RunningDialog(ScriptedShell& shell, ui::Dialog& dialog) : shell_(shell), dialog_(dialog) {
    const std::lock_guard lock(shell_.posted_mutex_);
    shell_.running_.push_back(&dialog_);
  }
  ~RunningDialog() {
    const std::lock_guard lock(shell_.posted_mutex_);
    // Modal runs nest, so the last entry is this dialog.
    shell_.running_.pop_back();
    // Posted holds a bare pointer, so no message may outlive its dialog. Doing this under the same
    // lock as pop_back leaves no gap in which post() could add another.
    std::erase_if(shell_.posted_, [this](const Posted& p) { return p.target == &dialog_; });
  }
  RunningDialog(const RunningDialog&) = delete;
  RunningDialog& operator=(const RunningDialog&) = delete;

 private:
  ScriptedShell& shell_;
  ui::Dialog& dialog_;
};

// Marks the messages a dialog posts while its on_init runs, even when it throws; a dialog may open another
// while it initialises.
class ScriptedShell::Initialising {
 public:
  explicit Initialising(ScriptedShell& shell) : shell_(shell) {
    const std::lock_guard lock(shell_.posted_mutex_);
    // Keeping the old value makes nesting work: a dialog opened from an outer on_init saves true
    // and puts true back, so the outer dialog's later posts are still marked.
    outer_ = std::exchange(shell_.initialising_, true);
  }
  ~Initialising() {
    const std::lock_guard lock(shell_.posted_mutex_);
    shell_.initialising_ = outer_;
  }
  Initialising(const Initialising&) = delete;
  Initialising& operator=(const Initialising&) = delete;

 private:
  ScriptedShell& shell_;
  bool outer_ = false;
};

void ScriptedShell::queue(int template_number, Script script) {
  scripts_[template_number].push_back(std::move(script));
}

void ScriptedShell::queue_open(std::vector<std::filesystem::path> paths) { open_answers_.emplace_back(std::move(paths)); }
// A planned cancel is an entry without a value, which keeps it apart from an empty queue, where
// the dialog was not planned at all.
void ScriptedShell::queue_open_cancel() { open_answers_.emplace_back(std::nullopt); }
void ScriptedShell::queue_save(std::filesystem::path path, std::optional<int> filter) {
  save_answers_.emplace_back(SaveAnswer{std::move(path), filter});
}
void ScriptedShell::queue_save_cancel() { save_answers_.emplace_back(std::nullopt); }
void ScriptedShell::queue_answer(int button) { answers_.push_back(button); }

ShownMessage ScriptedShell::last_message() const {
  if (messages_.empty()) {
    ADD_FAILURE() << "no message box was shown";
    return {};
  }
  return messages_.back();
}

void ScriptedShell::expect_no_pending() const {
  // A template whose scripts have all run keeps an empty queue in the map, so each queue is
  // tested, not the map itself.
  for (const auto& [number, scripts] : scripts_) {
    EXPECT_TRUE(scripts.empty()) << scripts.size() << " script(s) for template " << number << " never ran";
  }
  EXPECT_TRUE(open_answers_.empty()) << open_answers_.size() << " open dialog answer(s) never asked for";
  EXPECT_TRUE(save_answers_.empty()) << save_answers_.size() << " save dialog answer(s) never asked for";
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " question answer(s) never asked for";
  std::lock_guard lock(posted_mutex_);
  EXPECT_TRUE(posted_.empty()) << posted_.size() << " posted message(s) never delivered";
}

int ScriptedShell::run_modal(const ui::DialogTemplate& dialog_template, ui::Dialog* owner,
                             ui::DialogHandler& handler) {
  // Noted before on_init, so a dialog opened from within this one comes after it in the list.
  runs_.push_back(dialog_template.number);
  ui::Dialog dialog(dialog_template, owner, *this, handler);
  {
    // Lives in a scope inside the dialog's own, so the dialog leaves the list and loses its
    // waiting messages before it is destroyed.
    const RunningDialog running(*this, dialog);
    {
      const Initialising initialising(*this);
      handler.on_init(dialog);
    }
    // Runs after the mark is lifted, so what these handlers post waits until after the script,
    // unless an outer dialog's on_init is still running.
    deliver_posted_while_initialising(dialog);
    if (!dialog.ended()) {
      auto& scripts = scripts_[dialog_template.number];
      if (scripts.empty()) {
        ADD_FAILURE() << "template " << dialog_template.number << " was run modally with no script queued";
        dialog.end(-1);
      } else {
        // Taken before it runs, so a dialog the script opens takes the next script of its template.
        Script script = std::move(scripts.front());
        scripts.pop_front();
        script(dialog);
        // A failed assertion leaves the script early; waiting for the time-out would add nothing.
        if (testing::Test::HasFatalFailure() && !dialog.ended()) dialog.end(-1);
      }
      // Returns at once if the script has already ended the dialog.
      deliver_until_ended(dialog);
    }
  }
  return dialog.result();
}

void ScriptedShell::deliver_posted_while_initialising(ui::Dialog& dialog) {
  while (!dialog.ended()) {
    std::optional<Posted> posted;
    {
      // The lock covers only the queue, not the handler call: a handler may call post(), which
      // takes this same mutex and would deadlock.
      const std::lock_guard lock(posted_mutex_);
      // Takes marked messages in the order they were posted and steps over the others, which stay
      // queued for deliver_until_ended.
      auto found = std::find_if(posted_.begin(), posted_.end(), [](const Posted& p) { return p.while_initialising; });
      if (found == posted_.end()) return;
      posted = *found;
      posted_.erase(found);
    }
    posted->target->handler().on_posted(*posted->target, posted->message, posted->value);
  }
}

// As the platform's modal loop does, messages reach every dialog of the nested runs, not only the
// innermost one; the queue holds messages for running dialogs only.
void ScriptedShell::deliver_until_ended(ui::Dialog& dialog) {
  // Set once for the whole wait: with 10000 ms, a message that arrives after 9 s leaves 1 s for
  // the next one, not another 10.
  const auto deadline = std::chrono::steady_clock::now() + time_out_;
  while (!dialog.ended()) {
    std::optional<Posted> posted;
    {
      std::unique_lock lock(posted_mutex_);
      // The condition is tested before any waiting, so a message already queued is taken at once.
      // False means the time ran out with the queue empty, and posted stays without a value.
      if (posted_signal_.wait_until(lock, deadline, [this] { return !posted_.empty(); })) {
        posted = posted_.front();
        posted_.pop_front();
      }
    }
    if (!posted) {
      ADD_FAILURE() << "template " << dialog.template_number() << " did not end within " << time_out_.count()
                    << " ms of its script";
      dialog.end(-1);
      return;
    }
    // Noted before the handler runs, so messages delivered in a dialog which that handler opens
    // come later in the list.
    delivered_.push_back({posted->target->template_number(), posted->message, posted->value});
    posted->target->handler().on_posted(*posted->target, posted->message, posted->value);
  }
}

int ScriptedShell::message_box(ui::Dialog* owner, const std::string& text, const std::string& caption,
                               ui::MessageKind kind) {
  // Recorded before an answer is looked for, so a question nobody planned for can still be
  // examined.
  messages_.push_back(ShownMessage{text, caption, kind, owner, template_of(owner)});
  if (kind == ui::MessageKind::Error || kind == ui::MessageKind::Warning) return ui::ID_OK;
  if (answers_.empty()) {
    ADD_FAILURE() << "question \"" << gbk_to_utf8(text) << "\" shown with no answer queued";
    return ui::ID_NO;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  // The box could not have given any other answer; a test that queues one tests nothing real.
  const bool offered = answer == ui::ID_YES || answer == ui::ID_NO ||
                       (answer == ui::ID_CANCEL && kind == ui::MessageKind::SaveChanges);
  EXPECT_TRUE(offered) << "question \"" << gbk_to_utf8(text) << "\" has no button for the answer " << answer;
  return answer;
}

std::optional<std::vector<std::filesystem::path>> ScriptedShell::open_files(ui::Dialog* owner,
                                                                  const ui::FileDialogOptions& options) {
  open_requests_.push_back(FileRequest{options, template_of(owner)});
  if (open_answers_.empty()) {
    ADD_FAILURE() << "open dialog \"" << gbk_to_utf8(options.title) << "\" shown with no answer queued";
    return std::nullopt;
  }
  auto answer = std::move(open_answers_.front());
  open_answers_.pop_front();
  if (!answer) return std::nullopt;
  // The platform's dialog could not have given these answers; a test that queues them tests nothing real.
  EXPECT_FALSE(answer->empty()) << "an open dialog answers at least one file";
  EXPECT_TRUE(options.multiple || answer->size() <= 1) << "open dialog without multiple selection given "
                                                       << answer->size() << " files";
  if (options.must_exist) {
    for (const std::filesystem::path& path : *answer) {
      EXPECT_TRUE(std::filesystem::exists(path))
          << "open dialog requires existing files, but " << path << " does not exist";
    }
  }
  return answer;
}

std::optional<ui::ChosenFile> ScriptedShell::choose_save_file(ui::Dialog* owner,
                                                             const ui::FileDialogOptions& options) {
  save_requests_.push_back(FileRequest{options, template_of(owner)});
  if (save_answers_.empty()) {
    ADD_FAILURE() << "save dialog \"" << gbk_to_utf8(options.title) << "\" shown with no answer queued";
    return std::nullopt;
  }
  auto answer = std::move(save_answers_.front());
  save_answers_.pop_front();
  if (!answer) return std::nullopt;
  // The filter the dialog opened with stands in when the test chose none, and is then checked like
  // a chosen one.
  const int filter = answer->filter.value_or(options.selected_filter);
  // With three filters 0 to 2 pass; with no filters the limit is raised to 1, so that index 0
  // still passes.
  EXPECT_TRUE(filter >= 0 && filter < static_cast<int>(std::max<std::size_t>(options.filters.size(), 1)))
      << "save dialog has no filter " << filter;
  return ui::ChosenFile{ui::with_default_extension(answer->path, options.default_extension), filter};
}

void ScriptedShell::post(ui::Dialog& target, int message, intptr_t value) {
  {
    const std::lock_guard lock(posted_mutex_);
    if (std::find(running_.begin(), running_.end(), &target) == running_.end()) return;
    // The thread is compared too, because a worker can post while on_init runs; its message stays
    // unmarked and waits for the script.
    posted_.push_back(Posted{&target, message, value, initialising_ && std::this_thread::get_id() == ui_thread_});
  }
  // One wake-up is enough, as only the innermost deliver_until_ended waits. It comes after the
  // unlock, so the woken thread does not run into a held mutex.
  posted_signal_.notify_one();
}

}  // namespace tanager::testkit
