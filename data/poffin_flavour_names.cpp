// The poffin kinds: a two-flavour kind is named by its first and second flavour in the order
// 辣, 涩, 甜, 苦, 酸, a one-flavour kind by the flavour and 的. Value 30 is the empty case slot.
// 苦涩 and 苦甜 carry no padding blanks: every lookup compares whole texts from this table, so the
// padding of the other names only evens out their widths and nothing depends on it.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow POFFIN_FLAVOUR_NAME_ROWS[] = {
    {30, "(空缺)"},
    {0, "辣的  "},
    {1, "辣涩    "},
    {2, "辣甜    "},
    {3, "辣苦    "},
    {4, "辣酸      "},
    {5, "涩辣    "},
    {6, "涩的  "},
    {7, "涩甜    "},
    {8, "涩苦    "},
    {9, "涩酸      "},
    {10, "甜辣    "},
    {11, "甜涩    "},
    {12, "甜的  "},
    {13, "甜苦    "},
    {14, "甜酸      "},
    {15, "苦辣    "},
    {16, "苦涩"},
    {17, "苦甜"},
    {18, "苦的  "},
    {19, "苦酸      "},
    {20, "酸辣      "},
    {21, "酸涩      "},
    {22, "酸甜      "},
    {23, "酸苦      "},
    {24, "酸的    "},
    {25, "味浓    "},
    {26, "乏味  "},
    {27, "难吃  "},
    {28, "圆润    "},
};

}  // namespace

std::span<const NameRow> poffin_flavour_name_rows() { return POFFIN_FLAVOUR_NAME_ROWS; }

}  // namespace tanager
