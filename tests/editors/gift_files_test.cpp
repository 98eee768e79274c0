// The gift and card files of the mystery gift editor, through its buttons as a person uses them: the
// file dialogs, the messages, slots copied through files, and every real gift and card of the fixtures
// in and out byte for byte.
#include "editors/gift_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/gbk.h"
#include "base/le.h"
#include "editors/gift_editor.h"
#include "editors/gift_editor_ids.h"
#include "editors/monster_editor_ids.h"
#include "monster/game_text.h"
#include "monster/monster_fields.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/mystery_gifts.h"
#include "save/save_image.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace gift_ids;
using Bytes = std::vector<uint8_t>;
using testkit::ScriptedShell;

const std::string CANNOT_OPEN = "文件无法打开                    .";
const std::string CANNOT_READ = "无法读取文件                    .";

constexpr int EXPORT_GIFT = 187;
constexpr int IMPORT_GIFT = 188;
constexpr int EXPORT_CARD = 189;
constexpr int IMPORT_CARD = 190;

Bytes file_bytes(const std::filesystem::path& path) { return read_whole_file(path).bytes; }

std::vector<std::filesystem::path> fixtures_in(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(testkit::fixture(folder))) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class GiftFilesTest : public testing::Test {
 public:
  std::span<uint8_t> gift(uint32_t i) { return gift_slot(std::span<uint8_t>(general), i); }
  std::span<uint8_t> card(uint32_t i) { return card_slot(std::span<uint8_t>(general), i); }

 protected:
  void SetUp() override {
    shell.set_time_out(std::chrono::milliseconds(500));
    for (std::size_t i = 0; i < general.size(); ++i) general[i] = static_cast<uint8_t>(i * 13 + 5);
  }

  void confirm(const std::function<void(ui::Dialog&)>& script) {
    shell.queue(GIFT_EDITOR_TEMPLATE, [&](ui::Dialog& dialog) {
      script(dialog);
      ASSERT_TRUE(dialog.user_click(ui::ID_OK));
    });
    run_gift_editor(host, general);
    shell.expect_no_pending();
  }

  Bytes general = Bytes(GENERAL_BLOCK_LENGTH);
  ScriptedShell shell;
  testkit::RecordingErrors errors;
  RandomGenerator random{1};
  EventEditorHost host{shell, nullptr, nullptr, random, errors};
  testkit::TempDir dir;
};

TEST_F(GiftFilesTest, TheDialogsCarryTheirTitlesFiltersAndOptions) {
  confirm([&](ui::Dialog& dialog) {
    for (int button : {IMPORT_GIFT, IMPORT_CARD}) {
      shell.queue_open_cancel();
      ASSERT_TRUE(dialog.user_click(button));
    }
    for (int button : {EXPORT_GIFT, EXPORT_CARD}) {
      shell.queue_save_cancel();
      ASSERT_TRUE(dialog.user_click(button));
    }
  });
  ASSERT_EQ(shell.open_requests().size(), 2u);
  ASSERT_EQ(shell.save_requests().size(), 2u);
  struct Expected {
    const ui::FileDialogOptions& options;
    const char* title;
    const char* filter;
    const char* pattern;
    const char* extension;
    bool import;
  };
  const Expected expected[] = {
      {shell.open_requests()[0].options, "神秘的礼物，捕捉档案                ", "神秘的礼物        (*.pgt)", "*.pgt",
       "pgt", true},
      {shell.open_requests()[1].options, "神秘的撷取卡档案                ", "神秘的卡      (*.pcd)", "*.pcd", "pcd",
       true},
      {shell.save_requests()[0].options, "神秘的礼物，汇出档案                ", "神秘的礼物        (*.pgt)", "*.pgt",
       "pgt", false},
      {shell.save_requests()[1].options, "神秘的卡文件写                  ", "神秘的卡      (*.pcd)", "*.pcd", "pcd",
       false},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.title);
    EXPECT_EQ(e.options.title, gbk(e.title));
    ASSERT_EQ(e.options.filters.size(), e.import ? 2u : 1u);
    EXPECT_EQ(e.options.filters[0].description, gbk(e.filter));
    EXPECT_EQ(e.options.filters[0].patterns, e.pattern);
    if (e.import) {
      EXPECT_EQ(e.options.filters[1].description, gbk("所有档案      (*.*)"));
      EXPECT_EQ(e.options.filters[1].patterns, "*.*");
    }
    EXPECT_EQ(e.options.default_extension, e.extension);
    EXPECT_EQ(e.options.selected_filter, 0);
    EXPECT_EQ(e.options.must_exist, e.import);
    EXPECT_EQ(e.options.overwrite_prompt, !e.import);
    EXPECT_EQ(e.options.folder_must_exist, !e.import);
    EXPECT_FALSE(e.options.multiple);
  }
  EXPECT_TRUE(errors.messages.empty());
}

// Gift slot 3 through a file into gift slot 5, card slot 1 into card slot 3: byte for byte copies, whatever
// the file is named. The export holds what the controls show, so a typed change goes with it.
TEST_F(GiftFilesTest, SlotsMoveThroughFilesByteForByte) {
  confirm([&](ui::Dialog& dialog) {
    ASSERT_TRUE(dialog.user_move_updown(183, 2));
    shell.queue_save(dir / "third.pgt");
    ASSERT_TRUE(dialog.user_click(EXPORT_GIFT));
    std::filesystem::rename(dir / "third.pgt", dir / "third.any");
    ASSERT_TRUE(dialog.user_move_updown(183, 2));
    shell.queue_open({dir / "third.any"});
    ASSERT_TRUE(dialog.user_click(IMPORT_GIFT));
    EXPECT_EQ(dialog.text(182), "5");

    ASSERT_TRUE(dialog.user_type(CARD_ID_FIELD, "99"));
    shell.queue_save(dir / "first");  // the dialog adds the extension
    ASSERT_TRUE(dialog.user_click(EXPORT_CARD));
    ASSERT_TRUE(dialog.user_move_updown(186, 2));
    shell.queue_open({dir / "first.pcd"});
    ASSERT_TRUE(dialog.user_click(IMPORT_CARD));
    EXPECT_EQ(dialog.text(CARD_ID_FIELD), "99");
  });
  EXPECT_TRUE(std::equal(gift(2).begin(), gift(2).end(), gift(4).begin(), gift(4).end()));
  EXPECT_EQ(read_u16(card(0), CARD_ID), 99);
  EXPECT_TRUE(std::equal(card(0).begin(), card(0).end(), card(2).begin(), card(2).end()));
  EXPECT_EQ(file_bytes(dir / "first.pcd"), Bytes(card(0).begin(), card(0).end()));
  EXPECT_TRUE(errors.messages.empty());
}

// A file one byte short is refused and the slot stays; a longer one gives its first bytes; a slot never
// used goes out as it is, zeros included.
TEST_F(GiftFilesTest, ShortFilesAreRefusedAndLongOnesCut) {
  Bytes long_file(1000);
  for (std::size_t i = 0; i < long_file.size(); ++i) long_file[i] = static_cast<uint8_t>(255 - i % 251);
  ASSERT_EQ(write_whole_file(dir / "long.pcd", long_file), FileError::none);
  ASSERT_EQ(write_whole_file(dir / "short.pgt", std::span(long_file).first(259)), FileError::none);
  std::fill(gift(7).begin(), gift(7).end(), 0);
  const Bytes before = general;
  confirm([&](ui::Dialog& dialog) {
    shell.queue_open({dir / "short.pgt"});
    ASSERT_TRUE(dialog.user_click(IMPORT_GIFT));
    shell.queue_open({dir.path()});  // a folder opens as no file does
    ASSERT_TRUE(dialog.user_click(IMPORT_GIFT));
    shell.queue_save(dir / "no folder" / "x.pgt");
    ASSERT_TRUE(dialog.user_click(EXPORT_GIFT));
    ASSERT_TRUE(dialog.user_move_updown(183, 7));
    shell.queue_save(dir / "unused.pgt");
    ASSERT_TRUE(dialog.user_click(EXPORT_GIFT));
    shell.queue_open({dir / "long.pcd"});
    ASSERT_TRUE(dialog.user_click(IMPORT_CARD));
  });
  EXPECT_EQ(errors.messages, (std::vector<std::string>{gbk(CANNOT_READ), gbk(CANNOT_OPEN), gbk(CANNOT_OPEN)}));
  EXPECT_TRUE(std::equal(gift(0).begin(), gift(0).end(), before.begin() + GIFT_FIRST));
  EXPECT_EQ(file_bytes(dir / "unused.pgt"), Bytes(GIFT_RECORD_SIZE, 0));
  EXPECT_TRUE(std::equal(card(0).begin(), card(0).end(), long_file.begin()));
  EXPECT_FALSE(std::filesystem::exists(dir / "no folder"));
}

// Every real gift and card goes into a slot and comes out of it byte for byte, also after the slot was
// shown and stored without an edit.
TEST_F(GiftFilesTest, EveryRealGiftAndCardGoesInAndOutByteForByte) {
  struct Kind {
    const char* folder;
    int import_button, export_button, arrows;
    uint32_t slots;
    std::span<uint8_t> (GiftFilesTest::*slot)(uint32_t);
  };
  const Kind kinds[] = {{"gifts/pgt", IMPORT_GIFT, EXPORT_GIFT, 183, GIFT_COUNT, &GiftFilesTest::gift},
                        {"gifts/pcd", IMPORT_CARD, EXPORT_CARD, 186, CARD_COUNT, &GiftFilesTest::card}};
  for (const Kind& kind : kinds) {
    const auto files = fixtures_in(kind.folder);
    ASSERT_FALSE(files.empty());
    for (std::size_t n = 0; n < files.size(); ++n) {
      SCOPED_TRACE(files[n].filename().string());
      const uint32_t i = static_cast<uint32_t>(n % kind.slots);
      const auto out = dir / ("out." + files[n].extension().string());
      confirm([&](ui::Dialog& dialog) {
        ASSERT_TRUE(dialog.user_move_updown(kind.arrows, static_cast<int>(i)));
        shell.queue_open({files[n]});
        ASSERT_TRUE(dialog.user_click(kind.import_button));
        // Away and back: the slot is stored from its controls and shown again.
        ASSERT_TRUE(dialog.user_move_updown(kind.arrows, i == 0 ? 1 : -1));
        ASSERT_TRUE(dialog.user_move_updown(kind.arrows, i == 0 ? -1 : 1));
        shell.queue_save(out);
        ASSERT_TRUE(dialog.user_click(kind.export_button));
      });
      const Bytes original = file_bytes(files[n]);
      EXPECT_EQ(file_bytes(out), original);
      const auto slot = (this->*kind.slot)(i);
      EXPECT_TRUE(std::equal(slot.begin(), slot.end(), original.begin(), original.end()));
    }
  }
  EXPECT_TRUE(errors.messages.empty());
}

// The real cards' titles read as text, Japanese ones with their わ, and none shows a character the
// table lacks; storing a card whose title was not typed into keeps the title's bytes, those after its end
// included.
TEST_F(GiftFilesTest, EveryRealCardTitleReadsAsTextAndKeepsItsBytes) {
  std::vector<std::string> titles;
  for (const auto& file : fixtures_in("gifts/pcd")) {
    SCOPED_TRACE(file.filename().string());
    const Bytes original = file_bytes(file);
    const auto field = std::span<const uint8_t>(original).subspan(CARD_TITLE, GIFT_TITLE_SIZE);
    confirm([&](ui::Dialog& dialog) {
      shell.queue_open({file});
      ASSERT_TRUE(dialog.user_click(IMPORT_CARD));
      const std::string title = gbk_to_utf8(dialog.text(TITLE));
      EXPECT_EQ(title.empty(), game_text_length(field) == 0) << title;
      EXPECT_EQ(title.find("？"), std::string::npos) << title;
      EXPECT_EQ(title.find("\xEF\xBF\xBD"), std::string::npos) << title;
      titles.push_back(title);
      ASSERT_TRUE(dialog.user_type(CARD_ID_FIELD, "1234"));
    });
    EXPECT_TRUE(std::equal(field.begin(), field.end(), card(0).begin() + CARD_TITLE));
    EXPECT_TRUE(std::equal(original.begin() + CARD_COMMENT, original.begin() + CARD_COMMENT + GIFT_DESCRIPTION_SIZE,
                           card(0).begin() + CARD_COMMENT));
    EXPECT_EQ(read_u16(card(0), CARD_ID), 1234);
  }
  // The game's long vowel mark, full-width space and apostrophe show as themselves.
  for (const char* expected :
       {"ルカリオわくわくフェア　プレゼント", "ふしぎなおくりもの　わざマシン０２", "ひみつのついかアプリ　プレゼント",
        "メンバーズカード　プレゼント", "スクリーンからやってきた　シェイミ", "Unlock the Secret!", "ARCEUS has arrived!",
        "Ash's PIKACHU!"}) {
    EXPECT_NE(std::find(titles.begin(), titles.end(), expected), titles.end()) << expected;
  }
}

// Every gift and card that carries a monster or an egg opens it in the monster editor on the slot's
// place, showing its species by name; cancelled, the slot keeps its bytes. (Manaphy's egg carries no
// record: the game makes the egg.)
TEST_F(GiftFilesTest, EveryRealGiftsMonsterOpensInTheMonsterEditor) {
  int opened = 0;
  for (const char* folder : {"gifts/pgt", "gifts/pcd"}) {
    const bool cards = std::string(folder) == "gifts/pcd";
    for (const auto& file : fixtures_in(folder)) {
      const Bytes content = file_bytes(file);
      const uint8_t type = content[GIFT_TYPE];
      if (type != GIFT_POKEMON && type != GIFT_EGG) continue;
      SCOPED_TRACE(file.filename().string());
      const auto plain = monster_crypt(std::span(content).subspan(GIFT_MONSTER, MONSTER_PARTY_SIZE), MONSTER_DECODE);
      ASSERT_TRUE(plain);
      const uint16_t species = read_u16(*plain, FIELD_SPECIES);
      EXPECT_GE(species, 1);
      EXPECT_LE(species, 493);
      confirm([&](ui::Dialog& dialog) {
        shell.queue_open({file});
        ASSERT_TRUE(dialog.user_click(cards ? IMPORT_CARD : IMPORT_GIFT));
        shell.queue(monster_editor_ids::TEMPLATE, [&](ui::Dialog& editor) {
          EXPECT_GT(editor.selected_entry(monster_editor_ids::SPECIES), 0);
          EXPECT_EQ(editor.selected_text(monster_editor_ids::SPECIES), species_name_of(species));
          ASSERT_TRUE(editor.user_click(ui::ID_CANCEL));
        });
        ASSERT_TRUE(dialog.user_click(cards ? CARD_SIDE.edit_monster : GIFT_SIDE.edit_monster));
        ++opened;
      });
      const auto slot = cards ? card(0) : gift(0);
      EXPECT_TRUE(std::equal(slot.begin(), slot.end(), content.begin(), content.end()));
    }
  }
  EXPECT_GE(opened, 30);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace tanager
