// Control ids of the mystery gift editor (template 17). Both sides (the gift slots and the card slots)
// have the same kinds of controls; GiftSideIds names one side's, so one piece of code serves both.
#pragma once

namespace tanager {

inline constexpr int GIFT_EDITOR_TEMPLATE = 17;

namespace gift_ids {

inline constexpr int RECEIVABLE = 101;

// Received card IDs (group 162).
inline constexpr int IDS_GROUP = 162;
inline constexpr int ID_LIST = 158;
inline constexpr int ID_EDIT = 159;
inline constexpr int ID_ADD = 161;
inline constexpr int ID_REMOVE = 160;

// The gift side (group 157) and the card side (group 177).
inline constexpr int GIFT_GROUP = 157;
inline constexpr int GIFT_NUMBER_LABEL = 181;
inline constexpr int CARD_NUMBER_FIELD_LABEL = 144;  // "対応カード番号"
inline constexpr int CARD_NUMBER_FIELD = 145;
inline constexpr int CARD_NUMBER_FIELD_UNIT = 146;
inline constexpr int GIFT_MONSTER_GROUP = 134;
inline constexpr int CARD_GROUP = 177;
inline constexpr int CARD_NUMBER_LABEL = 184;
inline constexpr int CARD_MONSTER_GROUP = 106;

// The card's face.
inline constexpr int CARD_ID_LABEL = 135;
inline constexpr int CARD_ID_FIELD = 136;
inline constexpr int TITLE_LABEL = 111;
inline constexpr int TITLE = 112;
inline constexpr int COMMENT_LABEL = 113;
inline constexpr int COMMENT = 114;
inline constexpr int ICON_LABELS[3] = {115, 116, 117};
inline constexpr int ICONS[3] = {118, 119, 120};
inline constexpr int SHARES_GROUP = 128;
inline constexpr int SHARES_COUNTED = 129;
inline constexpr int SHARES_UNLIMITED = 130;
inline constexpr int SHARE_COUNT = 131;
inline constexpr int SHARE_COUNT_UNIT = 132;
inline constexpr int TARGETS_GROUP = 178;
inline constexpr int TARGET_DIAMOND = 179;
inline constexpr int TARGET_PEARL = 180;
inline constexpr int TARGET_PLATINUM = 191;
inline constexpr int DATE_GROUP = 121;
inline constexpr int YEAR = 122;
inline constexpr int YEAR_UNIT = 123;
inline constexpr int MONTH = 124;
inline constexpr int MONTH_UNIT = 125;
inline constexpr int DAY = 126;
inline constexpr int DAY_UNIT = 127;

}  // namespace gift_ids

// The controls of one side: its slot number and arrows, its file buttons, the type and the parameter
// controls, the monster label and its three buttons, and the captions beside them.
struct GiftSideIds {
  int number, arrows, export_file, import_file;
  int type, owner, item, poketch_app, rule, seal, accessory, secret_key;
  int monster_label, export_monster, import_monster, edit_monster;
  int type_label, item_label, poketch_app_label, rule_label, seal_label, accessory_label, secret_key_label;
};

inline constexpr GiftSideIds GIFT_SIDE{182, 183, 187, 188, 141, 139, 143, 148, 152, 150, 154, 156,
                                       137, 163, 164, 165, 140, 142, 147, 151, 149, 153, 155};
inline constexpr GiftSideIds CARD_SIDE{185, 186, 189, 190, 103, 166, 105, 176, 168, 170, 172, 174,
                                       110, 107, 108, 109, 102, 104, 175, 167, 169, 171, 173};

}  // namespace tanager
