#include "data/game_char_table.h"

#include <algorithm>
#include <array>

#include "base/gbk_table.h"

namespace tanager {

namespace {

constexpr uint32_t pair(uint8_t first, uint8_t second) { return first | static_cast<uint32_t>(second) << 8; }

// Consecutive game codes matched by consecutive GBK characters: a two-byte run steps its second byte,
// a one-byte run its only byte.
struct Run {
  uint16_t first_code;
  uint16_t count;
  uint32_t first_gbk;
};

// Where the game's own character has a GBK form the row holds it; the few the game shows that GBK lacks
// (the card suits, ♪, the weather signs...) have a stand-in.
constexpr Run RUNS[] = {
    {0x0001, 1, pair(0xA1, 0xA1)},   // 　 full-width space
    {0x0002, 77, pair(0xA4, 0xA1)},  // ぁ … ろ
    {0x004F, 1, pair(0xA4, 0xEF)},   // わ
    {0x0050, 2, pair(0xA4, 0xF2)},   // をん
    {0x0052, 77, pair(0xA5, 0xA1)},  // ァ … ロ
    {0x009F, 1, pair(0xA5, 0xEF)},   // ワ
    {0x00A0, 2, pair(0xA5, 0xF2)},   // ヲン
    {0x00A2, 10, pair(0xA3, 0xB0)},  // ０ … ９
    {0x00AC, 26, pair(0xA3, 0xC1)},  // Ａ … Ｚ
    {0x00C6, 26, pair(0xA3, 0xE1)},  // ａ … ｚ
    {0xE000, 1, pair(0x0D, 0x0A)},   // line break CR LF
    {0x00E1, 1, pair(0xA3, 0xA1)},   // ！
    {0x00E2, 1, pair(0xA3, 0xBF)},   // ？
    {0x00E3, 2, pair(0xA1, 0xA2)},   // 、。
    {0x00E5, 1, pair(0xA1, 0xAD)},   // …
    {0x00E6, 1, pair(0xA1, 0xA4)},   // ·
    {0x00E7, 1, pair(0xA3, 0xAF)},   // ／
    {0x00E8, 4, pair(0xA1, 0xB8)},   // 「」『』
    {0x00EC, 2, pair(0xA3, 0xA8)},   // （）
    {0x00EE, 2, pair(0xA1, 0xE1)},   // ♂♀
    {0x00F0, 1, pair(0xA3, 0xAB)},   // ＋
    {0x00F1, 1, pair(0xA9, 0x60)},   // ー, the game's long vowel mark
    {0x00F1, 1, pair(0xA3, 0xAD)},   // －, typed only
    {0x00F1, 1, pair(0xA8, 0x44)},   // ―, typed only
    {0x00F2, 2, pair(0xA1, 0xC1)},   // ×÷
    {0x00F4, 1, pair(0xA3, 0xBD)},   // ＝
    {0x00F5, 1, pair(0xA1, 0xAB)},   // ～
    {0x00F6, 2, pair(0xA3, 0xBA)},   // ：；
    {0x00F8, 1, pair(0xA3, 0xAE)},   // ．
    {0x00F9, 1, pair(0xA3, 0xAC)},   // ，
    {0x00FA, 1, pair(0xA6, 0xD2)},   // σ
    {0x00FB, 1, pair(0xA6, 0xC3)},   // γ
    {0x00FC, 1, pair(0xA6, 0xC8)},   // θ
    {0x00FD, 1, pair(0xA6, 0xC4)},   // δ
    {0x00FE, 1, pair(0xA1, 0xEF)},   // ★
    {0x00FF, 1, pair(0xA1, 0xF2)},   // ◎
    {0x0100, 1, pair(0xA1, 0xF0)},   // ○
    {0x0101, 1, pair(0xA1, 0xF5)},   // □
    {0x0102, 1, pair(0xA1, 0xF7)},   // △
    {0x0103, 1, pair(0xA1, 0xF3)},   // ◇
    {0x0104, 1, pair(0xA3, 0xC0)},   // ＠
    {0x0105, 2, pair(0xA3, 0xA4)},   // ￥％
    {0x0107, 1, pair(0xC7, 0xE7)},   // 晴
    {0x0108, 1, pair(0xD4, 0xC6)},   // 云
    {0x0109, 1, pair(0xD3, 0xEA)},   // 雨
    {0x010A, 1, pair(0xD1, 0xA9)},   // 雪
    {0x010B, 1, pair(0xD1, 0xD5)},   // 颜
    {0x010C, 1, pair(0xD0, 0xA6)},   // 笑
    {0x010D, 1, pair(0xC6, 0xFC)},   // 泣
    {0x010E, 1, pair(0xC5, 0xAD)},   // 怒
    {0x010F, 1, pair(0xA1, 0xC9)},   // ∩
    {0x0110, 1, pair(0xA1, 0xC8)},   // ∪
    {0x0111, 1, pair(0xC7, 0xDE)},   // 寝
    {0x0112, 1, pair(0x83, 0xD2)},   // 円
    {0x011B, 3, pair(0xA1, 0xFB)},   // ←↑↓
    {0x011E, 1, pair(0xA1, 0xFA)},   // →
    {0x0120, 1, pair(0xA3, 0xA6)},   // ＆
    {0x0121, 10, 0x30},              // 0 … 9
    {0x012B, 26, 0x41},              // A … Z
    {0x0145, 26, 0x61},              // a … z
    {0x01AB, 1, 0x21},               // !
    {0x01AC, 1, 0x3F},               // ?
    {0x01AD, 1, 0x2C},               // ,
    {0x01AE, 1, 0x2E},               // .
    {0x01AF, 1, pair(0x81, 0x63)},   // 乧
    {0x01B1, 1, 0x2F},               // /
    {0x01B2, 1, pair(0xA1, 0xAE)},   // ‘
    {0x01B3, 1, 0x27},               // apostrophe
    {0x01B4, 2, pair(0xA1, 0xB0)},   // “”
    {0x01B5, 1, 0x22},               // double quotation mark, typed only
    {0x01B9, 2, 0x28},               // ()
    {0x01BB, 2, pair(0xA1, 0xE1)},   // ♂♀ (typing them gives 0x00EE and 0x00EF, whose rows come first)
    {0x01BD, 1, 0x2B},               // +
    {0x01BE, 1, 0x2D},               // -
    {0x01BF, 1, 0x2A},               // *
    {0x01C0, 1, 0x23},               // #
    {0x01C1, 1, 0x3D},               // =
    {0x01C2, 1, 0x26},               // &
    {0x01C3, 1, 0x7E},               // ~
    {0x01C4, 2, 0x3A},               // :;
    {0x01C6, 1, pair(0x83, 0xC6)},   // 兤
    {0x01C7, 1, pair(0x83, 0xC1)},   // 兞
    {0x01C8, 1, pair(0x83, 0xD0)},   // 冃
    {0x01C9, 1, pair(0x83, 0xC2)},   // 兟
    {0x01CA, 1, pair(0x81, 0x9A)},   // 仛
    {0x01CB, 1, pair(0x81, 0x9D)},   // 仢
    {0x01CC, 1, pair(0x81, 0x9B)},   // 仜
    {0x01CD, 1, pair(0x81, 0xA0)},   // 仩
    {0x01CE, 1, pair(0x81, 0xA2)},   // 仮
    {0x01CF, 1, pair(0x81, 0x9E)},   // 仦
    {0x01D0, 1, 0x40},               // at sign
    {0x01D1, 1, pair(0x81, 0xF4)},   // 侓
    {0x01D2, 1, 0x25},               // %
    {0x01D3, 1, pair(0x90, 0xB0)},   // 惏
    {0x01D4, 1, pair(0x93, 0xDC)},   // 撥
    {0x01D5, 1, pair(0x89, 0x4A)},   // 塉
    {0x01D6, 1, pair(0x90, 0xE1)},   // 愥
    {0x01D7, 1, pair(0x8A, 0xE7)},   // 婄
    {0x01D8, 1, pair(0x8F, 0xCE)},   // 徫
    {0x01D9, 1, pair(0x8B, 0x83)},   // 媰
    {0x01DA, 1, pair(0x93, 0x7B)},   // 搟
    {0x01DB, 2, pair(0x81, 0xAA)},   // 仾伀
    {0x01DD, 1, pair(0x90, 0x51)},   // 怮
    {0x01DE, 1, 0x20},               // space
};

constexpr std::size_t row_count() {
  std::size_t count = 0;
  for (const Run& run : RUNS) count += run.count;
  return count;
}

static_assert(row_count() == GAME_CHAR_COUNT);

constexpr std::array<GameChar, GAME_CHAR_COUNT> expand_runs() {
  std::array<GameChar, GAME_CHAR_COUNT> rows{};
  std::size_t next = 0;
  for (const Run& run : RUNS) {
    const uint32_t step = run.first_gbk > 0xFF ? 0x100 : 1;
    for (uint16_t i = 0; i < run.count; ++i) {
      rows[next++] = {static_cast<uint16_t>(run.first_code + i), run.first_gbk + i * step};
    }
  }
  return rows;
}

constexpr std::array<GameChar, GAME_CHAR_COUNT> GAME_CHARS = expand_runs();

constexpr GameCharForms derive_forms(uint32_t gbk) {
  GameCharForms forms;
  forms.gbk = gbk;
  forms.gbk_length = static_cast<uint8_t>(gbk_value_length(gbk));
  const uint8_t bytes[2] = {static_cast<uint8_t>(gbk), static_cast<uint8_t>(gbk >> 8)};
  for (std::size_t at = 0; at < forms.gbk_length;) {
    const gbk_table::DecodedChar decoded = gbk_table::decode_char(bytes + at, forms.gbk_length - at);
    const gbk_table::Utf8Char utf8 = gbk_table::utf8_of(decoded.code_point);
    for (std::size_t i = 0; i < utf8.length; ++i) forms.utf8[forms.utf8_length++] = utf8.bytes[i];
    at += decoded.length;
  }
  return forms;
}

// A text's UTF-8 form is made character by character, which gives the conversion of its whole GBK form
// only when the bytes of every character are read back as that one character: a single byte below 0x80,
// CR LF, or a lead byte with its trail byte.
constexpr bool reads_back_alone(uint32_t gbk) {
  const auto first = static_cast<uint8_t>(gbk), second = static_cast<uint8_t>(gbk >> 8);
  if (gbk_value_length(gbk) == 1) return first < 0x80;
  return (first == GBK_CR && second == GBK_LF) || (gbk_is_lead(first) && gbk_table::is_trail(second));
}

static_assert(std::all_of(GAME_CHARS.begin(), GAME_CHARS.end(), [](const GameChar& row) { return reads_back_alone(row.gbk); }),
              "every row's GBK bytes must read back as one character");

// The forms by game code, in pages of GAME_CHAR_PAGE codes: the pages some row reaches, after one
// empty page that every other high byte shares.
constexpr std::size_t page_count() {
  std::array<bool, GAME_CHAR_PAGE> used{};
  for (const GameChar& row : GAME_CHARS) used[row.code / GAME_CHAR_PAGE] = true;
  return 1 + static_cast<std::size_t>(std::count(used.begin(), used.end(), true));
}

struct FormsByCode {
  std::array<uint8_t, GAME_CHAR_PAGE> page_of_high_byte{};  // 0: the empty page
  std::array<GameCharPage, page_count()> pages{};
};

constexpr FormsByCode make_forms_by_code() {
  FormsByCode built;
  uint8_t pages = 0;
  for (const GameChar& row : GAME_CHARS) {
    uint8_t& page = built.page_of_high_byte[row.code / GAME_CHAR_PAGE];
    if (page == 0) page = ++pages;
    GameCharForms& forms = built.pages[page][row.code % GAME_CHAR_PAGE];
    if (forms.gbk == 0) forms = derive_forms(row.gbk);  // the first row wins
  }
  return built;
}

constexpr FormsByCode FORMS_BY_CODE = make_forms_by_code();

constexpr std::array<const GameCharPage*, GAME_CHAR_PAGE> page_of_each_high_byte() {
  std::array<const GameCharPage*, GAME_CHAR_PAGE> pages{};
  for (std::size_t high = 0; high < GAME_CHAR_PAGE; ++high)
    pages[high] = &FORMS_BY_CODE.pages[FORMS_BY_CODE.page_of_high_byte[high]];
  return pages;
}

// (GBK value, row) sorted by value and then by row, so the first entry of a value is its first row.
struct CodeOfGbk {
  uint32_t gbk;
  uint16_t code;
  std::size_t row;
  constexpr bool operator<(const CodeOfGbk& other) const {
    return gbk != other.gbk ? gbk < other.gbk : row < other.row;
  }
};

constexpr std::array<CodeOfGbk, GAME_CHAR_COUNT> make_codes_by_gbk() {
  std::array<CodeOfGbk, GAME_CHAR_COUNT> built{};
  for (std::size_t row = 0; row < GAME_CHAR_COUNT; ++row) built[row] = {GAME_CHARS[row].gbk, GAME_CHARS[row].code, row};
  std::sort(built.begin(), built.end());
  return built;
}

constexpr std::array<CodeOfGbk, GAME_CHAR_COUNT> CODES_BY_GBK = make_codes_by_gbk();

}  // namespace

std::span<const GameChar> game_char_table() { return GAME_CHARS; }

constexpr std::array<const GameCharPage*, GAME_CHAR_PAGE> GAME_CHAR_PAGES = page_of_each_high_byte();

GameCharForms forms_of_gbk_value(uint32_t gbk) { return derive_forms(gbk); }

std::optional<uint16_t> game_code_of_gbk_value(uint32_t gbk) {
  const auto found = std::lower_bound(CODES_BY_GBK.begin(), CODES_BY_GBK.end(), CodeOfGbk{gbk, 0, 0});
  if (found == CODES_BY_GBK.end() || found->gbk != gbk) return std::nullopt;
  return found->code;
}

}  // namespace tanager
