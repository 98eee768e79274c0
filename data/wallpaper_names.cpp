// The box wallpapers, in the order the box editor offers them.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow WALLPAPER_NAME_ROWS[] = {
    {0, "树林"},
    {1, "城市  "},
    {2, "沙漠  "},
    {3, "热带草原"},
    {4, "岩山    "},
    {5, "火山  "},
    {6, "雪山    "},
    {7, "洞窟    "},
    {8, "海边  "},
    {9, "海底    "},
    {10, "河流"},
    {11, "天空"},
    {12, "口袋中心"},
    {13, "金属    "},
    {14, "粉色格子"},
    {15, "简单    "},
    // The special wallpapers follow the sixteen plain ones after a gap of eight values.
    {24, "宇宙空间"},
    {25, "农场画  "},
    {26, "围墙      "},
    {27, "火稚鸡  "},
    {28, "猴鹅龟  "},
    {29, "皮卡秋  "},
    {30, "传说图腾"},
    {31, "银河兵团  "},
};

}  // namespace

std::span<const NameRow> wallpaper_name_rows() { return WALLPAPER_NAME_ROWS; }

}  // namespace tanager
