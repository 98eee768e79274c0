#include "codes/par_export_table.h"

#include <gtest/gtest.h>

#include <set>

namespace tanager {
namespace {

// The rows in writing order: 120 of them, the greyed ones (which hold no regions) where they stand, and
// every check box and name once, so the dialog and the command line address each row unambiguously.
TEST(ParExportTable, HoldsTheRowsInWritingOrderWithTheGreyedOnesInPlace) {
  const std::vector<ParExportRow>& rows = par_export_rows();
  ASSERT_EQ(rows.size(), 120u);
  std::set<int> greyed, check_boxes;
  std::set<std::string> names;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].greyed()) greyed.insert(static_cast<int>(r + 1));
    check_boxes.insert(rows[r].check_box);
    names.insert(rows[r].name);
  }
  EXPECT_EQ(greyed, (std::set<int>{9, 20, 21, 22, 23, 24, 25, 48, 49, 50, 51, 52, 53, 80}));
  EXPECT_EQ(check_boxes.size(), rows.size());
  EXPECT_EQ(names.size(), rows.size());
  EXPECT_EQ(rows[0].check_box, 102);
  EXPECT_EQ(rows[53].check_box, 137);   // party monster 1
  EXPECT_EQ(rows[88].check_box, 214);   // the box name
  EXPECT_EQ(rows[119].check_box, 245);  // box slot 30
  EXPECT_EQ(par_row_named("box-slot-30"), 119u);
  EXPECT_EQ(par_row_of_check_box(999), std::nullopt);
}

}  // namespace
}  // namespace tanager
