// What a mystery gift or wonder card carries.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow GIFT_TYPES[] = {
    {0, "(空缺)"},
    {1, "口袋妖怪"},
    {2, "口袋妖怪蛋      "},
    {3, "物品  "},
    {4, "规则  "},
    {5, "贴纸  "},
    {6, "装饰品      "},
    {7, "玛娜菲的蛋      "},
    {8, "会员卡          "},
    {9, "博士的信        "},
    {10, "天籁之笛      "},
    {11, "口袋手表功能  "},
    {12, "秘密钥匙"},  // the Secret Key; the parameter is a plain number
};

}  // namespace

std::span<const NameRow> gift_type_name_rows() { return GIFT_TYPES; }

}  // namespace tanager
