// The alternate forms of the species that have them, each list numbered by form number (the high five
// bits of the form byte).
#include "data/name_rows.h"

namespace tanager {

namespace {

// Numbers 0-25 follow the alphabet, so form n is the letter 'A' + n; the two punctuation marks
// come after it as 26 and 27.
constexpr NameRow UNOWN_FORM_ROWS[] = {
    {0, "A"},
    {1, "B"},
    {2, "C"},
    {3, "D"},
    {4, "E"},
    {5, "F"},
    {6, "G"},
    {7, "H"},
    {8, "I"},
    {9, "J"},
    {10, "K"},
    {11, "L"},
    {12, "M"},
    {13, "N"},
    {14, "O"},
    {15, "P"},
    {16, "Q"},
    {17, "R"},
    {18, "S"},
    {19, "T"},
    {20, "U"},
    {21, "V"},
    {22, "W"},
    {23, "X"},
    {24, "Y"},
    {25, "Z"},
    {26, "!"},
    {27, "?"},
};

constexpr NameRow BURMY_FORM_ROWS[] = {
    {0, "绿叶"},
    {1, "泡沫"},
    {2, "干瘪"},
};

constexpr NameRow SHELLOS_FORM_ROWS[] = {
    {0, "红色"},
    {1, "蓝绿色"},
};

constexpr NameRow DEOXYS_FORM_ROWS[] = {
    {0, "普通形态"},
    {1, "攻击形态"},
    {2, "防御形态"},
    {3, "速度形态"},
};

constexpr NameRow ROTOM_FORM_ROWS[] = {
    {0, "普通形态"},
    {1, "微波电鬼"},
    {2, "洗衣机电鬼"},
    {3, "冰箱电鬼"},
    {4, "风扇电鬼"},
    {5, "割草机电鬼"},
};

constexpr NameRow GIRATINA_FORM_ROWS[] = {
    {0, "另一形态"},
    {1, "原始形态"},
};

constexpr NameRow SHAYMIN_FORM_ROWS[] = {
    {0, "正常"},
    {1, "天空"},
};

// The first two numbers are the species that share a list, with 0 where there is no second one:
// 412 and 413 both use the three Burmy rows. The entries are not sorted by species, as 386 comes
// after 422, so a lookup has to scan them all.
constexpr FormNameList FORM_NAME_LISTS[] = {
    {201, 0, UNOWN_FORM_ROWS},     {412, 413, BURMY_FORM_ROWS},  {422, 423, SHELLOS_FORM_ROWS},
    {386, 0, DEOXYS_FORM_ROWS},    {479, 0, ROTOM_FORM_ROWS},    {487, 0, GIRATINA_FORM_ROWS},
    {492, 0, SHAYMIN_FORM_ROWS},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const FormNameList> form_name_lists() { return FORM_NAME_LISTS; }

}  // namespace tanager
