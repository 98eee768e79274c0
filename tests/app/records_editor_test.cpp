/*
 * Runs the records editor on a save image in memory and compares the stored fields with what was
 * typed. A test prepares the fixture's image, acts inside a script passed to run(), and reads the
 * image once run() has returned, since OK is what writes the fields. One test checks the mapping
 * between edits and fields with literal offsets; the others use the named fields and counters. The
 * template is also checked without being run, and a last test goes through the main window to the
 * saved file.
 */
#include "app/records_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_ids.h"
#include "app/record_counters.h"
#include "base/gbk.h"
#include "base/le.h"
#include "save/game_date.h"
#include "save/save_image.h"
#include "save/trainer_fields.h"
#include "tests/app/main_window_session.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "ui/template.h"

namespace tanager {
namespace {

using testkit::ImageBuilder;
using testkit::ScriptedShell;

constexpr int YEAR = 136, MONTH = 137, DAY = 138, HOUR = 139, MINUTE = 129, SECOND = 142;
constexpr int PEOPLE_MET = 114, FLAGS_TAKEN = 126;
// The streak edits have every second id from 143, and their 16-bit fields follow in the same
// order: edit 143 + 2k belongs to BATTLE_STREAKS + 2k. So 147 is at +4 and 161 at +18.
constexpr int SINGLE_BEST = 143, DOUBLE_BEST = 147, WIFI_LAST = 161, BATTLE_POINT_EDIT = 163;
// These have no field in the save behind them; the dialog shows them disabled and empty.
constexpr int UNUSED_EDITS[] = {102, 104, 106, 108, 110, 112};

class RecordsEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  // The script is queued first because run_records_editor returns only when the dialog is done.
  // The final check matters too: a script that did not run would otherwise pass with its
  // expectations unseen.
  void run(ScriptedShell::Script script) {
    shell.queue(RECORDS_EDITOR_TEMPLATE, std::move(script));
    run_records_editor(shell, nullptr, image);
    shell.expect_no_pending();
  }

  uint32_t u32_at(uint32_t offset) const { return read_u32(image.general(), offset); }
  uint16_t u16_at(uint32_t offset) const { return read_u16(image.general(), offset); }
  // Month and day come back as indexes from 0, while the dialog shows them from 1.
  GameDate stored_date() const { return seconds_to_date(u32_at(TRAINER_FIRST_CLEAR_TIME)); }

  // Distinct values in every field the editor shows.
  void fill_records() {
    auto general = image.general();
    // Month 5 and day 14 are indexes, so this is 15 June 2010.
    write_u32(general, TRAINER_FIRST_CLEAR_TIME, date_to_seconds(2010, 5, 14, 13, 45, 30));
    uint32_t value = 100001;
    // The sum is made before the call, so the first counter gets 111112 and the next 122223. The
    // values have to stay within 999999 here and 9999 below, or an OK without changes would clamp
    // them.
    for (const RecordCounter& counter : underground_counters()) write_counter(image, counter, value += 11111);
    value = 1001;
    for (const RecordCounter& counter : battle_counters()) write_counter(image, counter, value += 777);
  }

  SaveImage image = ImageBuilder().image();
  ScriptedShell shell;
};

void expect_date(const GameDate& date, uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                 uint32_t second) {
  EXPECT_EQ(date.year, year);
  EXPECT_EQ(date.month, month);
  EXPECT_EQ(date.day, day);
  EXPECT_EQ(date.hour, hour);
  EXPECT_EQ(date.minute, minute);
  EXPECT_EQ(date.second, second);
}

TEST_F(RecordsEditorTest, TimeZeroShowsTheFirstSecondOf2000) {
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("记录类型编辑"));
    const std::vector<std::pair<int, std::string>> shown = {{YEAR, "2000"}, {MONTH, "1"},  {DAY, "1"},
                                                            {HOUR, "0"},    {MINUTE, "0"}, {SECOND, "0"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(dialog.text(id), text) << id;
    EXPECT_EQ(dialog.text(PEOPLE_MET), "0");
    dialog.user_click(ui::ID_CANCEL);
  });
}

TEST_F(RecordsEditorTest, EachEditShowsAndStoresItsOwnField) {
  struct Field {
    int edit;
    uint32_t offset;
    uint32_t width;
  };
  // Offsets are written out instead of using the field constants, so a constant with a wrong value
  // cannot agree with itself.
  std::vector<Field> fields = {{114, 0x3CB4, 4}, {116, 0x3CC0, 4}, {118, 0x3CC4, 4}, {120, 0x3CB8, 4},
                               {122, 0x3CCC, 4}, {124, 0x3CD0, 4}, {126, 0x3CE8, 4}, {163, 0x7234, 2}};
  // Ends with k = 9: edit 161 at 0x68E0 + 18 = 0x68F2.
  for (int k = 0; k < 10; ++k) fields.push_back({143 + 2 * k, 0x68E0 + 2u * k, 2});

  // A view into the image, read again after the run. That relies on the editor writing in place
  // and not replacing the image's data.
  auto general = image.general();
  write_u32(general, 0x3C, date_to_seconds(2010, 5, 14, 13, 45, 30));
  uint32_t shown = 1000;
  // The 18 fields get 1001 to 1018 in table order. No two are alike, so two edits with swapped
  // fields would fail.
  for (const Field& field : fields) {
    ++shown;
    if (field.width == 4) {
      write_u32(general, field.offset, shown);
    } else {
      write_u16(general, field.offset, static_cast<uint16_t>(shown));
    }
  }
  run([&](ui::Dialog& dialog) {
    const std::vector<std::pair<int, std::string>> time = {{YEAR, "2010"}, {MONTH, "6"},   {DAY, "15"},
                                                           {HOUR, "13"},   {MINUTE, "45"}, {SECOND, "30"}};
    for (const auto& [id, text] : time) EXPECT_EQ(dialog.text(id), text) << id;
    uint32_t expected = 1000;
    for (const Field& field : fields) EXPECT_EQ(dialog.get_uint(field.edit), ++expected) << field.edit;

    // 2001 to 2018 fit the four digits of the narrow edits and differ from everything shown
    // before, so a field that was not stored stands out.
    uint32_t typed = 2000;
    for (const Field& field : fields) dialog.user_type(field.edit, std::to_string(++typed));
    // February 2031 has 28 days, so the 29th is stored as 1 March: month index 2, day index 0.
    const std::vector<std::pair<int, std::string>> new_time = {{YEAR, "2031"}, {MONTH, "2"},  {DAY, "29"},
                                                               {HOUR, "7"},    {MINUTE, "8"}, {SECOND, "9"}};
    for (const auto& [id, text] : new_time) dialog.user_type(id, text);
    dialog.user_click(ui::ID_OK);
  });
  uint32_t stored = 2000;
  for (const Field& field : fields) {
    ++stored;
    EXPECT_EQ(field.width == 4 ? read_u32(general, field.offset) : read_u16(general, field.offset), stored)
        << field.edit;
  }
  // Day 29 of February in a common year runs on into March, as the game counts it.
  expect_date(seconds_to_date(read_u32(general, 0x3C)), 2031, 2, 0, 7, 8, 9);
}

TEST_F(RecordsEditorTest, TypingIsLimitedAndTheUnusedEditsAreDisabledAndEmpty) {
  run([](ui::Dialog& dialog) {
    const std::vector<std::pair<int, std::string>> typed = {
        {YEAR, "2099"}, {MONTH, "12"}, {SECOND, "59"}, {PEOPLE_MET, "123456"}, {SINGLE_BEST, "1234"},
        {BATTLE_POINT_EDIT, "1234"}};
    // Each text already fills its edit, so both the extra digit and the letter must be refused:
    // "20997x" leaves "2099". Typing still reports true, because the edit itself accepts input.
    for (const auto& [id, kept] : typed) {
      EXPECT_TRUE(dialog.user_type(id, kept + "7x")) << id;
      EXPECT_EQ(dialog.text(id), kept) << id;
    }
    for (int id : UNUSED_EDITS) {
      EXPECT_FALSE(dialog.enabled(id)) << id;
      EXPECT_EQ(dialog.text(id), "") << id;
      // Edits 102 to 108 take six digits, 110 and 112 take four.
      EXPECT_EQ(dialog.limit(id), id < 110 ? 6 : 4) << id;
    }
    dialog.user_click(ui::ID_CANCEL);
  });
}

// Each part of the time is clamped on its own; the others keep what the save held (2010-06-15 13:45:30).
TEST_F(RecordsEditorTest, TimePartsAreClampedToTheirRanges) {
  struct Case {
    int edit;
    const char* typed;
    GameDate stored;  // month and day as indexes from 0
  };
  // Clamping comes in the units shown, then month and day drop by one: day 40 becomes 31 and is
  // stored as index 30, day 0 becomes 1 and index 0. The top day is 31 whatever the month. An
  // empty year counts as too small and gives 2000.
  const Case cases[] = {
      {DAY, "0", {2010, 5, 0, 13, 45, 30}},      {DAY, "40", {2010, 5, 30, 13, 45, 30}},
      {MONTH, "0", {2010, 0, 14, 13, 45, 30}},   {MONTH, "15", {2010, 11, 14, 13, 45, 30}},
      {YEAR, "1999", {2000, 5, 14, 13, 45, 30}}, {YEAR, "2150", {2099, 5, 14, 13, 45, 30}},
      {YEAR, "", {2000, 5, 14, 13, 45, 30}},     {HOUR, "24", {2010, 5, 14, 23, 45, 30}},
      {MINUTE, "75", {2010, 5, 14, 13, 59, 30}}, {SECOND, "60", {2010, 5, 14, 13, 45, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.edit));
    // Filled anew for each case, because the OK of the case before has changed the date.
    fill_records();
    run([&](ui::Dialog& dialog) {
      dialog.user_type(c.edit, c.typed);
      dialog.user_click(ui::ID_OK);
    });
    // Seconds, not the date read back: day 31 of June runs on into July, as the game counts it.
    const GameDate& d = c.stored;
    EXPECT_EQ(u32_at(TRAINER_FIRST_CLEAR_TIME), date_to_seconds(d.year, d.month, d.day, d.hour, d.minute, d.second));
  }
}

TEST_F(RecordsEditorTest, TypedCountersAreClampedAndAnEmptyEditStoresZero) {
  fill_records();
  run([](ui::Dialog& dialog) {
    dialog.user_type(FLAGS_TAKEN, "42");
    // The field held a filled, nonzero value, so the zero found afterwards must have been written
    // by OK.
    dialog.user_type(DOUBLE_BEST, "");
    dialog.user_type(WIFI_LAST, "9999");
    // set_text goes past the limit on typing. Typed digits stop at six and could not exceed
    // 999999, so this is how the clamp itself gets tested.
    dialog.set_text(PEOPLE_MET, "4000000");  // wider than typing allows
    dialog.user_click(ui::ID_OK);
  });
  EXPECT_EQ(u32_at(UNDERGROUND_FLAGS_TAKEN), 42u);
  EXPECT_EQ(u16_at(BATTLE_STREAKS + 4), 0u);
  EXPECT_EQ(u16_at(BATTLE_STREAKS + 18), 9999u);
  EXPECT_EQ(u32_at(UNDERGROUND_PEOPLE_MET), 999999u);
}

TEST_F(RecordsEditorTest, OkWithoutChangeRewritesEveryFieldWithItsOwnValue) {
  auto general = image.general();
  // The pattern makes a stray write visible, which a block of zeros could hide. It has to come
  // before fill_records(), since pattern bytes left in the fields could lie beyond the limits and
  // be clamped.
  for (std::size_t i = 0; i < general.size(); ++i) general[i] = static_cast<uint8_t>(i * 3 + 7);
  fill_records();
  const std::vector<uint8_t> before = image.data;
  run([](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); });
  EXPECT_EQ(image.data, before);
}

TEST_F(RecordsEditorTest, OkWithoutChangeClampsValuesBeyondTheLimits) {
  fill_records();
  auto general = image.general();
  // 4294967295 seconds are a little over 136 years and lead into 2136. Only the year is out of
  // range, so the other parts must survive the clamp to 2099.
  write_u32(general, TRAINER_FIRST_CLEAR_TIME, 0xFFFFFFFF);
  write_u32(general, UNDERGROUND_FLAGS_TAKEN, 1000000);
  write_u16(general, BATTLE_STREAKS + 2, 10000);
  write_u16(general, BATTLE_POINTS, 65535);
  const GameDate late = seconds_to_date(0xFFFFFFFF);
  ASSERT_GT(late.year, 2099u);
  // Taken before the run. Below, the fields already checked are copied into it from the result, so
  // the final comparison covers all the remaining bytes.
  std::vector<uint8_t> expected = image.data;
  run([](ui::Dialog& dialog) { dialog.user_click(ui::ID_OK); });

  expect_date(stored_date(), 2099, late.month, late.day, late.hour, late.minute, late.second);
  EXPECT_EQ(u32_at(UNDERGROUND_FLAGS_TAKEN), 999999u);
  EXPECT_EQ(u16_at(BATTLE_STREAKS + 2), 9999u);
  EXPECT_EQ(u16_at(BATTLE_POINTS), 9999u);
  // Nothing else changed.
  const uint32_t base = image.generalBase;
  for (uint32_t offset : {TRAINER_FIRST_CLEAR_TIME, UNDERGROUND_FLAGS_TAKEN}) {
    for (uint32_t i = 0; i < 4; ++i) expected[base + offset + i] = image.data[base + offset + i];
  }
  for (uint32_t offset : {BATTLE_STREAKS + 2, BATTLE_POINTS}) {
    for (uint32_t i = 0; i < 2; ++i) expected[base + offset + i] = image.data[base + offset + i];
  }
  EXPECT_EQ(image.data, expected);
}

TEST_F(RecordsEditorTest, CancelAndTheCloseBoxWriteNothing) {
  fill_records();
  // One copy serves both ways of dismissing, since neither may change the image.
  const std::vector<uint8_t> before = image.data;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      // Valid values that differ from the filled ones, so a write on the way out would change the
      // image.
      dialog.user_type(YEAR, "2050");
      dialog.user_type(PEOPLE_MET, "5");
      dialog.user_type(BATTLE_POINT_EDIT, "77");
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(image.data, before);
  }
}

TEST_F(RecordsEditorTest, WithoutAnImageTheEditsStayEmptyAndOkWritesNothing) {
  // An image without data has no bytes behind the fields. OK must still close the dialog, and must
  // neither write nor make the data grow.
  image = SaveImage{};
  run([](ui::Dialog& dialog) {
    for (int id : {YEAR, SECOND, PEOPLE_MET, SINGLE_BEST, BATTLE_POINT_EDIT}) EXPECT_EQ(dialog.text(id), "") << id;
    dialog.user_type(YEAR, "2020");
    dialog.user_click(ui::ID_OK);
    EXPECT_TRUE(dialog.ended());
  });
  EXPECT_TRUE(image.data.empty());
}

// The control at a step from the one with this id in template order; null when there is none.
const ui::ControlSpec* control_near(const std::vector<const ui::ControlSpec*>& controls, int id, int step = 0) {
  auto found = std::find_if(controls.begin(), controls.end(), [id](const ui::ControlSpec* c) { return c->id == id; });
  // The position is signed so that stepping back from the first control gives -1, which the next
  // check turns into null instead of a wild index.
  const auto index = found - controls.begin() + step;
  if (found == controls.end() || index < 0 || index >= static_cast<std::ptrdiff_t>(controls.size())) return nullptr;
  return controls[index];
}

// The labels beside the edits carry the system's own texts, each beside its own edit.
TEST(RecordsEditorTemplateTest, EveryEditHasItsCaption) {
  const ui::DialogTemplate& dialog_template = records_editor_template();
  // Template texts are compared as they stand, without gbk(), while the running dialog returns its
  // title in GBK.
  EXPECT_EQ(dialog_template.caption, "记录类型编辑");
  const std::vector<const ui::ControlSpec*> controls = ui::template_controls(dialog_template);
  struct Beside {
    int edit;
    const char* caption;
    int step;  // where the caption stands: the label before the edit, or the unit after it
  };
  const Beside besides[] = {
      {102, "所打败的精灵数", -1},        {104, "所捕捉到的精灵数", -1},      {106, "所得到的蛋数", -1},
      {108, "钓起来的精灵数", -1},        {110, "华丽大赛的优胜次数", -1},    {112, "缎带的获得数", -1},
      {114, "地下遇见的人数", -1},        {116, "宝石的挖掘次数", -1},        {118, "化石的挖掘次数", -1},
      {120, "家具的挖掘次数", -1},        {122, "设置陷阱的次数", -1},        {124, "中陷阱的次数", -1},
      {126, "取得旗子的次数", -1},        {143, "单人战的最高连胜数", -1},    {145, "单人战的上回连胜数", -1},
      {147, "双人2V2的最高连胜数", -1},   {149, "双人2V2的上回连胜数", -1},   {151, "多人2V2的最高连胜数", -1},
      {153, "多人2V2的上回连胜数", -1},   {155, "连机多人2V2最高连胜数", -1}, {157, "连机多人2V2上回连胜数", -1},
      {159, "Wi-Fi对战最高连胜数", -1},   {161, "Wi-Fi对战上回连胜数", -1},   {163, "战斗点数", -1},
      {YEAR, "年", 1}, {MONTH, "月", 1}, {DAY, "日", 1}, {HOUR, "时", 1}, {MINUTE, "分", 1}, {SECOND, "秒", 1},
  };
  for (const Beside& b : besides) {
    SCOPED_TRACE(b.edit);
    // Captions are found by their place in the template: -1 is the label before an edit, 1 the
    // unit after it. Inserting a control between the two breaks this even if the screen looks the
    // same.
    const ui::ControlSpec* edit = control_near(controls, b.edit);
    const ui::ControlSpec* label = control_near(controls, b.edit, b.step);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(edit->kind, ui::ControlKind::Edit);
    // The digits style is what keeps letters out while typing.
    EXPECT_NE(edit->styles & ui::STYLE_DIGITS, 0u);
    EXPECT_EQ(label->kind, ui::ControlKind::Label);
    EXPECT_EQ(label->caption, b.caption);
  }
  const std::vector<std::pair<int, std::string>> captions = {{128, "第一次通关时间"}, {ui::ID_OK, "确定"},
                                                             {ui::ID_CANCEL, "取消"}};
  for (const auto& [id, caption] : captions) {
    const ui::ControlSpec* control = control_near(controls, id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->caption, caption) << id;
  }
}

// The records are no field of the trainer form, so the commit before a save keeps what the editor stored.
class RecordsEditorInMainWindowTest : public testkit::MainWindowSession {};

TEST_F(RecordsEditorInMainWindowTest, TheCommitBeforeASaveKeepsTheRecords) {
  const std::string path = write_file("records.sav", ImageBuilder().checksums());
  // Must be queued before the window runs, as the Records click opens the editor at once.
  shell.queue(RECORDS_EDITOR_TEMPLATE, [](ui::Dialog& editor) {
    testkit::type(editor, YEAR, "2042");
    testkit::type(editor, PEOPLE_MET, "4321");
    testkit::type(editor, WIFI_LAST, "55");
    testkit::type(editor, BATTLE_POINT_EDIT, "777");
    testkit::click(editor, ui::ID_OK);
  });
  uint32_t base = 0;
  run([&](ui::Dialog& window) {
    window.user_drop_files({path});
    // Copied while the window is open, because closing it releases the image. The file is then
    // read at base + offset.
    base = app.image().generalBase;
    testkit::click(window, main_ids::RECORDS);
    testkit::click(window, main_ids::SAVE);
  });
  const std::vector<uint8_t> file = read_file("records.sav");
  ASSERT_EQ(file.size(), IMAGE_LENGTH_512K);
  // The file started with time zero, the first second of 2000. Only the year was typed, so month
  // and day keep index 0 and the clock stays at midnight.
  EXPECT_EQ(read_u32(file, base + TRAINER_FIRST_CLEAR_TIME), date_to_seconds(2042, 0, 0, 0, 0, 0));
  EXPECT_EQ(read_u32(file, base + UNDERGROUND_PEOPLE_MET), 4321u);
  EXPECT_EQ(read_u16(file, base + BATTLE_STREAKS + 18), 55u);
  EXPECT_EQ(read_u16(file, base + BATTLE_POINTS), 777u);
  EXPECT_TRUE(shell.messages().empty());
}

}  // namespace
}  // namespace tanager
