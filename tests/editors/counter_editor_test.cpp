#include "editors/counter_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "save/counter_fields.h"
#include "save/save_image.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "ui/template.h"

namespace tanager {
namespace {

using testkit::ImageBuilder;
using testkit::ScriptedShell;

// Edits of the accessory editor by row.
constexpr int WHITE_FLUFF = 102;   // row 0, low nibble of 0x4E38, max 15
constexpr int YELLOW_FLUFF = 104;  // row 1, high nibble of 0x4E38
constexpr int ROUND_PEBBLE = 114;  // row 6, low nibble of 0x4E3B, max 12
constexpr int PINK_SCALE = 126;    // row 12, low nibble of 0x4E3E, max 10
constexpr int CONFETTI = 222;      // row 60, low nibble of 0x4E56, max 9
constexpr int PARASOL = 224;       // row 61, bit 0 of 0x4E58, max 1
constexpr int METEOR = 300;        // row 99, bit 6 of 0x4E5C

class CounterEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  void run_accessories(ScriptedShell::Script script) {
    shell.queue(ACCESSORY_EDITOR_TEMPLATE, std::move(script));
    run_accessory_editor(shell, nullptr, image);
    shell.expect_no_pending();
  }
  void run_seals(ScriptedShell::Script script) {
    shell.queue(SEAL_EDITOR_TEMPLATE, std::move(script));
    run_seal_editor(shell, nullptr, image);
    shell.expect_no_pending();
  }

  uint8_t& general(uint32_t offset) { return image.general()[offset]; }

  SaveImage image = ImageBuilder().image();
  ScriptedShell shell;
};

const ui::ControlSpec* control_of(const ui::DialogTemplate& dialog_template, int id) {
  for (const ui::ControlSpec* spec : ui::template_controls(dialog_template)) {
    if (spec->id == id) return spec;
  }
  return nullptr;
}

// Each row is an edit for digits with its label, the static of the id before it, captioned in row order.
TEST(CounterEditorTemplateTest, EveryRowHasItsEditAndItsLabel) {
  struct Case {
    const ui::DialogTemplate& dialog_template;
    int number;
    const char* caption;
    std::span<const CounterField> fields;
    std::size_t rows;
  };
  for (const Case& c : {Case{accessory_editor_template(), 14, "装饰品编辑", accessory_fields(), 100},
                        Case{seal_editor_template(), 18, "贴纸编辑", seal_fields(), 77}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.dialog_template.number, c.number);
    EXPECT_EQ(c.dialog_template.caption, c.caption);
    ASSERT_EQ(c.fields.size(), c.rows);
    std::vector<int> edits;
    for (const CounterField& field : c.fields) {
      SCOPED_TRACE(field.control_id);
      const ui::ControlSpec* edit = control_of(c.dialog_template, field.control_id);
      const ui::ControlSpec* label = control_of(c.dialog_template, field.control_id - 1);
      ASSERT_NE(edit, nullptr);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(edit->kind, ui::ControlKind::Edit);
      EXPECT_TRUE(edit->styles & ui::STYLE_DIGITS);
      EXPECT_EQ(label->kind, ui::ControlKind::Label);
      EXPECT_EQ(label->caption, field.caption);
      edits.push_back(field.control_id);
    }
    // The edits are 102, 104, ... in some order: each once.
    std::sort(edits.begin(), edits.end());
    for (std::size_t k = 0; k < edits.size(); ++k) EXPECT_EQ(edits[k], 102 + 2 * static_cast<int>(k));
    EXPECT_NE(control_of(c.dialog_template, ui::ID_OK), nullptr);
    EXPECT_NE(control_of(c.dialog_template, ui::ID_CANCEL), nullptr);
  }
  EXPECT_STREQ(accessory_fields()[0].caption, "白色柔毛");
  EXPECT_STREQ(accessory_fields()[60].caption, "彩色纸屑");
  EXPECT_STREQ(accessory_fields()[99].caption, "流星");
  EXPECT_STREQ(seal_fields()[76].caption, "字母贴纸?");
}

TEST_F(CounterEditorTest, EditsTakeTheDigitsOfTheirMax) {
  struct Case {
    int edit;
    int digits;
  };
  run_accessories([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("装饰品编辑"));
    for (const Case& c : {Case{WHITE_FLUFF, 2}, Case{ROUND_PEBBLE, 2}, Case{PINK_SCALE, 2}, Case{CONFETTI, 1},
                          Case{PARASOL, 1}, Case{METEOR, 1}}) {
      EXPECT_EQ(dialog.limit(c.edit), c.digits) << c.edit;
      EXPECT_EQ(dialog.text(c.edit), "0") << c.edit;
    }
    dialog.user_click(ui::ID_CANCEL);
  });
  run_seals([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("贴纸编辑"));
    for (int edit : {102, 126, 134, 254}) EXPECT_EQ(dialog.limit(edit), 2) << edit;
    dialog.user_click(ui::ID_CANCEL);
  });
}

// Typed values are limited to the row's max; nibbles and flags share their bytes with the next rows.
TEST_F(CounterEditorTest, TypedAccessoriesAreLimitedAndPackedIntoTheirBits) {
  struct Case {
    int edit;
    const char* typed;
    uint32_t offset;
    uint8_t expected;
  };
  const Case cases[] = {
      {ROUND_PEBBLE, "13", 0x4E3B, 0x0C},  // max 12
      {PINK_SCALE, "11", 0x4E3E, 0x0A},    // max 10
      {CONFETTI, "9", 0x4E56, 0x09},
      {METEOR, "1", 0x4E5C, 0x40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    image = ImageBuilder().image();
    run_accessories([&](ui::Dialog& dialog) {
      EXPECT_TRUE(dialog.user_type(c.edit, c.typed));
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(general(c.offset), c.expected);
  }
  run_accessories([](ui::Dialog& dialog) {
    dialog.user_type(WHITE_FLUFF, "7");
    dialog.user_type(YELLOW_FLUFF, "3");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(0x4E38), 0x37);
  // A one-bit accessory takes one digit, and any of 2 to 9 stores as owned.
  for (char digit = '2'; digit <= '9'; ++digit) {
    image = ImageBuilder().image();
    run_accessories([&](ui::Dialog& dialog) {
      dialog.user_type(PARASOL, std::string{digit, '5'});
      EXPECT_EQ(dialog.text(PARASOL), std::string(1, digit));
      dialog.user_click(ui::ID_OK);
    });
    EXPECT_EQ(general(0x4E58), 0x01) << digit;
  }
}

// Every field cleared from a block of set bits: exactly the fields' bits go, and 0x4E57, the high nibble
// of 0x4E56 and bit 7 of 0x4E5C, which no row holds, stay set with everything else.
TEST_F(CounterEditorTest, OnlyTheFieldsBitsChange) {
  std::fill(image.general().begin(), image.general().end(), uint8_t{0xFF});
  std::vector<uint8_t> expected = image.data;
  const auto at = [&](uint32_t offset) -> uint8_t& { return expected[image.generalBase + offset]; };
  for (uint32_t offset = 0x4E38; offset <= 0x4E55; ++offset) at(offset) = 0x00;
  at(0x4E56) = 0xF0;
  for (uint32_t offset = 0x4E58; offset <= 0x4E5B; ++offset) at(offset) = 0x00;
  at(0x4E5C) = 0x80;
  run_accessories([](ui::Dialog& dialog) {
    // Nibbles of 15 show as they are, over the max of most rows.
    EXPECT_EQ(dialog.text(PINK_SCALE), "15");
    EXPECT_EQ(dialog.text(CONFETTI), "15");
    EXPECT_EQ(dialog.text(METEOR), "1");
    for (const CounterField& field : accessory_fields()) dialog.user_type(field.control_id, "0");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(image.data, expected);
}

// Confirmed untouched, values over their max are stored as the max; the bits around them stay.
TEST_F(CounterEditorTest, ValuesOverTheirMaxAreStoredAsTheMax) {
  general(0x4E3E) = 0x5F;  // pink scale 15 (max 10), next row 5
  general(0x4E56) = 0xAF;  // confetti 15 (max 9), high nibble belongs to no row
  general(0x64A4) = 150;   // 雾之贴纸A
  general(0x6494) = 255;
  general(0x64E0) = 99;
  run_accessories([](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); });
  EXPECT_EQ(general(0x4E3E), 0x5A);
  EXPECT_EQ(general(0x4E56), 0xA9);
  run_seals([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(126), "150");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(0x64A4), 99);
  EXPECT_EQ(general(0x6494), 99);
  EXPECT_EQ(general(0x64E0), 99);
}

// The line and fog seals trade edits: 126-132 show the fog seals (0x64A4-0x64A7), 134-140 the lines
// (0x64A0-0x64A3); every other seal k shows in 102 + 2k.
TEST_F(CounterEditorTest, SealEditsShowAndStoreTheirOwnBytes) {
  for (uint32_t k = 0; k < SEAL_ROWS; ++k) general(SEAL_COUNTS + k) = static_cast<uint8_t>(k + 1);
  run_seals([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(126), "17");  // byte 0x64A4
    EXPECT_EQ(dialog.text(132), "20");
    EXPECT_EQ(dialog.text(134), "13");  // byte 0x64A0
    EXPECT_EQ(dialog.text(140), "16");
    EXPECT_EQ(dialog.text(124), "12");
    EXPECT_EQ(dialog.text(142), "21");
    EXPECT_EQ(dialog.text(254), "77");
    EXPECT_EQ(dialog.text(125), gbk("雾之贴纸A"));
    EXPECT_EQ(dialog.text(133), gbk("线条贴纸A"));
    dialog.user_type(126, "42");
    dialog.user_type(134, "7");
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(general(0x64A4), 42);
  EXPECT_EQ(general(0x64A0), 7);
  EXPECT_EQ(general(0x64A1), 14);
  EXPECT_EQ(general(0x64A5), 18);
}

TEST_F(CounterEditorTest, CancelAndTheCloseBoxWriteNothing) {
  general(0x4E3E) = 0x0F;
  general(0x64A4) = 150;
  const std::vector<uint8_t> before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run_accessories([&](ui::Dialog& dialog) {
      dialog.user_type(WHITE_FLUFF, "9");
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    run_seals([&](ui::Dialog& dialog) {
      dialog.user_type(102, "9");
      testkit::dismiss(dialog, how);
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(CounterEditorTest, WithoutAnImageTheEditsStayAsTheTemplateMadeThem) {
  image = SaveImage{};
  run_accessories([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(WHITE_FLUFF), "");
    EXPECT_EQ(dialog.limit(WHITE_FLUFF), 0);
    dialog.user_type(WHITE_FLUFF, "5");
    dialog.user_click(ui::ID_OK);
    EXPECT_TRUE(dialog.ended());
  });
  EXPECT_FALSE(image.present);
  EXPECT_TRUE(image.data.empty());
}

}  // namespace
}  // namespace tanager
