// The Pokétch applications by number, with the blanks that pad them in the choice lists.
#include "data/name_rows.h"

namespace tanager {

namespace {

constexpr NameRow POKETCH_APP_NAME_ROWS[] = {
    {0, "电子表        "},
    {1, "计算器"},
    {2, "记事本  "},
    {3, "计步器  "},
    {4, "身上精灵的状态      "},
    {5, "亲密度查看器        "},
    {6, "寻宝器            "},
    {7, "树果查看器        "},
    {8, "培育屋查看器      "},
    {9, "精灵箱子查看器      "},
    {10, "计数器      "},
    {11, "石英钟        "},
    {12, "地图追踪器        "},
    {13, "通讯搜索器      "},
    {14, "鲤鱼王硬币  "},
    {15, "属性相克表    "},
    {16, "日历        "},
    {17, "涂鸦器    "},
    {18, "运气转盘        "},
    {19, "最近得到的精灵      "},
    {20, "倒计时器          "},
    {21, "颜色更改器          "},
    {22, "精灵相爱度查看器        "},
    {23, "秒表              "},
    {24, "闹钟      "},
};

}  // namespace

std::span<const NameRow> poketch_app_name_rows() { return POKETCH_APP_NAME_ROWS; }

}  // namespace tanager
