// The mystery gift editor as a person uses it, on a general block copy built in code: what it shows,
// what its OK stores (and the bytes it keeps when nothing was changed), the received ID list, the slots
// behind their arrows, and that Cancel leaves the event editor's copy alone.
#include "editors/gift_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/gbk.h"
#include "base/le.h"
#include "editors/gift_editor_ids.h"
#include "editors/monster_editor_ids.h"
#include "editors/slot_labels.h"
#include "monster/game_text.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/mystery_gifts.h"
#include "save/save_image.h"
#include "tests/testkit/dismiss.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/template_controls.h"
#include "tests/testkit/stored_monsters.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace gift_ids;
using Bytes = std::vector<uint8_t>;
using testkit::ScriptedShell;

class GiftEditorTest : public testing::Test {
 protected:
  void SetUp() override { shell.set_time_out(std::chrono::milliseconds(500)); }

  void run(ScriptedShell::Script script) {
    shell.queue(GIFT_EDITOR_TEMPLATE, std::move(script));
    run_gift_editor(host, general);
    shell.expect_no_pending();
  }
  // Runs the editor, lets the script act, then confirms it.
  void confirm(const std::function<void(ui::Dialog&)>& script = {}) {
    run([&](ui::Dialog& dialog) {
      if (script) script(dialog);
      ASSERT_TRUE(dialog.user_click(ui::ID_OK));
    });
  }

  std::span<uint8_t> gift(uint32_t i) { return gift_slot(std::span<uint8_t>(general), i); }
  std::span<uint8_t> card(uint32_t i) { return card_slot(std::span<uint8_t>(general), i); }
  std::vector<std::string> id_lines(const ui::Dialog& dialog) const {
    std::vector<std::string> lines;
    for (int i = 0; i < dialog.entry_count(ID_LIST); ++i) lines.push_back(dialog.entry_text(ID_LIST, i));
    return lines;
  }

  Bytes general = Bytes(GENERAL_BLOCK_LENGTH);
  ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  EventEditorHost host{shell, nullptr, nullptr, random, errors};
};

void type(ui::Dialog& dialog, int id, const std::string& text) { ASSERT_TRUE(dialog.user_type(id, text)) << id; }

TEST(GiftEditorTemplate, HasTheControlsOfBothSidesWithTheirCaptions) {
  const ui::DialogTemplate& dialog_template = gift_editor_template();
  EXPECT_EQ(dialog_template.number, 17);
  EXPECT_EQ(dialog_template.caption, "ふしぎなおくりもの編集");
  const auto controls = ui::template_controls(dialog_template);
  const auto spec = [&controls](int id) { return testkit::find_control(controls, id); };
  const testkit::ExpectedControl expected[] = {
      {ui::ID_OK, ui::ControlKind::Button, "OK"},
      {ui::ID_CANCEL, ui::ControlKind::Button, "キャンセル"},
      {101, ui::ControlKind::CheckBox, "ふしぎなおくりもの受取可能"},
      {158, ui::ControlKind::ListBox, ""},
      {161, ui::ControlKind::Button, "追加"},
      {160, ui::ControlKind::Button, "削除"},
      {183, ui::ControlKind::UpDown, ""},
      {186, ui::ControlKind::UpDown, ""},
      {187, ui::ControlKind::Button, "書き出し"},
      {190, ui::ControlKind::Button, "取り込み"},
      {144, ui::ControlKind::Label, "対応カード番号"},
      {141, ui::ControlKind::ComboBox, ""},
      {139, ui::ControlKind::CheckBox, "親を主人公にする"},
      {166, ui::ControlKind::CheckBox, "親を主人公にする"},
      {155, ui::ControlKind::Label, "リボン"},
      {165, ui::ControlKind::Button, "編集"},
      {109, ui::ControlKind::Button, "編集"},
      {137, ui::ControlKind::Label, ""},
      {112, ui::ControlKind::Edit, ""},
      {114, ui::ControlKind::Edit, ""},
      {129, ui::ControlKind::Radio, ""},
      {130, ui::ControlKind::Radio, "無制限"},
      {191, ui::ControlKind::CheckBox, "プラチナ"},
      {127, ui::ControlKind::Label, "日"},
  };
  testkit::expect_controls(controls, expected);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_TRUE(spec(182)->styles & ui::STYLE_READ_ONLY);
  EXPECT_EQ(spec(183)->buddy, 182);
  EXPECT_EQ(spec(186)->buddy, 185);
  EXPECT_TRUE(spec(114)->styles & ui::STYLE_MULTILINE);
  EXPECT_FALSE(spec(158)->styles & ui::STYLE_SORTED);
  for (int digits : {159, 145, 152, 150, 154, 156, 136, 168, 170, 172, 174, 118, 119, 120, 131, 122, 124, 126}) {
    EXPECT_TRUE(spec(digits)->styles & ui::STYLE_DIGITS) << digits;
  }
}

// What the controls show of the copy: the flag, the IDs, gift slot 1 and card slot 1.
TEST_F(GiftEditorTest, OpensOnTheFirstGiftAndCard) {
  general[GIFT_RECEIVABLE] = 2;
  for (uint32_t id : {700u, 3u, 2046u}) set_card_id_received(general, id, true);
  set_card_id_received(general, 0, true);
  set_card_id_received(general, 2047, true);
  gift(0)[GIFT_TYPE] = GIFT_ITEM;
  write_u16(gift(0), GIFT_CARD_NUMBER, 2);
  write_u16(gift(0), GIFT_PARAMETER, 1);  // Master Ball
  card(0)[GIFT_TYPE] = GIFT_SECRET_KEY;
  write_u16(card(0), GIFT_PARAMETER, 471);
  write_u16(card(0), CARD_ID, 17);
  gbk_to_game_text(card(0).subspan(CARD_TITLE, GIFT_TITLE_SIZE), gbk("ひみつのカギ"), GIFT_TEXT_FILL);
  gbk_to_game_text(card(0).subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE), "A\r\nB", GIFT_TEXT_FILL);
  card(0)[CARD_SHARE_COUNT] = 255;
  card(0)[CARD_SHARE_TARGETS] = SHARE_PEARL | 0x01;
  for (uint32_t k = 0; k < 3; ++k) write_u16(card(0), CARD_ICONS + 2 * k, static_cast<uint16_t>(480 + k));
  write_u16(card(0), CARD_RECEIVED_DATE, 3646);
  run([&](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), gbk("ふしぎなおくりもの編集"));
    EXPECT_TRUE(dialog.checked(RECEIVABLE));
    EXPECT_EQ(id_lines(dialog), (std::vector<std::string>{"3", "700", "2046"}));
    EXPECT_EQ(dialog.text(182), "1");
    EXPECT_EQ(dialog.text(CARD_NUMBER_FIELD), "2");
    EXPECT_EQ(dialog.entry_count(141), 13);
    EXPECT_EQ(dialog.selected_text(141), gbk("物品  "));
    EXPECT_EQ(dialog.entry_text(141, 12), gbk("秘密钥匙"));
    EXPECT_EQ(dialog.entry_count(143), 446);
    EXPECT_EQ(dialog.selected_text(143), item_name_of(item_name_lists(), 1));
    EXPECT_FALSE(dialog.checked(139));
    EXPECT_EQ(dialog.text(152), "1");
    // Only the control of the type can be changed.
    for (int id : {139, 148, 152, 150, 154, 156}) EXPECT_FALSE(dialog.enabled(id)) << id;
    EXPECT_TRUE(dialog.enabled(143));
    EXPECT_EQ(dialog.text(137), gbk("1: (空缺)"));

    EXPECT_EQ(dialog.text(185), "1");
    EXPECT_EQ(dialog.text(CARD_ID_FIELD), "17");
    EXPECT_EQ(dialog.selected_text(103), gbk("秘密钥匙"));
    EXPECT_TRUE(dialog.enabled(174));
    EXPECT_EQ(dialog.text(174), "471");
    EXPECT_EQ(dialog.selected_entry(176), 0);  // 471 is no application
    EXPECT_EQ(dialog.text(TITLE), gbk("ひみつのカギ"));
    EXPECT_EQ(dialog.text(COMMENT), "A\r\nB");
    EXPECT_TRUE(dialog.checked(SHARES_UNLIMITED));
    EXPECT_FALSE(dialog.checked(SHARES_COUNTED));
    EXPECT_EQ(dialog.text(SHARE_COUNT), "0");
    EXPECT_FALSE(dialog.checked(TARGET_DIAMOND));
    EXPECT_TRUE(dialog.checked(TARGET_PEARL));
    EXPECT_FALSE(dialog.checked(TARGET_PLATINUM));
    EXPECT_EQ(dialog.text(ICONS[2]), "482");
    EXPECT_EQ(dialog.text(YEAR), "2009");
    EXPECT_EQ(dialog.text(MONTH), "12");
    EXPECT_EQ(dialog.text(DAY), "25");
    dialog.user_click(ui::ID_CANCEL);
  });
}

// Confirmed without a change, every byte stays, even those the controls cannot show: a flag of 2, a
// type the list does not name, an owner flag of 5, an unknown item, a card number of 7, a card ID of 0,
// a date beyond 2099, bytes after a title's end and a code the character table lacks.
TEST_F(GiftEditorTest, UntouchedOkKeepsEveryByte) {
  general[GIFT_RECEIVABLE] = 2;
  for (uint32_t i = 0; i < GIFT_COUNT; ++i) {
    gift(i)[GIFT_TYPE] = static_cast<uint8_t>(i == 0 ? 13 : i == 1 ? GIFT_POKEMON : GIFT_ITEM);
    write_u16(gift(i), GIFT_CARD_NUMBER, 7);
    write_u16(gift(i), GIFT_PARAMETER, i == 1 ? 5 : 9999);
  }
  for (uint32_t i = 0; i < CARD_COUNT; ++i) {
    card(i)[GIFT_TYPE] = static_cast<uint8_t>(i == 0 ? 14 : GIFT_POKETCH_APP);
    write_u16(card(i), GIFT_PARAMETER, 40);
    write_u16(card(i), CARD_ID, 0);
    std::fill_n(card(i).begin() + CARD_TITLE, GIFT_TITLE_SIZE, 0x00);  // no terminator: eleven-odd ？
    write_u16(card(i), CARD_TITLE, 0x0113);                            // a code without a character
    write_u16(card(i), CARD_TITLE + 2, GAME_TEXT_END);
    card(i)[CARD_SHARE_COUNT] = 254;
    write_u16(card(i), CARD_RECEIVED_DATE, 60000);
  }
  const Bytes before = general;
  confirm([](ui::Dialog& dialog) {
    // Every slot shown and left by its arrows is stored too.
    for (int k = 0; k < 8; ++k) dialog.user_move_updown(183, 1);
    for (int k = 0; k < 3; ++k) dialog.user_move_updown(186, 1);
    EXPECT_EQ(dialog.text(182), "8");
    EXPECT_EQ(dialog.text(185), "3");
  });
  EXPECT_EQ(general, before);
}

// What the person types is stored within what each field holds.
TEST_F(GiftEditorTest, TypedNumbersAreClampedToTheirFields) {
  struct Case {
    const char* card_number;
    const char* card_id;
    const char* share_count;
    const char* year;
    const char* month;
    const char* day;
    uint16_t stored_card_number, stored_card_id;
    uint8_t stored_share_count;
    uint16_t stored_days;
  };
  const Case cases[] = {
      {"7", "0", "300", "1999", "0", "0", 3, 1, 254, 0},  // 2000-01-01
      {"", "5000", "", "2150", "13", "32", 0, 2046, 0, days_of_date(2099, 11, 30)},
      {"2", "", "12", "2001", "2", "31", 2, 1, 12, days_of_date(2001, 2, 2)},           // 31 February: 3 March
      {"3", "2046", "254", "2004", "2", "31", 3, 2046, 254, days_of_date(2004, 2, 1)},  // leap: 2 March
      {"99999", "1", "0", "", "", "", 3, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card_id);
    confirm([&](ui::Dialog& dialog) {
      type(dialog, CARD_NUMBER_FIELD, c.card_number);
      type(dialog, CARD_ID_FIELD, c.card_id);
      ASSERT_TRUE(dialog.user_click(SHARES_COUNTED));
      type(dialog, SHARE_COUNT, c.share_count);
      type(dialog, YEAR, c.year);
      type(dialog, MONTH, c.month);
      type(dialog, DAY, c.day);
    });
    EXPECT_EQ(read_u16(gift(0), GIFT_CARD_NUMBER), c.stored_card_number);
    EXPECT_EQ(read_u16(card(0), CARD_ID), c.stored_card_id);
    EXPECT_EQ(card(0)[CARD_SHARE_COUNT], c.stored_share_count);
    EXPECT_EQ(read_u16(card(0), CARD_RECEIVED_DATE), c.stored_days);
  }
  // "無制限" stores 255 and shows the count as 0.
  confirm([](ui::Dialog& dialog) {
    type(dialog, SHARE_COUNT, "5");
    ASSERT_TRUE(dialog.user_click(SHARES_UNLIMITED));
  });
  EXPECT_EQ(card(0)[CARD_SHARE_COUNT], 255);
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.text(SHARE_COUNT), "0");
    EXPECT_TRUE(dialog.checked(SHARES_UNLIMITED));
    dialog.user_click(ui::ID_CANCEL);
  });
}

// The owner flag of a monster gift keeps its value until the person clicks its box or changes the type;
// the flag box itself stores 0 when ticked and 1 when not.
TEST_F(GiftEditorTest, AnOwnerFlagOfFiveIsKeptUntilItsBoxOrTheTypeIsTouched) {
  gift(0)[GIFT_TYPE] = GIFT_POKEMON;
  write_u16(gift(0), GIFT_PARAMETER, 5);
  card(0)[GIFT_TYPE] = GIFT_EGG;
  write_u16(card(0), GIFT_PARAMETER, 5);
  confirm([](ui::Dialog& dialog) {
    EXPECT_FALSE(dialog.checked(139));
    EXPECT_TRUE(dialog.enabled(139));
    EXPECT_TRUE(dialog.enabled(166));
    EXPECT_FALSE(dialog.user_type(152, "77"));  // the rule's edit is no monster's parameter
  });
  EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 5);
  EXPECT_EQ(read_u16(card(0), GIFT_PARAMETER), 5);

  confirm([](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_click(139));
    ASSERT_TRUE(dialog.user_pick(103, 1));  // the card's type: another entry, the same flag box
  });
  EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 0);
  EXPECT_EQ(card(0)[GIFT_TYPE], GIFT_POKEMON);
  EXPECT_EQ(read_u16(card(0), GIFT_PARAMETER), 1);
}

// Picking "物品  " enables the item list alone; the parameter becomes the id of the item picked.
TEST_F(GiftEditorTest, TheItemTypeEnablesOnlyTheItemList) {
  write_u16(gift(0), GIFT_PARAMETER, 5);
  const int item_type = 3;
  confirm([&](ui::Dialog& dialog) {
    for (int id : {139, 143, 148, 152, 150, 154, 156}) EXPECT_FALSE(dialog.enabled(id)) << id;
    ASSERT_TRUE(dialog.user_pick(141, item_type));
    for (int id : {139, 148, 152, 150, 154, 156}) EXPECT_FALSE(dialog.enabled(id)) << id;
    EXPECT_TRUE(dialog.enabled(143));
    EXPECT_FALSE(dialog.user_type(152, "7"));
    const int found = dialog.find_exact(143, item_name_of(item_name_lists(), 1));
    ASSERT_GT(found, 0);
    ASSERT_TRUE(dialog.user_pick(143, found));
  });
  EXPECT_EQ(gift(0)[GIFT_TYPE], GIFT_ITEM);
  EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 1);

  // A type without a parameter writes 0; the numbered types take their edit, at most 65535.
  confirm([](ui::Dialog& dialog) { ASSERT_TRUE(dialog.user_pick(141, GIFT_MEMBER_CARD)); });
  EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 0);
  for (int type_entry : {GIFT_RULE, GIFT_SEAL, GIFT_ACCESSORY, GIFT_SECRET_KEY}) {
    const int edit = type_entry == GIFT_RULE        ? 152
                     : type_entry == GIFT_SEAL      ? 150
                     : type_entry == GIFT_ACCESSORY ? 154
                                                    : 156;
    confirm([&](ui::Dialog& dialog) {
      ASSERT_TRUE(dialog.user_pick(141, type_entry));
      type(dialog, edit, "99999");
    });
    EXPECT_EQ(gift(0)[GIFT_TYPE], type_entry);
    EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 65535);
  }
  confirm([](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_pick(141, GIFT_POKETCH_APP));
    ASSERT_TRUE(dialog.user_pick(148, 11));
  });
  EXPECT_EQ(read_u16(gift(0), GIFT_PARAMETER), 11);
}

// The arrows store the slot they leave before they show the next, so edits survive a move there and
// back; a slot never shown keeps its bytes.
TEST_F(GiftEditorTest, SlotsAreStoredBeforeTheArrowsShowTheNext) {
  gift(1)[GIFT_TYPE] = GIFT_RULE;
  write_u16(gift(1), GIFT_PARAMETER, 12);
  write_u16(card(2), CARD_ID, 300);
  confirm([](ui::Dialog& dialog) {
    type(dialog, CARD_NUMBER_FIELD, "1");
    ASSERT_TRUE(dialog.user_move_updown(183, 1));
    EXPECT_EQ(dialog.text(182), "2");
    EXPECT_EQ(dialog.text(CARD_NUMBER_FIELD), "0");
    EXPECT_EQ(dialog.text(152), "12");
    EXPECT_TRUE(dialog.enabled(152));
    type(dialog, 152, "34");
    ASSERT_TRUE(dialog.user_move_updown(183, -1));
    EXPECT_EQ(dialog.text(CARD_NUMBER_FIELD), "1");
    ASSERT_TRUE(dialog.user_move_updown(183, 1));
    EXPECT_EQ(dialog.text(152), "34");
    ASSERT_TRUE(dialog.user_move_updown(186, 2));
    EXPECT_EQ(dialog.text(CARD_ID_FIELD), "300");
    type(dialog, TITLE, "ABC");
  });
  EXPECT_EQ(read_u16(gift(0), GIFT_CARD_NUMBER), 1);
  EXPECT_EQ(read_u16(gift(1), GIFT_PARAMETER), 34);
  EXPECT_EQ(read_u16(card(2), CARD_ID), 300);
  EXPECT_EQ(game_text_to_gbk(card(2).subspan(CARD_TITLE, GIFT_TITLE_SIZE)), "ABC");
  EXPECT_TRUE(std::all_of(gift(2).begin(), gift(2).end(), [](uint8_t b) { return b == 0; }));
}

// A title or comment typed into is written with the fill of gift texts; a line break is one character.
TEST_F(GiftEditorTest, ATypedTitleAndCommentAreWrittenWithTheirFill) {
  std::fill_n(card(0).begin() + CARD_TITLE, GIFT_TITLE_SIZE, 0x00);
  confirm([](ui::Dialog& dialog) {
    type(dialog, TITLE, gbk("わざマシン"));
    type(dialog, COMMENT, "AB\r\nC");
  });
  const auto title = card(0).subspan(CARD_TITLE, GIFT_TITLE_SIZE);
  EXPECT_EQ(game_text_to_gbk(title), gbk("わざマシン"));
  EXPECT_EQ(read_u16(title, 10), GAME_TEXT_END);
  EXPECT_TRUE(std::all_of(title.begin() + 12, title.end(), [](uint8_t b) { return b == 0xFF; }));
  const auto comment = card(0).subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE);
  EXPECT_EQ(read_u16(comment, 4), 0xE000);
  EXPECT_EQ(read_u16(comment, 8), GAME_TEXT_END);
  EXPECT_EQ(game_text_to_gbk(comment), "AB\r\nC");
}

// The title and comment take only what the game can store, as many characters as their fields hold: 35
// for the title (under its limit of 40 GBK bytes) and 249 for the comment.
TEST_F(GiftEditorTest, TheTitleAndCommentTakeOnlyWhatTheGameCanStore) {
  confirm([](ui::Dialog& dialog) {
    for (int edit : {TITLE, COMMENT}) {
      SCOPED_TRACE(edit);
      EXPECT_FALSE(dialog.user_type(edit, gbk("小智")));
      EXPECT_TRUE(dialog.user_type(edit, gbk("ヒカリ小")));
      EXPECT_EQ(dialog.text(edit), gbk("ヒカリ"));
    }
    EXPECT_TRUE(dialog.user_type(TITLE, std::string(36, 'A')));
    EXPECT_EQ(dialog.text(TITLE), std::string(35, 'A'));
    EXPECT_TRUE(dialog.user_type(COMMENT, std::string(250, 'B')));
    EXPECT_EQ(dialog.text(COMMENT), std::string(249, 'B'));
  });
  EXPECT_EQ(game_text_to_gbk(card(0).subspan(CARD_TITLE, GIFT_TITLE_SIZE)), std::string(35, 'A'));
  EXPECT_EQ(game_text_to_gbk(card(0).subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE)), std::string(249, 'B'));
}

TEST_F(GiftEditorTest, TheReceivableBoxStoresOneOrZeroOnceClicked) {
  general[GIFT_RECEIVABLE] = 2;
  confirm([](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_click(RECEIVABLE));
    ASSERT_TRUE(dialog.user_click(RECEIVABLE));
  });
  EXPECT_EQ(general[GIFT_RECEIVABLE], 1);
  confirm([](ui::Dialog& dialog) { ASSERT_TRUE(dialog.user_click(RECEIVABLE)); });
  EXPECT_EQ(general[GIFT_RECEIVABLE], 0);
}

// IDs go in by binary search: in order, never twice, 0 as 1 and beyond 2046 as 2046; the selection moves
// to the entry that took a removed one's place. OK stores the list as the bit set.
TEST_F(GiftEditorTest, ReceivedIdsAreAddedInOrderAndRemovedBySelection) {
  general[RECEIVED_CARD_IDS] = 0x01;               // bit 0: no card's, kept
  general[RECEIVED_CARD_IDS + 255] = 0x80 | 0x01;  // bit 2047 kept, ID 2040 cleared below
  confirm([&](ui::Dialog& dialog) {
    EXPECT_EQ(id_lines(dialog), (std::vector<std::string>{"2040"}));
    ASSERT_TRUE(dialog.user_pick(ID_LIST, 0));
    ASSERT_TRUE(dialog.user_click(ID_REMOVE));
    EXPECT_TRUE(id_lines(dialog).empty());
    ASSERT_TRUE(dialog.user_click(ID_REMOVE));  // nothing selected: nothing happens
    for (const char* typed : {"20", "5000", "0", "10", "15", "20", "3", "30", "12"}) {
      type(dialog, ID_EDIT, typed);
      ASSERT_TRUE(dialog.user_click(ID_ADD));
    }
    EXPECT_EQ(id_lines(dialog), (std::vector<std::string>{"1", "3", "10", "12", "15", "20", "30", "2046"}));
    type(dialog, ID_EDIT, "");
    ASSERT_TRUE(dialog.user_click(ID_ADD));  // no number: nothing added
    EXPECT_EQ(dialog.entry_count(ID_LIST), 8);
    ASSERT_TRUE(dialog.user_pick(ID_LIST, 2));
    ASSERT_TRUE(dialog.user_click(ID_REMOVE));
    EXPECT_EQ(dialog.selected_text(ID_LIST), "12");
    ASSERT_TRUE(dialog.user_pick(ID_LIST, 6));
    ASSERT_TRUE(dialog.user_click(ID_REMOVE));
    EXPECT_EQ(dialog.selected_text(ID_LIST), "30");
  });
  std::vector<uint32_t> received;
  for (uint32_t id = 0; id < 2048; ++id) {
    if (card_id_received(general, id)) received.push_back(id);
  }
  EXPECT_EQ(received, (std::vector<uint32_t>{0, 1, 3, 12, 15, 20, 30, 2047}));
}

// Cancel and the close box leave the event editor's copy byte for byte as it was, whatever was changed.
TEST_F(GiftEditorTest, CancelAndTheCloseBoxLeaveTheCopyAlone) {
  gift(0)[GIFT_TYPE] = GIFT_POKEMON;
  write_u16(gift(0), GIFT_PARAMETER, 5);
  const Bytes before = general;
  for (testkit::Dismissal how : testkit::BOTH_DISMISSALS) {
    run([&](ui::Dialog& dialog) {
      ASSERT_TRUE(dialog.user_click(RECEIVABLE));
      ASSERT_TRUE(dialog.user_click(139));
      type(dialog, ID_EDIT, "5");
      ASSERT_TRUE(dialog.user_click(ID_ADD));
      ASSERT_TRUE(dialog.user_move_updown(183, 1));  // stores slot 1 into the gift editor's own copy
      type(dialog, TITLE, "X");
      ASSERT_TRUE(dialog.user_move_updown(186, 1));
      testkit::dismiss(dialog, how);
      EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(general, before);
  }
}

TEST_F(GiftEditorTest, WithoutACopyItShowsAndChangesNothing) {
  general.clear();
  run([](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.entry_count(ID_LIST), 0);
    EXPECT_EQ(dialog.text(CARD_NUMBER_FIELD), "");
    EXPECT_TRUE(dialog.user_click(187));  // no file dialog opens
    type(dialog, ID_EDIT, "5");
    EXPECT_TRUE(dialog.user_click(ID_ADD));
    EXPECT_EQ(dialog.entry_count(ID_LIST), 0);
    EXPECT_TRUE(dialog.user_click(ui::ID_OK));
    EXPECT_TRUE(dialog.ended());
  });
  EXPECT_TRUE(errors.messages.empty());
}

// The monster label shows the gift's monster and follows an import into it.
TEST_F(GiftEditorTest, TheMonsterButtonsWorkOnTheCurrentSlotsMonster) {
  testkit::TempDir dir;
  const Bytes monster = testkit::stored_monster(MONSTER_PARTY_SIZE, 25, 0x12345678, gbk("PIKA"));
  std::copy(monster.begin(), monster.end(), card(1).begin() + GIFT_MONSTER);
  confirm([&](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_move_updown(186, 1));
    EXPECT_EQ(dialog.text(110), "2: PIKA");
    EXPECT_NE(dialog.label_colour(110), LABEL_EMPTY);  // drawn in its gender's colour
    EXPECT_EQ(dialog.label_colour(137), LABEL_EMPTY);  // the empty first gift
    shell.queue_save(dir / "pika.bin");
    ASSERT_TRUE(dialog.user_click(107));
    ASSERT_TRUE(dialog.user_move_updown(183, 4));
    shell.queue_open({dir / "pika.bin"});
    ASSERT_TRUE(dialog.user_click(164));
    EXPECT_EQ(dialog.text(137), "5: PIKA");
    // The editor opens on the slot's monster; its OK writes into the gift editor's copy and relabels.
    shell.queue(monster_editor_ids::TEMPLATE, [](ui::Dialog& editor) {
      EXPECT_EQ(editor.text(monster_editor_ids::NICKNAME), "PIKA");
      ASSERT_TRUE(editor.user_type(monster_editor_ids::NICKNAME, "PIKB"));
      ASSERT_TRUE(editor.user_click(ui::ID_OK));
    });
    ASSERT_TRUE(dialog.user_click(165));
    EXPECT_EQ(dialog.text(137), "5: PIKB");
  });
  EXPECT_TRUE(std::equal(monster.begin(), monster.end(), card(1).begin() + GIFT_MONSTER));
  EXPECT_FALSE(std::equal(monster.begin(), monster.end(), gift(4).begin() + GIFT_MONSTER));
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager
