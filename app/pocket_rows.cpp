/*
 * Ties the controls of each bag row to the function that yields its pocket, in one table built on
 * first use and shared by reference.
 */
#include "app/pocket_rows.h"

#include "editors/item_pocket.h"

namespace tanager {

// The key items must stay last, because POCKET_ROWS_SELECTED_TOGETHER covers the first seven rows
// by position.
const std::array<PocketRow, POCKET_ROW_COUNT>& pocket_rows() {
  static const std::array<PocketRow, POCKET_ROW_COUNT> rows = {{
      {158, "普通道具", 6175, 6178, 5176, 9010, 4179, 995, pocket_items},
      {180, "药品", 6181, 6183, 5182, 9011, 4184, 995, pocket_medicine},
      {186, "精灵球", 6187, 6190, 5188, 9012, 4191, 995, pocket_balls},
      {192, "技能机", 6193, 6196, 5194, 9013, 4197, 95, pocket_tms},
      {198, "树果", 6199, 6202, 5200, 9014, 4203, 995, pocket_berries},
      {204, "信", 6205, 6208, 5206, 9015, 4209, 995, pocket_mail},
      {210, "战斗道具", 6211, 6214, 5212, 9016, 4215, 995, pocket_battle_items},
      {105, "贵重道具", 6106, 6109, 5107, 9017, 4110, 1, pocket_key_items},
  }};
  return rows;
}

}  // namespace tanager
