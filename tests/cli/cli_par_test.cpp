// tanager-cli par against the code writer the export dialog uses, on the real save.
#include <gtest/gtest.h>

#include "codes/par_codes.h"
#include "tests/cli/cli_session.h"
#include "tests/testkit/real_save.h"

namespace tanager::testkit {
namespace {

// Expected bytes come from calling the code writer in process on `image`, while the tool reads its
// save by path in a process of its own.
class CliParTest : public CliTest {
 protected:
  // Takes zero-based indexes into par_export_rows(), one less than the numbers --rows takes. Each
  // index must be below the row count, since operator[] does not check it.
  ParChoice ticking(std::initializer_list<std::size_t> rows, uint32_t box) const {
    ParChoice choice;
    choice.ticked.assign(par_export_rows().size(), false);
    for (const std::size_t row : rows) choice.ticked[row] = true;
    choice.box_number = box;
    return choice;
  }
  SaveImage image = real_save();
};

// Numbers, ranges and names name the same rows; each style gives the dialog's bytes.
TEST_F(CliParTest, RowsByNumberRangeOrNameGiveTheDialogsBytesInEachStyle) {
  // Indexes 0, 53 to 55, 88 and 119 are the rows written 1, 54-56, 89 and 120 on the command line.
  const ParChoice choice = ticking({0, 53, 54, 55, 88, 119}, 7);
  struct Case {
    const char* style;
    std::string expected;
  };
  for (const Case& c : {Case{"block", par_codes(image, choice, ParStyle::block)},
                        Case{"words", par_codes(image, choice, ParStyle::words)}, Case{"xml", par_xml(image, choice)}}) {
    SCOPED_TRACE(c.style);
    const CliRun by_number = cli("par " + q(PLATINUM) + " --rows 1,54-56,89,120 --box 7 --style " + c.style + " -o " +
                                 q(dir / "numbers.txt"));
    EXPECT_EQ(by_number.status, 0) << by_number.err;
    EXPECT_EQ(slurp(dir / "numbers.txt"), c.expected);
    const CliRun by_name = cli("par " + q(PLATINUM) + " --rows trainer-id,party-1,party-2,party-3,box-name,box-slot-30 --box 7 --style " +
                               c.style + " -o " + q(dir / "names.txt"));
    EXPECT_EQ(by_name.status, 0) << by_name.err;
    EXPECT_EQ(slurp(dir / "names.txt"), c.expected);
  }
  // Without --box and --style the output must equal box 1 in block style.
  EXPECT_EQ(cli("par " + q(PLATINUM) + " --rows 1 -o " + q(dir / "plain.txt")).status, 0);
  EXPECT_EQ(slurp(dir / "plain.txt"), par_codes(image, ticking({0}, 1), ParStyle::block));
}

TEST_F(CliParTest, AllTicksEveryRowThatCanBeTicked) {
  ParChoice all;
  // Greyed rows stay unticked. The box number keeps ParChoice's own default, so the tool has to
  // agree with that default too.
  for (const ParExportRow& row : par_export_rows()) all.ticked.push_back(!row.greyed());
  EXPECT_EQ(cli("par " + q(PLATINUM) + " --rows all -o " + q(dir / "all.txt")).status, 0);
  EXPECT_EQ(slurp(dir / "all.txt"), par_codes(image, all, ParStyle::block));
}

TEST_F(CliParTest, BadArgumentsWriteNothingAndExitTwo) {
  // Row 120 is taken above and 121 is refused here; 5-2 runs backwards and 1,,2 has an empty item.
  for (const std::string arguments : {"--rows 9", "--rows 0", "--rows 121", "--rows nothing", "--rows 5-2",
                                      "--rows 1 --box 19", "--rows 1 --style html", "--rows 1,,2"}) {
    SCOPED_TRACE(arguments);
    const CliRun run = cli("par " + q(PLATINUM) + " " + arguments + " -o " + q(dir / "out.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
  }
  // A valid row list is still refused when no -o names the output.
  EXPECT_EQ(cli("par " + q(PLATINUM) + " --rows 1").status, 2);
}

}  // namespace
}  // namespace tanager::testkit
