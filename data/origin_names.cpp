// Where a monster comes from: the language and the game of its origin.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow LANGUAGE_NAME_ROWS[] = {
    {0, "(空缺)"},
    {1, "日本"},
    {2, "美国"},
    {3, "法国"},
    {4, "意大利"},
    {5, "德国"},
    {7, "西班牙"},
    {8, "韩国"},
};

constexpr NameRow ORIGIN_GAME_NAME_ROWS[] = {
    {-1, "----------"},
    {0, "(空缺)"},
    {1, "方圆地区（蓝宝石）"},
    {2, "方圆地区（红宝石）"},
    {3, "方圆地区（绿宝石）"},
    {4, "关东地区（火红）"},
    {5, "关东地区（叶绿）"},
    {7, "首都地区（金）"},
    {8, "首都地区（银）"},
    {10, "新奥地区（钻石）"},
    {11, "新奥地区（珍珠）"},
    {12, "新奥地区（白金）"},
    {15, "未知地区？？？？"},
};

}  // namespace

std::span<const NameRow> language_name_rows() { return LANGUAGE_NAME_ROWS; }
std::span<const NameRow> origin_game_name_rows() { return ORIGIN_GAME_NAME_ROWS; }

}  // namespace tanager
