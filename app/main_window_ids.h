// Control ids of the main window (template 1). The trainer form, the command dispatch and the template
// all name controls through these. Labels that carry no behaviour get ids from 9000 on.
#pragma once

namespace tanager::main_ids {

inline constexpr int TEMPLATE = 1;
// The window title without a path; the form shows "%s - %s" with it and the path.
inline constexpr const char* TITLE = "TANAGER for Platinum ver.0.06";

// File and cartridge commands.
inline constexpr int OPEN = 4142;
inline constexpr int RELOAD = 4174;
inline constexpr int SAVE = 4143;
inline constexpr int SAVE_AS = 183;
inline constexpr int CARTRIDGE_READ = 184;
inline constexpr int CARTRIDGE_WRITE = 187;
inline constexpr int PAR_EXPORT = 157;
inline constexpr int LOAD_SETTING = 188;
inline constexpr int RECORDS = 139;

// Trainer fields.
inline constexpr int TRAINER_NAME = 5155;
inline constexpr int TRAINER_ID = 5103;
inline constexpr int SECRET_ID = 5104;
inline constexpr int MONEY = 5117;
inline constexpr int RIVAL_NAME = 5157;
inline constexpr int PARTY_COUNT = 5138;
inline constexpr int SCORE = 5139;
inline constexpr int GROUP_TRAINER = 9001;

// Start date and time (group 140).
inline constexpr int GROUP_START_TIME = 140;
inline constexpr int START_YEAR = 127;
inline constexpr int START_MONTH = 129;
inline constexpr int START_DAY = 131;
inline constexpr int START_HOUR = 133;
inline constexpr int START_MINUTE = 135;
inline constexpr int START_SECOND = 138;

// Play time.
inline constexpr int GROUP_PLAY_TIME = 9002;
inline constexpr int PLAY_HOURS = 5146;
inline constexpr int PLAY_MINUTES = 5147;
inline constexpr int PLAY_SECONDS = 5148;

// Gender (group 144).
inline constexpr int GROUP_GENDER = 144;
inline constexpr int MALE = 6140;
inline constexpr int FEMALE = 6141;

// Link battle appearance (group 176).
inline constexpr int GROUP_APPEARANCE = 176;
inline constexpr int APPEARANCE_EDIT = 174;
inline constexpr int APPEARANCE_COMBO = 175;

// Pokédex (group 162).
inline constexpr int GROUP_POKEDEX = 162;
inline constexpr int POKEDEX = 160;
inline constexpr int NATIONAL_POKEDEX = 161;
inline constexpr int POKEDEX_COMPLETE = 3163;

// Position (group 167).
inline constexpr int GROUP_POSITION = 167;
inline constexpr int MAP = 5172;
inline constexpr int X = 5169;
inline constexpr int Y = 5170;
inline constexpr int Z = 182;

// Repel steps (group 141).
inline constexpr int GROUP_REPEL = 141;
inline constexpr int REPEL_STEPS = 142;

// Size class (group 164).
inline constexpr int GROUP_SIZE_CLASS = 164;
inline constexpr int SIZE_256K = 6165;
inline constexpr int SIZE_512K = 6166;

// Bag (group 114); the rows themselves are in pocket_rows.h.
inline constexpr int GROUP_BAG = 114;
inline constexpr int SELECT_ALL_POCKETS = 4160;
inline constexpr int KEEP_ALL_POCKETS = 4161;

// Underground (group 146).
inline constexpr int GROUP_UNDERGROUND = 146;
inline constexpr int UNDERGROUND_TRAPS = 148;
inline constexpr int UNDERGROUND_SPHERES = 126;
inline constexpr int UNDERGROUND_GOODS = 147;
inline constexpr int UNDERGROUND_FURNITURE = 155;

// Party (group 118): one label and three buttons per place.
inline constexpr int GROUP_PARTY = 118;
inline constexpr int PARTY_PLACES = 6;
inline constexpr int PARTY_LABELS[PARTY_PLACES] = {119, 120, 121, 122, 123, 124};
inline constexpr int PARTY_EDIT[PARTY_PLACES] = {103, 104, 106, 107, 109, 110};
inline constexpr int PARTY_EXPORT[PARTY_PLACES] = {4125, 4127, 4129, 4131, 4133, 4135};
inline constexpr int PARTY_IMPORT[PARTY_PLACES] = {4126, 4128, 4130, 4132, 4134, 4136};

// One "编辑" button per editor, each in its own group.
inline constexpr int GROUP_EVENTS = 111;
inline constexpr int EVENTS = 4113;
inline constexpr int GROUP_BOXES = 218;
inline constexpr int BOXES = 4219;
inline constexpr int GROUP_POKETCH = 216;
inline constexpr int POKETCH = 4217;
inline constexpr int GROUP_POFFINS = 170;
inline constexpr int POFFINS = 172;
inline constexpr int GROUP_ACCESSORIES = 163;
inline constexpr int ACCESSORIES = 165;
inline constexpr int GROUP_SEALS = 178;
inline constexpr int SEALS = 179;
inline constexpr int GROUP_LINK_PARK = 166;
inline constexpr int LINK_PARK = 169;
// The cartridge adapter's firmware file, for the cartridge commands.
inline constexpr int GROUP_ADAPTER_FIRMWARE = 9004;
inline constexpr int ADAPTER_FIRMWARE = 189;

inline constexpr int CREDIT = 112;
inline constexpr int GROUP_FILES = 9003;

}  // namespace tanager::main_ids
