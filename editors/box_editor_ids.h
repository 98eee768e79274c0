// Control ids of the box editor (template 5) and its 30 monster rows. The editor's dispatch, label
// refresh and template all name controls through these.
#pragma once

#include <array>

#include "save/trainer_fields.h"

namespace tanager::box_ids {

inline constexpr int TEMPLATE = 5;

inline constexpr int NUMBER_LABEL = 198;
inline constexpr int NUMBER = 5102;  // read-only; the up-down's buddy
inline constexpr int NUMBER_ARROWS = 8101;
inline constexpr int NAME_LABEL = 103;
inline constexpr int NAME = 5104;
inline constexpr int WALLPAPER_LABEL = 196;
inline constexpr int WALLPAPER = 1197;
inline constexpr int MONSTERS = 195;  // the group around the rows
inline constexpr int EXPORT_BOX = 147;
inline constexpr int IMPORT_BOX = 148;
inline constexpr int CLEAR_BOX = 150;

// One row per place of the box on show: its coloured label and its three buttons.
struct BoxRow {
  int label;
  int export_button;
  int import_button;
  int edit_button;
};

// In place order; the rows stand in three columns of ten.
inline constexpr std::array<BoxRow, BOX_SLOTS> BOX_ROWS = {{
    {105, 4106, 4184, 101}, {107, 4108, 4109, 102}, {110, 4111, 4112, 104}, {113, 4114, 4115, 106},
    {116, 4117, 4118, 108}, {119, 4120, 4121, 109}, {122, 4123, 4124, 111}, {125, 4126, 4127, 112},
    {128, 4129, 4130, 114}, {131, 4132, 4133, 115}, {134, 4135, 4136, 117}, {137, 4138, 4139, 118},
    {140, 4141, 4142, 120}, {143, 4144, 4145, 121}, {146, 4147, 4148, 123}, {149, 4150, 4151, 124},
    {152, 4153, 4154, 126}, {155, 4156, 4157, 127}, {158, 4159, 4160, 129}, {161, 4162, 4163, 130},
    {164, 4165, 4166, 132}, {167, 4168, 4169, 133}, {170, 4171, 4172, 135}, {173, 4174, 4175, 136},
    {176, 4177, 4178, 138}, {179, 4180, 4181, 139}, {181, 4183, 4185, 141}, {186, 4187, 4188, 142},
    {189, 4190, 4191, 144}, {192, 4193, 4194, 145},
}};
inline constexpr int ROWS_PER_COLUMN = 10;

}  // namespace tanager::box_ids
