/*
 * Lists which save regions each check box of the code export stands for. make_rows() appends the
 * rows one by one through Rows, and that order is the order in which par_codes() writes them and
 * the dialog lays them out within a group. Offsets pass through general() or storage(), which put
 * both blocks into one offset space; box rows also carry a selector that moves their region to the
 * chosen box. The list is built once on first use, and the lookups return indexes into it that
 * also index the ticks of a ParChoice.
 */
#include "codes/par_export_table.h"

#include "save/counter_fields.h"
#include "save/mystery_gifts.h"
#include "save/poffin_case.h"
#include "save/poketch.h"
#include "save/roamers.h"
#include "save/trainer_fields.h"

namespace tanager {

namespace {

namespace g = par_groups;

// Table offsets of the two blocks.
constexpr int32_t general(uint32_t offset) { return static_cast<int32_t>(offset); }
// The added base is what marks an offset as belonging to the storage block: storage(0x10) is
// 0xCF3C, and the exporter subtracts 0xCF2C again before it reads the image.
constexpr int32_t storage(uint32_t offset) { return PAR_STORAGE_BASE + static_cast<int32_t>(offset); }
constexpr int32_t length(uint32_t bytes) { return static_cast<int32_t>(bytes); }

constexpr uint32_t STREAKS_FIRST = 0x68E0;  // ten 16-bit win streaks, best and last of each battle style
// In block style these 18 bytes become a copy of four words and one 16-bit write; the rest of the
// name's place is left as the game has it.
constexpr uint32_t BOX_NAME_EXPORTED = 18;  // of the 40 bytes each box's name takes

struct Rows {
  std::vector<ParExportRow> rows;

  void add(int check_box, std::string caption, std::string name, int group, std::vector<ParRegion> regions,
           std::optional<ParSelector> selector = std::nullopt) {
    rows.push_back({check_box, std::move(caption), std::move(name), group, std::move(regions), selector});
  }
  // Having no regions is what makes a row greyed: the dialog disables its box, and par_codes()
  // would write nothing for it even if it were ticked.
  void greyed(int check_box, std::string caption, std::string name, int group) {
    add(check_box, std::move(caption), std::move(name), group, {});
  }
  // The k-th of several like places: captions "1 匹目", "2 番目"...
  static std::string nth(int k, const char* counter) { return std::to_string(k + 1) + " " + counter; }
  // Counts from one for the reader, so k = 0 of "party" is "party-1".
  static std::string numbered(const char* name, int k) { return std::string(name) + "-" + std::to_string(k + 1); }
};

// Rows stand in writing order, not in order of their check box ids: 146 is followed by 166-176 and
// only then by 147. Moving a row changes the order of the exported lines.
std::vector<ParExportRow> make_rows() {
  Rows t;
  t.add(102, "ID", "trainer-id", g::MAIN, {{general(TRAINER_ID), 2}});
  t.add(103, "裏 ID", "secret-id", g::MAIN, {{general(TRAINER_SECRET_ID), 2}});
  t.add(151, "通信対戦の姿", "link-appearance", g::MAIN, {{general(TRAINER_LINK_APPEARANCE), 1}});
  // The hours, then the minutes and seconds, which lie two bytes further on in the game's memory.
  t.add(104, "プレイじかん", "play-time", g::MAIN, {{general(TRAINER_PLAY_HOURS), 2}, {general(TRAINER_PLAY_MINUTES), 4, 2}});
  t.add(105, "ぼうけんをはじめたとき", "start-time", g::MAIN, {{general(TRAINER_START_TIME), 4}});
  t.add(106, "なまえ", "trainer-name", g::MAIN, {{general(TRAINER_NAME), 16}});
  t.add(107, "ライバルのなまえ", "rival-name", g::MAIN, {{general(RIVAL_NAME), 16}});
  t.add(108, "おこづかい", "money", g::MAIN, {{general(TRAINER_MONEY), 4}});
  t.greyed(109, "SCORE", "score", g::MAIN);
  t.add(110, "性別", "gender", g::MAIN, {{general(TRAINER_GENDER), 1}});

  // The eight regions of this group join without gaps from 0x630 to 0xD5C, though they are listed
  // in another order. These items end at 0x630 + 660 = 0x8C4, where the key items begin, so a
  // length that grows would run into the next pocket.
  t.add(113, "どうぐ", "items", g::ITEMS, {{general(0x630), 660}});
  t.add(114, "かいふく", "medicine", g::ITEMS, {{general(0xB4C), 160}});
  t.add(115, "ボール", "balls", g::ITEMS, {{general(0xCEC), 60}});
  t.add(116, "わざマシン", "tms", g::ITEMS, {{general(0x98C), 400}});
  t.add(117, "きのみ", "berries", g::ITEMS, {{general(0xBEC), 256}});
  t.add(118, "メール", "mail", g::ITEMS, {{general(0xB1C), 48}});
  t.add(119, "せんとうよう", "battle-items", g::ITEMS, {{general(0xD28), 52}});
  t.add(120, "たいせつなもの", "key-items", g::ITEMS, {{general(0x8C4), 200}});

  t.add(123, "はじめてのでんどういり", "first-hall-of-fame", g::RECORDS, {{general(TRAINER_FIRST_CLEAR_TIME), 4}});
  t.greyed(124, "たおしたポケモン", "defeated", g::RECORDS);
  t.greyed(125, "つかまえたポケモン", "caught", g::RECORDS);
  t.greyed(126, "ポケモンのたまご", "eggs", g::RECORDS);
  t.greyed(127, "つりあげたポケモン", "fished", g::RECORDS);
  t.greyed(128, "コンテストのゆうしょうかいすう", "contest-wins", g::RECORDS);
  t.greyed(129, "リボンのかくとくすう", "ribbons-won", g::RECORDS);

  t.add(130, "地下で出会った人数", "underground-people-met", g::UNDERGROUND, {{general(0x3CB4), 4}});
  t.add(131, "タマを掘った回数", "spheres-dug", g::UNDERGROUND, {{general(0x3CC0), 4}});
  t.add(132, "化石を掘った回数", "fossils-dug", g::UNDERGROUND, {{general(0x3CC4), 4}});
  t.add(133, "グッズをあげた回数", "goods-given", g::UNDERGROUND, {{general(0x3CB8), 4}});
  t.add(134, "トラップにかけた回数", "traps-set-off", g::UNDERGROUND, {{general(0x3CCC), 4}});
  t.add(135, "トラップにかかった回数", "traps-fallen-into", g::UNDERGROUND, {{general(0x3CD0), 4}});
  t.add(136, "ハタをとった回数", "flags-taken", g::UNDERGROUND, {{general(0x3CE8), 4}});
  // These 40 bytes end at 0x4560, where the goods start; treasures follow at 0x4588 and spheres at
  // 0x45B0, each directly after the one before.
  t.add(146, "トラップ", "underground-traps", g::UNDERGROUND, {{general(0x4538), 40}});

  struct Streak {
    const char* caption;
    const char* name;
  };
  constexpr Streak STREAKS[] = {
      {"シングルバトル最高連勝数", "single-best"},        {"シングルバトル前回連勝数", "single-last"},
      {"ダブルバトル最高連勝数", "double-best"},          {"ダブルバトル前回連勝数", "double-last"},
      {"マルチバトル最高連勝数", "multi-best"},           {"マルチバトル前回連勝数", "multi-last"},
      {"つうしんマルチバトル最高連勝数", "link-multi-best"}, {"つうしんマルチバトル前回連勝数", "link-multi-last"},
      {"Wi-Fi バトル最高連勝数", "wifi-best"},            {"Wi-Fi バトル前回連勝数", "wifi-last"},
  };
  // One index picks the texts, the check box and the offset, so the entries of STREAKS must keep
  // the order of the save. The last, k = 9, is box 175 at 0x68E0 + 18 = 0x68F2.
  for (int k = 0; k < 10; ++k) {
    t.add(166 + k, STREAKS[k].caption, STREAKS[k].name, g::RECORDS, {{general(STREAKS_FIRST + 2 * k), 2}});
  }
  t.add(176, "バトルポイント", "battle-points", g::RECORDS, {{general(0x7234), 2}});

  t.add(147, "タマ", "underground-spheres", g::UNDERGROUND, {{general(0x45B0), 80}});
  t.add(148, "おたから", "underground-treasures", g::UNDERGROUND, {{general(0x4588), 40}});
  t.add(149, "グッズ", "underground-goods", g::UNDERGROUND, {{general(0x4560), 40}});

  for (int k = 0; k < 6; ++k) t.greyed(183 + k, Rows::nth(k, "匹目"), Rows::numbered("pal-park", k), g::PAL_PARK_MONSTERS);
  // Each place is exported whole, whatever the party count says. The count is a separate row
  // below, so ticking places alone does not change how many the game counts.
  for (int k = 0; k < 6; ++k) {
    t.add(137 + k, Rows::nth(k, "匹目"), Rows::numbered("party", k), g::POKEMON,
          {{general(PARTY_FIRST + PARTY_STRIDE * k), length(PARTY_STRIDE)}});
  }
  t.add(143, "連れている数", "party-count", g::POKEMON, {{general(PARTY_COUNT), 1}});

  t.add(193, "ふしぎなおくりもの受け取り可能状態", "gift-receivable", g::MYSTERY_GIFT, {{general(GIFT_RECEIVABLE), 1}});
  t.add(194, "受け取り済みカード ID", "received-card-ids", g::MYSTERY_GIFT, {{general(RECEIVED_CARD_IDS), 256}});
  // The ids run on without a gap: gifts take 197-204, the cards 205-207, and the seals use 208.
  for (int k = 0; k < 8; ++k) {
    t.add(197 + k, Rows::nth(k, "番目"), Rows::numbered("gift", k), g::GIFTS,
          {{general(GIFT_FIRST + GIFT_STRIDE * k), length(GIFT_STRIDE)}});
  }
  for (int k = 0; k < 3; ++k) {
    t.add(205 + k, Rows::nth(k, "番目"), Rows::numbered("card", k), g::CARDS,
          {{general(CARD_FIRST + CARD_STRIDE * k), length(CARD_STRIDE)}});
  }

  t.add(152, "たんこうはくぶつかんのポケモン", "mining-museum", g::EVENTS, {{general(MINING_MUSEUM_SPECIES), 2}});
  t.add(153, "育て屋の卵", "day-care-egg", g::EVENTS, {{general(DAYCARE_EGG_PID), 4}});
  t.add(154, "バッジ", "badges", g::EVENTS, {{general(TRAINER_BADGES), 1}});
  // The record of roaming slot 1 (16 bytes) and the 8 bytes after it: slot 2's map id and its IVs.
  t.add(155, "マップを逃げ回るポケモン", "roaming", g::EVENTS, {{general(ROAMER_FIRST + ROAMER_STRIDE + ROAMER_RECORD), 24}});
  t.add(177, "ずかん入手状態", "pokedex", g::POKEDEX, {{general(POKEDEX_OBTAINED), 1}});
  t.add(178, "ぜんこくずかん入手状態", "national-pokedex", g::POKEDEX, {{general(NATIONAL_POKEDEX), 1}});
  t.greyed(157, "ずかん記載状態", "pokedex-entries", g::POKEDEX);
  // Each field is a region of its own, so it becomes a separate 16-bit write and nothing else
  // around it is touched.
  t.add(159, "現在地座標", "position", g::POSITION,
        {{general(WORLD_MAP), 2}, {general(WORLD_X), 2}, {general(WORLD_Y), 2}, {general(WORLD_Z), 2}});
  t.add(161, "スプレー残歩数", "repel-steps", g::REPEL, {{general(REPEL_STEPS), 1}});
  t.add(163, "ポケッチ使用可能状態", "poketch-usable", g::POKETCH, {{general(POKETCH_FLAGS), 1}});
  t.add(164, "現在のポケッチアプリ", "poketch-app", g::POKETCH, {{general(POKETCH_CURRENT_APP), 1}});
  t.add(165, "持っているポケッチアプリ", "poketch-apps", g::POKETCH, {{general(POKETCH_OWNED_COUNT), 1}, {general(POKETCH_OWNED), length(POKETCH_APPS)}});
  // An odd length is fine: in block style 37 bytes become a copy of nine words, with a zero word
  // to fill its last line, and one 8-bit write.
  t.add(180, "アクセサリー", "accessories", g::ACCESSORIES, {{general(ACCESSORY_COUNTS), 37}});
  t.add(208, "シール", "seals", g::SEALS, {{general(SEAL_COUNTS), length(SEAL_ROWS)}});
  t.add(190, "ポフィン", "poffins", g::POFFINS, {{general(POFFIN_CASE), length(POFFIN_LENGTH * POFFIN_CASE_PLACES)}});

  // Box numbers start at 1, so the addend takes one stride back and the selection is stride × (box
  // - 1). With a stride of 40, box 1 gives 0 and box 3 gives 3 × 40 - 40 = 80. The stride is made
  // signed before it is negated, as an unsigned value would wrap.
  constexpr auto box_step = [](uint32_t stride) { return ParSelector{length(stride), -length(stride)}; };
  t.add(214, "ボックスのなまえ", "box-name", g::BOX, {{storage(BOX_NAMES), length(BOX_NAME_EXPORTED)}},
        box_step(BOX_NAME_STRIDE));
  t.add(215, "かべがみ", "box-wallpaper", g::BOX, {{storage(BOX_WALLPAPERS), 1}}, box_step(1));
  // Two steps add up here: k fixes the place within a box in the region's offset, and the selector
  // adds the distance to the chosen box at export time.
  for (int k = 0; k < 30; ++k) {
    t.add(216 + k, Rows::nth(k, "匹目"), Rows::numbered("box-slot", k), g::BOX_MONSTERS,
          {{storage(BOX_FIRST + BOX_SLOT_STRIDE * k), length(BOX_SLOT_STRIDE)}}, box_step(BOX_STRIDE));
  }
  return t.rows;
}

}  // namespace

// Built on the first call and constant afterwards, so row indexes and references stay valid while
// the program runs.
const std::vector<ParExportRow>& par_export_rows() {
  static const std::vector<ParExportRow> rows = make_rows();
  return rows;
}

namespace {

// Returns the first match, so check box ids and names have to be unique for each row to be found.
template <typename Matches>
std::optional<std::size_t> find_row(Matches matches) {
  const std::vector<ParExportRow>& rows = par_export_rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (matches(rows[r])) return r;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> par_row_of_check_box(int check_box) {
  return find_row([&](const ParExportRow& row) { return row.check_box == check_box; });
}

// The match is exact and includes greyed rows; a caller that needs something to export has to look
// at greyed() itself.
std::optional<std::size_t> par_row_named(std::string_view name) {
  return find_row([&](const ParExportRow& row) { return row.name == name; });
}

}  // namespace tanager
