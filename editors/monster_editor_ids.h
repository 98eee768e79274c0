// Control ids of the monster editor (template 7), for its template, its handler and its tests. Labels
// and group boxes that carry no behaviour get ids from 9000 on.
#pragma once

namespace tanager::monster_editor_ids {

inline constexpr int TEMPLATE = 7;

// Buttons.
inline constexpr int DELETE_RECORD = 272;
inline constexpr int STATUS = 253;
inline constexpr int RIBBONS = 247;
inline constexpr int GENERATE_PID = 107;
inline constexpr int COPY_TRAINER_ID = 268;
inline constexpr int COPY_TRAINER_NAME = 269;
inline constexpr int COPY_SPECIES_NAME = 273;

// Main fields.
inline constexpr int SPECIES = 102;
inline constexpr int HELD_ITEM = 121;
inline constexpr int OT_ID = 124;
inline constexpr int OT_SECRET_ID = 126;
inline constexpr int LEVEL = 266;
inline constexpr int EXPERIENCE = 128;
inline constexpr int FRIENDSHIP = 198;
inline constexpr int PID = 104;
inline constexpr int NICKNAME = 161;
inline constexpr int NICKNAMED = 267;
inline constexpr int OT_NAME = 163;
inline constexpr int OT_MALE = 182;
inline constexpr int OT_FEMALE = 183;
inline constexpr int BALL = 172;
inline constexpr int ABILITY = 177;
inline constexpr int MARKINGS[] = {201, 203, 204, 205, 206, 207};
inline constexpr int MET_LEVEL = 175;
inline constexpr int MET_LOCATION = 165;
inline constexpr int MET_LOCATION_LIST = 173;
inline constexpr int MET_YEAR = 170;
inline constexpr int MET_MONTH = 171;
inline constexpr int MET_DAY = 178;
inline constexpr int EGG_LOCATION = 185;
inline constexpr int EGG_LOCATION_LIST = 186;
inline constexpr int EGG_YEAR = 188;
inline constexpr int EGG_MONTH = 190;
inline constexpr int EGG_DAY = 192;
inline constexpr int ORIGIN_GAME = 195;
inline constexpr int ORIGIN_GAME_LIST = 196;
inline constexpr int LANGUAGE = 257;
inline constexpr int FATEFUL_ENCOUNTER = 260;
inline constexpr int POKERUS_INFECTED = 167;
inline constexpr int POKERUS_IMMUNE = 168;
inline constexpr int EGG = 248;
inline constexpr int HATCH_STEPS = 250;

// Six-value groups in stat order (contest order for the condition), and their buttons.
inline constexpr int INDIVIDUAL_VALUES[] = {110, 112, 114, 116, 118, 120};
inline constexpr int EFFORT_VALUES[] = {129, 131, 133, 135, 137, 139};
inline constexpr int CONDITION[] = {210, 212, 214, 216, 218, 220};
inline constexpr int INDIVIDUAL_ALL_MAX = 274;
inline constexpr int EFFORT_ALL_MAX = 275;
inline constexpr int EFFORT_ALL_85 = 278;
inline constexpr int CONDITION_ALL_MAX = 276;

// Moves: one row of list, current PP and PP Ups per move slot.
inline constexpr int MOVE_LISTS[] = {142, 144, 146, 148};
inline constexpr int MOVE_PP[] = {150, 152, 153, 154};
inline constexpr int MOVE_PP_UPS[] = {156, 157, 158, 159};
inline constexpr int PP_UPS_ALL_MAX = 277;

// Alternate form lists.
inline constexpr int FORM_UNOWN = 255;
inline constexpr int FORM_BURMY = 262;
inline constexpr int FORM_SHELLOS = 264;
inline constexpr int FORM_DEOXYS = 271;
inline constexpr int FORM_ROTOM = 311;
inline constexpr int FORM_GIRATINA = 313;
inline constexpr int FORM_SHAYMIN = 315;

// Contest ribbons: four ranks per category, the categories from Cool to Tough.
inline constexpr int CONTEST_RIBBONS_FIRST[] = {223, 228, 233, 238, 243};
inline constexpr int CONTEST_RANKS = 4;
inline constexpr int CONTEST_RIBBONS_ALL = 258;
inline constexpr int CONTEST_RIBBONS_NONE = 259;

// The raw bytes: 41h-47h, 5Eh, 63h-67h, 85h, 86h in id order from here.
inline constexpr int RAW_FIRST = 295;
inline constexpr int RAW_COUNT = 15;

// The main window's trainer fields that the copy buttons read.
inline constexpr int MAIN_TRAINER_ID = 5103;
inline constexpr int MAIN_SECRET_ID = 5104;
inline constexpr int MAIN_TRAINER_NAME = 5155;

}  // namespace tanager::monster_editor_ids
