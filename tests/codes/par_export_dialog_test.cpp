/*
 * Drives the PAR export dialog through a scripted shell, with real save data as its input and a
 * temporary directory for its output. Each test queues the answers to the file dialogs first, then
 * opens the dialog and lets a script click in it; the files written and the errors recorded are
 * compared once it has closed. Expected contents come from par_codes and par_xml called directly
 * on the same image, so the tests check which format, rows and box the dialog passes on, not the
 * codes themselves.
 */
#include "codes/par_export_dialog.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/gbk.h"
#include "codes/par_codes.h"
#include "save/image_messages.h"
#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/real_save.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

constexpr int BOX_SPIN = 213;
// The values are positions in the file dialog's filter list, so their order must match
// options.filters: XML is 1, the second entry.
enum Filter { PLAIN, XML, TEKARIN, ALL_FILES };

class ParExportDialogTest : public ::testing::Test {
 protected:
  // Runs the dialog on the real save; the script acts in it and then closes it.
  void run(const std::function<void(ui::Dialog&)>& script) {
    // Queued before the dialog opens, since the script runs while open_par_export_dialog is still
    // at work. Button 2 closes the dialog unless the script has already ended it.
    shell.queue(PAR_EXPORT_TEMPLATE, [&](ui::Dialog& dialog) {
      script(dialog);
      if (!dialog.ended()) dialog.user_click(2);
    });
    open_par_export_dialog(shell, nullptr, image, errors);
    shell.expect_no_pending();
  }
  std::string content(const std::string& name) const {
    const std::vector<uint8_t> bytes = read_whole_file(dir / name).bytes;
    return {bytes.begin(), bytes.end()};
  }
  // Ticks are stored by row, not by control id, so each id is looked up first; an id that belongs
  // to no row must not be passed, as the result is dereferenced unchecked.
  ParChoice choice(std::initializer_list<int> check_boxes, uint32_t box) const {
    ParChoice chosen;
    chosen.ticked.assign(par_export_rows().size(), false);
    for (const int check_box : check_boxes) chosen.ticked[*par_row_of_check_box(check_box)] = true;
    chosen.box_number = box;
    return chosen;
  }

  testkit::ScriptedShell shell;
  testkit::RecordingErrors errors;
  testkit::TempDir dir;
  SaveImage image = testkit::real_save();
};

TEST_F(ParExportDialogTest, OpensWithNothingTickedOnBoxOneWithTheGreyedRowsDisabled) {
  run([&](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(PAR_BOX_NUMBER_EDIT), "1");
    for (const ParExportRow& row : par_export_rows()) {
      EXPECT_FALSE(dialog.checked(row.check_box)) << row.name;
      EXPECT_EQ(dialog.enabled(row.check_box), !row.greyed()) << row.name;
      if (row.greyed()) {
        EXPECT_FALSE(dialog.user_click(row.check_box)) << row.name;
      }
    }
    // The number moves only through the arrows, within 1 to 18.
    EXPECT_FALSE(dialog.user_type(PAR_BOX_NUMBER_EDIT, "5"));
    dialog.user_move_updown(BOX_SPIN, -1);
    EXPECT_EQ(dialog.text(PAR_BOX_NUMBER_EDIT), "1");
    // From 1, thirty steps up would give 31; the number stops at 18.
    dialog.user_move_updown(BOX_SPIN, 30);
    EXPECT_EQ(dialog.text(PAR_BOX_NUMBER_EDIT), "18");
  });
}

// The filter left selected decides the format; several files are written in one opening, from the image
// as it is, which stays untouched.
TEST_F(ParExportDialogTest, EachFilterWritesItsFormatAndTheDialogStaysOpen) {
  const std::vector<uint8_t> before = image.data;
  // No filter is named here, so the preselected one, XML, decides the format.
  shell.queue_save(dir / "a.xml");
  shell.queue_save(dir / "plain.txt", PLAIN);
  shell.queue_save(dir / "tekarin.txt", TEKARIN);
  // The name has no extension; the file is looked for below as all.txt, with the default extension
  // added.
  shell.queue_save(dir / "all", ALL_FILES);
  run([&](ui::Dialog& dialog) {
    for (const int check_box : {102, 137, 214}) dialog.user_click(check_box);
    // Four steps up from 1 give box 5, the box in the expected choice; row 214 depends on it.
    dialog.user_move_updown(BOX_SPIN, 4);
    // Each click on button 1 takes the next queued answer, in the order queued above.
    for (int k = 0; k < 4; ++k) dialog.user_click(1);
    EXPECT_FALSE(dialog.ended());
  });
  const ParChoice chosen = choice({102, 137, 214}, 5);
  EXPECT_EQ(content("a.xml"), par_xml(image, chosen));
  EXPECT_EQ(content("plain.txt"), par_codes(image, chosen, ParStyle::block));
  EXPECT_EQ(content("tekarin.txt"), par_codes(image, chosen, ParStyle::words));
  EXPECT_EQ(content("all.txt"), par_codes(image, chosen, ParStyle::block));
  // Were both styles to give the same text, the comparisons above could not tell the two filters
  // apart.
  EXPECT_NE(par_codes(image, chosen, ParStyle::block), par_codes(image, chosen, ParStyle::words));
  EXPECT_TRUE(errors.messages.empty());
  EXPECT_EQ(image.data, before);

  const ui::FileDialogOptions& options = shell.save_requests().front().options;
  EXPECT_EQ(options.title, gbk("PAR 输出到文件代码      "));
  ASSERT_EQ(options.filters.size(), 4u);
  EXPECT_EQ(options.filters[0].description, gbk("文本格式     PAR 代码  (*.txt)"));
  EXPECT_EQ(options.filters[1].description, gbk("XML 格式 PAR 代码  (*.xml)"));
  EXPECT_EQ(options.filters[2].description, gbk("文本格式     TeKaRin 代码  (*.txt)"));
  EXPECT_EQ(options.filters[3].description, gbk("所有档案      (*.*)"));
  EXPECT_EQ(options.selected_filter, XML);
  EXPECT_EQ(options.default_extension, "txt");
  EXPECT_TRUE(options.overwrite_prompt);
  EXPECT_EQ(shell.save_requests().front().owner_template, PAR_EXPORT_TEMPLATE);
}

// A failed write says so and leaves the older file of that name as it was; a file that cannot be
// created says so too; a cancelled dialog writes nothing.
TEST_F(ParExportDialogTest, FailuresAreReportedAndLeaveNoHalfFile) {
  const std::vector<uint8_t> old_file{'o', 'l', 'd'};
  ASSERT_EQ(write_whole_file(dir / "codes.txt", old_file), FileError::none);
  shell.queue_save(dir / "codes.txt", PLAIN);
  shell.queue_save(dir / "missing" / "codes.txt", PLAIN);
  shell.queue_save_cancel();
  run([&](ui::Dialog& dialog) {
    for (const ParExportRow& row : par_export_rows()) {
      if (!row.greyed()) dialog.user_click(row.check_box);
    }
    {
      // The inner block confines the limit to the first export, so the second fails only for its
      // missing directory.
      testkit::FileSizeLimit limit(4096);  // the codes of every row are far longer
      dialog.user_click(1);
    }
    dialog.user_click(1);
    dialog.user_click(1);
  });
  // Three exports give two messages: the cancelled one reports nothing.
  EXPECT_EQ(errors.messages, (std::vector<std::string>{gbk(MESSAGE_CANNOT_WRITE), gbk(MESSAGE_CANNOT_OPEN)}));
  EXPECT_EQ(read_whole_file(dir / "codes.txt").bytes, old_file);
}

TEST_F(ParExportDialogTest, TheCloseBoxClosesItAsItsCloseButtonDoes) {
  shell.queue(PAR_EXPORT_TEMPLATE, [](ui::Dialog& dialog) {
    dialog.user_close();
    EXPECT_TRUE(dialog.ended());
  });
  open_par_export_dialog(shell, nullptr, image, errors);
  shell.expect_no_pending();
}

}  // namespace
}  // namespace tanager
