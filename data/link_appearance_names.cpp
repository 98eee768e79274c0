// The trainer classes the player may appear as in link battles; row 0 chooses none.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow LINK_APPEARANCE_NAME_ROWS[] = {
    {-1, "----------"},
    {3, "学生"},
    {5, "捉虫者"},
    {11, "大师级训练家(男)"},
    {31, "粗暴的人"},
    {50, "毁灭狂人"},
    {51, "柔道黑带男"},
    {62, "富家子弟"},
    {70, "超能力少女"},
    {6, "少女"},
    {7, "战斗女"},
    {13, "美丽的女士"},
    {14, "大师级训练家(女)"},
    {35, "歌星"},
    {37, "社会女"},
    {42, "女牛仔"},
    {63, "淑女"},
};

}  // namespace

std::span<const NameRow> link_appearance_name_rows() { return LINK_APPEARANCE_NAME_ROWS; }

}  // namespace tanager
