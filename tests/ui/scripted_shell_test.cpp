// The shell the dialog tests run in: scripts per modal run, nested runs, posted messages, time-outs and
// the answers of file dialogs and message boxes.
#include "tests/testkit/scripted_shell.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/gbk.h"
#include "tests/testkit/testkit.h"
#include "tests/ui/recording_handler.h"

namespace tanager::ui::test {
namespace {

using testkit::ScriptedShell;

// Template numbers: scripts are queued under them, runs() lists them, and the failure texts
// expected below name them.
constexpr int OUTER = 10;
constexpr int INNER = 11;
constexpr int OPEN_INNER = 1001;
constexpr int NAME = 1002;
constexpr int MSG_PROGRESS = 0x8001;
constexpr int MSG_FINISHED = 0x8002;

// Built at the first call and kept until the program ends, so the template outlives every dialog
// made from it.
const DialogTemplate& outer_template() {
  static const DialogTemplate t{OUTER, "外", row({button(OPEN_INNER, "打开"), button(ID_OK, "OK")})};
  return t;
}
// NAME exists in this template alone, which is how EndingHandler tells the inner dialog from the
// outer one.
const DialogTemplate& inner_template() {
  static const DialogTemplate t{INNER, "内", row({edit(NAME), button(ID_OK, "OK"), button(ID_CANCEL, "Cancel")})};
  return t;
}

// Ends with the button pressed; the outer one opens the inner dialog and keeps what it returned.
struct EndingHandler : DialogHandler {
  std::vector<std::string> inner_names;
  std::vector<int> inner_results;
  void on_command(Dialog& dialog, int id, Notification notification) override {
    if (notification != Notification::Clicked) return;
    if (id == OPEN_INNER) {
      // Each opening gets a handler of its own. run_modal() returns after the inner dialog has
      // ended, so the names it collected can be copied to the outer handler right after.
      EndingHandler inner;
      inner_results.push_back(dialog.shell().run_modal(inner_template(), &dialog, inner));
      inner_names.insert(inner_names.end(), inner.inner_names.begin(), inner.inner_names.end());
    } else if (id == ID_OK || id == ID_CANCEL) {
      // The text is kept for OK and Cancel alike, so a cancelled dialog adds an entry too, an
      // empty one if nothing was typed.
      if (dialog.has_control(NAME)) inner_names.push_back(dialog.text(NAME));
      dialog.end(id);
    }
  }
};

TEST(ScriptedShell, NestedRunsTakeTheNextScriptOfTheirTemplate) {
  ScriptedShell shell;
  // Scripts are queued before the run they belong to, and run_modal() takes them by template
  // number. Each of the two clicks on OPEN_INNER runs an inner dialog to its end before the next
  // line goes on.
  shell.queue(OUTER, [](Dialog& d) {
    EXPECT_TRUE(d.user_click(OPEN_INNER));
    EXPECT_TRUE(d.user_click(OPEN_INNER));
    EXPECT_TRUE(d.user_click(ID_OK));
  });
  shell.queue(INNER, [](Dialog& d) {
    EXPECT_EQ(d.owner()->template_number(), OUTER);
    d.user_type(NAME, "first");
    d.user_click(ID_OK);
  });
  // The close request becomes a click on Cancel, which gives the second result ID_CANCEL and the
  // empty second name.
  shell.queue(INNER, [](Dialog& d) { d.user_close(); });
  EndingHandler handler;
  EXPECT_EQ(shell.run_modal(outer_template(), nullptr, handler), ID_OK);
  EXPECT_EQ(handler.inner_results, (std::vector<int>{ID_OK, ID_CANCEL}));
  EXPECT_EQ(handler.inner_names, (std::vector<std::string>{"first", ""}));
  // Runs are listed in the order they start, so the outer one comes first although it ends last.
  EXPECT_EQ(shell.runs(), (std::vector<int>{OUTER, INNER, INNER}));
  shell.expect_no_pending();
}

TEST(ScriptedShell, RunWithoutAScriptFailsTheTestAndEndsWithMinusOne) {
  ScriptedShell shell;
  EndingHandler handler;
  int result = 0;
  // The macro catches the failure and checks its text. The result is assigned inside it so that
  // the returned value can be compared afterwards; starting at 0 shows that -1 really came from
  // the run.
  EXPECT_NONFATAL_FAILURE(result = shell.run_modal(inner_template(), nullptr, handler), "template 11");
  EXPECT_EQ(result, -1);
}

// No script is queued on purpose. A run that asked for one would fail the test, so this passes
// only if the shell notices the end made in on_init before it looks for a script.
TEST(ScriptedShell, DialogEndedWhileInitialisingTakesNoScript) {
  struct Refusing : DialogHandler {
    void on_init(Dialog& dialog) override { dialog.end(ID_CANCEL); }
  } refusing;
  ScriptedShell shell;
  EXPECT_EQ(shell.run_modal(inner_template(), nullptr, refusing), ID_CANCEL);
  shell.expect_no_pending();
}

// The shape of a transfer: the worker reports progress and then that it finished, which ends the dialog.
TEST(ScriptedShell, MessagesPostedFromAnotherThreadAreDeliveredInOrderUntilTheDialogEnds) {
  struct Progress : RecordingHandler {
    std::thread worker;
    void on_init(Dialog& dialog) override {
      // The worker reports 10, 50 and 100 and sends the finishing message last. That message is
      // the one that ends the dialog, so the run is still open for all the reports before it.
      worker = std::thread([&dialog] {
        for (int percent : {10, 50, 100}) dialog.post(MSG_PROGRESS, percent);
        dialog.post(MSG_FINISHED, 0);
      });
    }
    void on_posted(Dialog& dialog, int message, intptr_t value) override {
      RecordingHandler::on_posted(dialog, message, value);
      if (message == MSG_FINISHED) dialog.end(ID_OK);
    }
  } progress;
  ScriptedShell shell;
  // The script does nothing, so the run must go on after it and wait for messages until the
  // handler ends the dialog.
  shell.queue(INNER, [](Dialog&) {});
  EXPECT_EQ(shell.run_modal(inner_template(), nullptr, progress), ID_OK);
  // The thread has to be joined before the handler that holds it is destroyed, since destroying a
  // joinable std::thread terminates the program.
  progress.worker.join();
  const std::string p = std::to_string(MSG_PROGRESS);
  EXPECT_EQ(progress.events, (std::vector<std::string>{"posted " + p + " 10", "posted " + p + " 50",
                                                       "posted " + p + " 100",
                                                       "posted " + std::to_string(MSG_FINISHED) + " 0"}));
  shell.expect_no_pending();
}

// A dialog that posts to itself while it initialises (to open a file once it shows, say) has the message
// before the script acts; a message of another thread waits for the script.
TEST(ScriptedShell, MessagesADialogPostsItselfWhileInitialisingArriveBeforeTheScript) {
  struct Posting : RecordingHandler {
    std::thread worker;
    void on_init(Dialog& dialog) override {
      dialog.post(MSG_PROGRESS, 1);
      worker = std::thread([&dialog] { dialog.post(MSG_FINISHED, 0); });
      // Joining here makes sure that the other thread's message is already posted before the
      // script starts. If the script does not see it, the shell held it back; timing cannot be the
      // reason.
      worker.join();
    }
    void on_posted(Dialog& dialog, int message, intptr_t value) override {
      RecordingHandler::on_posted(dialog, message, value);
      if (message == MSG_FINISHED) dialog.end(ID_OK);
    }
  } posting;
  ScriptedShell shell;
  std::vector<std::string> seen_by_script;
  // Copies the events as they stand when the script starts; the size checked after the run shows
  // that the second message came later.
  shell.queue(INNER, [&](Dialog&) { seen_by_script = posting.events; });
  EXPECT_EQ(shell.run_modal(inner_template(), nullptr, posting), ID_OK);
  EXPECT_EQ(seen_by_script, std::vector<std::string>{"posted " + std::to_string(MSG_PROGRESS) + " 1"});
  EXPECT_EQ(posting.events.size(), 2u);
  shell.expect_no_pending();
}

// As in the platform's modal loop, a message for the owner arrives while the dialog it opened runs.
TEST(ScriptedShell, MessagesReachOwnersWhileTheirChildRuns) {
  std::vector<std::string> log;
  struct Logging : EndingHandler {
    // Both handlers write through this pointer into one list, so the order of messages across the
    // two dialogs can be compared.
    std::vector<std::string>* log = nullptr;
    void on_posted(Dialog& dialog, int message, intptr_t) override {
      log->push_back(std::to_string(dialog.template_number()) + " got " + std::to_string(message));
      if (message == MSG_FINISHED) dialog.end(ID_OK);
    }
  } inner;
  inner.log = &log;
  struct Opening : Logging {
    Logging* child = nullptr;
    void on_command(Dialog& dialog, int id, Notification) override {
      // The inner dialog runs inside the owner's own on_command, so the owner gets its message
      // while it is still busy with the click.
      if (id == OPEN_INNER) dialog.shell().run_modal(inner_template(), &dialog, *child);
      if (id == ID_OK) dialog.end(ID_OK);
    }
  } opening;
  opening.log = &log;
  opening.child = &inner;
  ScriptedShell shell;
  shell.queue(OUTER, [](Dialog& d) {
    d.user_click(OPEN_INNER);
    d.user_click(ID_OK);
  });
  shell.queue(INNER, [](Dialog& d) {
    // The owner's message is posted first and must be logged first. If it waited until the inner
    // dialog had ended, "11 got" would come before "10 got".
    d.owner()->post(MSG_PROGRESS, 0);
    d.post(MSG_FINISHED, 0);
  });
  EXPECT_EQ(shell.run_modal(outer_template(), nullptr, opening), ID_OK);
  EXPECT_EQ(log, (std::vector<std::string>{"10 got " + std::to_string(MSG_PROGRESS),
                                           "11 got " + std::to_string(MSG_FINISHED)}));
  shell.expect_no_pending();
}

// A closed window gets no more messages; they must not reach a later dialog either.
TEST(ScriptedShell, MessagesLeftForAnEndedDialogAreDropped) {
  struct EndOnFirst : DialogHandler {
    int delivered = 0;
    void on_posted(Dialog& dialog, int, intptr_t) override {
      ++delivered;
      dialog.end(ID_OK);
    }
  } handler;
  ScriptedShell shell;
  // Both messages are waiting before either is delivered. The first ends the dialog, so the second
  // must be dropped: delivered stays at 1 and nothing is left pending.
  shell.queue(INNER, [](Dialog& d) {
    d.post(MSG_PROGRESS, 1);
    d.post(MSG_PROGRESS, 2);
  });
  EXPECT_EQ(shell.run_modal(inner_template(), nullptr, handler), ID_OK);
  EXPECT_EQ(handler.delivered, 1);
  shell.expect_no_pending();
}

// As in the Qt shell, a message for a dialog that does not run (not yet, or no longer) is dropped at
// once: a later dialog made in the same place must not get it.
TEST(ScriptedShell, MessagesForADialogThatDoesNotRunAreDropped) {
  ScriptedShell shell;
  EndingHandler handler;
  // The dialog is built but never given to run_modal(), so it counts as not running, and its
  // message must not stay in the shell.
  Dialog idle(inner_template(), nullptr, shell, handler);
  idle.post(MSG_PROGRESS, 1);
  shell.expect_no_pending();
}

TEST(ScriptedShell, DialogThatNeverEndsFailsAfterTheTimeOut) {
  ScriptedShell shell;
  // A short limit keeps the test quick. The script types but presses no button, so nothing ends
  // the dialog, and the run gives up with -1, as it does without a script.
  shell.set_time_out(std::chrono::milliseconds(50));
  shell.queue(INNER, [](Dialog& d) { d.user_type(NAME, "still open"); });
  EndingHandler handler;
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = shell.run_modal(inner_template(), nullptr, handler), "did not end");
  EXPECT_EQ(result, -1);
}

TEST(ScriptedShell, LeftoversAreReported) {
  ScriptedShell shell;
  shell.queue(INNER, [](Dialog&) {});
  EXPECT_NONFATAL_FAILURE(shell.expect_no_pending(), "template 11 never ran");
  // A second shell, because the first still holds its unused script. The macro accepts exactly one
  // failure, so each leftover is checked on its own.
  ScriptedShell answers;
  answers.queue_answer(ID_YES);
  EXPECT_NONFATAL_FAILURE(answers.expect_no_pending(), "question answer");
}

TEST(ScriptedShell, SaveDialogAddsTheDefaultExtensionAndRecordsItsOptions) {
  ScriptedShell shell;
  shell.queue_save("/tmp/test");
  shell.queue_save("/tmp/test.dat");
  // A queued cancel is an answer too and comes back as nullopt. That differs from an empty queue,
  // which fails the test, as the fourth request below does.
  shell.queue_save_cancel();
  FileDialogOptions options;
  options.title = gbk("另存为");
  options.filters = {{gbk("存档"), "*.sav"}};
  options.default_extension = "sav";
  options.overwrite_prompt = true;
  EXPECT_EQ(shell.save_file(nullptr, options), "/tmp/test.sav");
  EXPECT_EQ(shell.save_file(nullptr, options), "/tmp/test.dat");
  EXPECT_EQ(shell.save_file(nullptr, options), std::nullopt);
  ASSERT_EQ(shell.save_requests().size(), 3u);
  EXPECT_EQ(shell.save_requests()[0].options.title, gbk("另存为"));
  EXPECT_EQ(shell.save_requests()[0].options.filters[0].patterns, "*.sav");
  // No owner was passed, so none is recorded.
  EXPECT_EQ(shell.save_requests()[0].owner_template, std::nullopt);
  EXPECT_NONFATAL_FAILURE(shell.save_file(nullptr, options), "save dialog");
  shell.expect_no_pending();
}

TEST(ScriptedShell, SaveDialogReportsTheFilterLeftSelected) {
  ScriptedShell shell;
  FileDialogOptions options;
  options.filters = {{gbk("甲"), "*.txt"}, {gbk("乙"), "*.xml"}, {gbk("丙"), "*.*"}};
  // Filters count from 0, so this selects the second one, and three filters allow 0 to 2.
  options.selected_filter = 1;
  shell.queue_save("/tmp/a.txt");
  shell.queue_save("/tmp/b.txt", 2);
  shell.queue_save("/tmp/c.txt", 3);
  // The answer was queued without a filter, so the one selected in the options is reported back.
  EXPECT_EQ(shell.choose_save_file(nullptr, options)->filter, 1);
  const auto chosen = shell.choose_save_file(nullptr, options);
  EXPECT_EQ(chosen->path, "/tmp/b.txt");
  EXPECT_EQ(chosen->filter, 2);
  EXPECT_NONFATAL_FAILURE(shell.choose_save_file(nullptr, options), "no filter 3");
  shell.expect_no_pending();
}

TEST(ScriptedShell, OpenDialogAnswersFromItsQueueAndHoldsToItsOptions) {
  testkit::TempDir folder;
  const std::filesystem::path present = folder / "a.sav";
  // The file has to be on disk because must_exist is checked against it. The temporary stream
  // closes at the end of this statement.
  std::ofstream(present) << "x";
  ScriptedShell shell;
  FileDialogOptions options;
  options.must_exist = true;
  shell.queue_open({present});
  shell.queue_open_cancel();
  EXPECT_EQ(shell.open_files(nullptr, options), (std::vector<std::filesystem::path>{present}));
  EXPECT_EQ(shell.open_files(nullptr, options), std::nullopt);
  EXPECT_NONFATAL_FAILURE(shell.open_files(nullptr, options), "open dialog");

  shell.queue_open({folder / "missing.sav"});
  EXPECT_NONFATAL_FAILURE(shell.open_files(nullptr, options), "does not exist");
  // Two paths while options.multiple is not set: the answer does not fit the request, so the test
  // is told.
  shell.queue_open({present, present});
  EXPECT_NONFATAL_FAILURE(shell.open_files(nullptr, options), "without multiple selection");
  options.multiple = true;
  shell.queue_open({present, present});
  // The same path twice gives two results; duplicates are not removed.
  EXPECT_EQ(shell.open_files(nullptr, options)->size(), 2u);
  shell.expect_no_pending();
}

TEST(ScriptedShell, MessageBoxesAreRecordedAndQuestionsAnsweredFromTheQueue) {
  ScriptedShell shell;
  DialogHandler handler;
  Dialog owner(outer_template(), nullptr, shell, handler);
  // Queued before the error box, yet that box returns ID_OK and leaves it alone; the question that
  // follows takes it.
  shell.queue_answer(ID_YES);
  EXPECT_EQ(shell.message_box(&owner, gbk("出错"), "Error", MessageKind::Error), ID_OK);
  EXPECT_EQ(shell.message_box(&owner, gbk("覆盖吗?"), "", MessageKind::Question), ID_YES);
  ASSERT_EQ(shell.messages().size(), 2u);
  EXPECT_EQ(shell.messages()[0].text, gbk("出错"));
  EXPECT_EQ(shell.messages()[0].caption, "Error");
  EXPECT_EQ(shell.messages()[0].kind, MessageKind::Error);
  EXPECT_EQ(shell.messages()[0].owner, &owner);
  EXPECT_EQ(shell.messages()[0].owner_template, OUTER);
  EXPECT_EQ(shell.last_message().kind, MessageKind::Question);

  int answer = 0;
  // With nothing queued, a question fails the test and still returns ID_NO, so the code that asked
  // can go on.
  EXPECT_NONFATAL_FAILURE(answer = shell.message_box(nullptr, "?", "", MessageKind::Question), "no answer queued");
  EXPECT_EQ(answer, ID_NO);
  // The unsaved-changes question has a third button; the yes/no question has none to give Cancel.
  shell.queue_answer(ID_CANCEL);
  EXPECT_EQ(shell.message_box(nullptr, "?", "", MessageKind::SaveChanges), ID_CANCEL);
  shell.queue_answer(ID_CANCEL);
  // The answer that does not fit is used up all the same; otherwise the check for leftovers at the
  // end would report it.
  EXPECT_NONFATAL_FAILURE(shell.message_box(nullptr, "?", "", MessageKind::Question), "has no button");
  EXPECT_EQ(shell.message_box(nullptr, gbk("注意"), "", MessageKind::Warning), ID_OK) << "a warning takes no answer";
  shell.clear_messages();
  // Asking for the last message when none is recorded fails the test.
  EXPECT_NONFATAL_FAILURE(shell.last_message(), "no message box");
  shell.expect_no_pending();
}

}  // namespace
}  // namespace tanager::ui::test
