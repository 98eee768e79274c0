/*
 * Turns the raw bytes of a gift or wonder card record into JSON keys or into lines of text. Both
 * forms read the fields straight from the caller's span at fixed offsets and share the helpers for
 * names, game text, dates and the carried monster, so a change to a helper shows in both. Lengths
 * are not checked here: the span must reach past the monster, and past the card's face too when
 * `card` is true.
 */
#include "cli/gift_report.h"

#include <array>
#include <cstdio>

#include "base/le.h"
#include "cli/place_report.h"
#include "monster/game_text.h"
#include "monster/monster_record.h"
#include "monster/name_tables.h"
#include "save/mystery_gifts.h"

namespace tanager::cli {
namespace {

// One bit of the card's share byte and the word printed for it. The bits are tested one by one, so
// a card can name several targets, in the order of the table below.
struct ShareTarget {
  uint8_t bit;
  const char* word;
};
constexpr ShareTarget SHARE_TARGETS[] = {
    {SHARE_DIAMOND, "diamond"}, {SHARE_PEARL, "pearl"}, {SHARE_PLATINUM, "platinum"}};

std::string type_name(uint8_t type) { return display_name(name_of(gift_type_names(), type)); }

// The string is first made as large as the converted text can get, then cut to the length the
// conversion returns, so no filler zeros reach the output.
std::string text_of(std::span<const uint8_t> field) {
  std::string text(game_text_utf8_capacity(field.size()), '\0');
  text.resize(game_text_to_utf8(field, text));
  return text;
}

// The stored number of days is split into a date whose month and day count from 0, hence the
// additions: month 0 and day 0 print as "01-01".
std::string received_date(std::span<const uint8_t> card) {
  const GameDate date = date_of_days(read_u16(card, CARD_RECEIVED_DATE));
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.year, date.month + 1, date.day + 1);
  return text;
}

std::optional<PlaceReport> monster_of(std::span<const uint8_t> record) {
  return report_stored_record(record.subspan(GIFT_MONSTER, MONSTER_PARTY_SIZE), 1);
}

}  // namespace

bool gift_empty(std::span<const uint8_t> record) { return record[GIFT_TYPE] == GIFT_NONE; }

void write_gift_keys(JsonWriter& json, std::span<const uint8_t> record, bool card, std::optional<uint32_t> slot) {
  // Without a slot neither key is written, so a reader can't take a missing "empty" for false.
  if (slot) {
    json.key("slot").value(*slot);
    json.key("empty").value(gift_empty(record));
  }
  json.key("kind").value(card ? "card" : "gift");
  json.key("type").value(uint32_t{record[GIFT_TYPE]});
  json.key("type_name").value(type_name(record[GIFT_TYPE]));
  json.key("parameter").value(uint32_t{read_u16(record, GIFT_PARAMETER)});
  json.key("card_number").value(uint32_t{read_u16(record, GIFT_CARD_NUMBER)});
  // The face lies after the gift part, so these offsets are read only for a card; a plain gift
  // record need not reach that far.
  if (card) {
    json.key("card_id").value(uint32_t{read_u16(record, CARD_ID)});
    json.key("title").value(text_of(record.subspan(CARD_TITLE, GIFT_TITLE_SIZE)));
    json.key("comment").value(text_of(record.subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE)));
    // The raw byte, even when it is CARD_SHARES_UNLIMITED, which the text form replaces with a
    // word.
    json.key("share_count").value(uint32_t{record[CARD_SHARE_COUNT]});
    json.key("share_targets").begin_array();
    for (const ShareTarget& target : SHARE_TARGETS) {
      if ((record[CARD_SHARE_TARGETS] & target.bit) != 0) json.value(target.word);
    }
    json.end_array();
    json.key("icons").begin_array();
    // Each icon is a 16-bit number, so the third one is read at CARD_ICONS + 4.
    for (uint32_t k = 0; k < CARD_ICON_COUNT; ++k) json.value(uint32_t{read_u16(record, CARD_ICONS + 2 * k)});
    json.end_array();
    json.key("received_date").value(received_date(record));
  }
  // The key is already written when the monster is looked up, so both branches must follow it with
  // exactly one value or the document is broken.
  json.key("monster");
  if (const auto monster = monster_of(record)) {
    write_place_json(json, *monster);
  } else {
    json.null();
  }
}

std::vector<std::string> gift_lines(std::span<const uint8_t> record, bool card, const std::string& heading) {
  const uint8_t type = record[GIFT_TYPE];
  std::vector<std::string> lines;
  std::string first = heading + ": ";
  if (card) first += "ID " + std::to_string(read_u16(record, CARD_ID)) + ", ";
  first += "type " + std::to_string(type) + " " + type_name(type) + ", parameter " +
           std::to_string(read_u16(record, GIFT_PARAMETER)) + ", card number " +
           std::to_string(read_u16(record, GIFT_CARD_NUMBER));
  lines.push_back(first);
  if (card) {
    lines.push_back("title: " + text_of(record.subspan(CARD_TITLE, GIFT_TITLE_SIZE)));
    lines.push_back("comment: " + text_of(record.subspan(CARD_COMMENT, GIFT_DESCRIPTION_SIZE)));
    const uint8_t shares = record[CARD_SHARE_COUNT];
    std::string share_line =
        "shares: " + (shares == CARD_SHARES_UNLIMITED ? std::string("unlimited") : std::to_string(shares)) + ", with:";
    // Picks the separator and tells whether a target was found: the diamond and platinum bits give
    // "with: diamond, platinum", no known bit gives "with: none".
    bool any = false;
    for (const ShareTarget& target : SHARE_TARGETS) {
      if ((record[CARD_SHARE_TARGETS] & target.bit) == 0) continue;
      share_line += std::string(any ? ", " : " ") + target.word;
      any = true;
    }
    if (!any) share_line += " none";
    lines.push_back(share_line);
    // The icons are spelled out one by one, while the JSON loop follows CARD_ICON_COUNT; a change
    // to that count must be made here as well.
    lines.push_back("icons: " + std::to_string(read_u16(record, CARD_ICONS)) + ", " +
                    std::to_string(read_u16(record, CARD_ICONS + 2)) + ", " +
                    std::to_string(read_u16(record, CARD_ICONS + 4)));
    lines.push_back("received: " + received_date(record));
  }
  const auto monster = monster_of(record);
  // The fallback starts with "1:" to match the place number monster_of passes.
  lines.push_back("monster " + (monster ? place_line(*monster) : std::string("1: (cannot be decoded)")));
  return lines;
}

}  // namespace tanager::cli
