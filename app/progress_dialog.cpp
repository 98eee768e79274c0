#include "app/progress_dialog.h"

#include <exception>
#include <string>
#include <thread>

#include "base/gbk.h"

namespace tanager {
namespace {

constexpr const char* ERASING = "flash ROM 消去中...";
constexpr const char* READING = "flash ROM 载入中    ...";
constexpr const char* WRITING = "flash ROM 写入中    ...";
// The window has no caption; the group around its controls names the device for the person and gives
// the controls their accessible name.
constexpr int GROUP_ADAPTER = 9001;

// The worker's progress, as messages to the dialog.
class PostedProgress : public ProgressSink {
 public:
  PostedProgress(ui::Shell& shell, ui::Dialog& dialog) : shell_(shell), dialog_(dialog) {}
  void progress(int percent) override { shell_.post(dialog_, MESSAGE_PROGRESS, percent); }

 private:
  ui::Shell& shell_;
  ui::Dialog& dialog_;
};

class ProgressDialog : public ui::DialogHandler {
 public:
  ProgressDialog(ui::Shell& shell, const AdapterAccess& access, const TransferContext& context)
      : shell_(shell), access_(access), context_(context) {}
  // The dialog joins each worker before it ends; this is for a run the shell ended by itself.
  ~ProgressDialog() override {
    if (worker_.joinable()) worker_.join();
  }

  const TransferOutcome& outcome() const { return outcome_; }

  void on_init(ui::Dialog& dialog) override {
    dialog.set_range(PROGRESS_BAR, 0, 100);
    dialog.set_position(PROGRESS_BAR, 0);
    dialog.set_text(PROGRESS_STATUS, "");
    dialog.set_text(PROGRESS_PERCENT, "0 [%]");
    if (context_.direction == DIRECTION_READ) {
      start(dialog, TransferPhase::read);
    } else {
      dialog.set_text(PROGRESS_STATUS, gbk(ERASING));
      start(dialog, TransferPhase::erase);
    }
  }

  void on_posted(ui::Dialog& dialog, int message, intptr_t value) override {
    if (message == MESSAGE_PROGRESS) {
      // The erase reports no progress: its bar stays at 0 under the erase text.
      if (outcome_.phase != TransferPhase::erase) show_progress(dialog, static_cast<int>(value));
      return;
    }
    if (message != MESSAGE_FINISHED || !worker_.joinable()) return;
    worker_.join();
    if (outcome_.phase == TransferPhase::erase && outcome_.result.ok()) {
      start(dialog, TransferPhase::write);
    } else {
      dialog.end(0);
    }
  }

  void on_close(ui::Dialog&) override {}

 private:
  void show_progress(ui::Dialog& dialog, int percent) {
    dialog.set_position(PROGRESS_BAR, percent);
    dialog.set_text(PROGRESS_STATUS, gbk(outcome_.phase == TransferPhase::read ? READING : WRITING));
    dialog.set_text(PROGRESS_PERCENT, std::to_string(percent) + " [%]");
  }

  // Starts the worker of a phase; the dialog closes at once when there is no thread for it.
  void start(ui::Dialog& dialog, TransferPhase phase) {
    outcome_.phase = phase;
    const std::span<uint8_t> bytes = context_.bytes.first(transfer_length(context_.size));
    try {
      worker_ = std::thread([this, &dialog, phase, bytes] {
        PostedProgress progress(shell_, dialog);
        switch (phase) {
          case TransferPhase::erase: outcome_.result = run_erase_phase(access_); break;
          case TransferPhase::read: outcome_.result = run_read_phase(access_, bytes, progress); break;
          case TransferPhase::write: outcome_.result = run_write_phase(access_, bytes, progress); break;
        }
        shell_.post(dialog, MESSAGE_FINISHED, 0);
      });
    } catch (const std::exception&) {  // no thread, or no memory for it
      outcome_.result = {TransferStep::connect, TransferFault::no_worker, 0, static_cast<uint32_t>(bytes.size())};
      dialog.end(0);
    }
  }

  ui::Shell& shell_;
  const AdapterAccess& access_;
  const TransferContext& context_;
  TransferOutcome outcome_;  // written by the worker, read only after it has been joined
  std::thread worker_;
};

}  // namespace

const ui::DialogTemplate& progress_template() {
  using namespace ui;
  static const DialogTemplate progress_dialog{
      PROGRESS_TEMPLATE, "",
      column({group(GROUP_ADAPTER, "DRAVO-IF",
                    column({progress(PROGRESS_BAR),
                            row({label(PROGRESS_STATUS, ""), stretch(), label(PROGRESS_PERCENT, "")})}))})};
  return progress_dialog;
}

TransferOutcome run_progress_dialog(ui::Shell& shell, ui::Dialog* owner, const AdapterAccess& access,
                                    const TransferContext& context) {
  ProgressDialog handler(shell, access, context);
  shell.run_modal(progress_template(), owner, handler);
  return handler.outcome();
}

}  // namespace tanager
