// The mystery gift editor's window: the received card IDs on the left, the gift slots in the middle and
// the card slots on the right, the card's face beside its gift.
#include "editors/gift_editor.h"
#include "editors/gift_editor_ids.h"

namespace tanager {
namespace {

using namespace ui;
using namespace gift_ids;

LayoutNode received_ids() {
  return group(IDS_GROUP, "受け取り済みカード ID",
               column({list_box(ID_LIST), row({edit(ID_EDIT, STYLE_DIGITS), button(ID_ADD, "追加")}),
                       row({button(ID_REMOVE, "削除"), stretch()})}));
}

// What both sides show of their gift record; `fields` are the side's own rows between its slot number
// and its type, `tail` what follows its monster.
LayoutNode side_body(const GiftSideIds& side, const char* number_caption, int monster_group, LayoutNode fields,
                     LayoutNode tail) {
  return column({
      // Both sides have the same buttons, so a screen reader hears them with their side's row or group.
      row({label(side.number == GIFT_SIDE.number ? GIFT_NUMBER_LABEL : CARD_NUMBER_LABEL, number_caption),
           edit(side.number, STYLE_READ_ONLY), up_down(side.arrows, side.number),
           button(side.export_file, "書き出し", STYLE_NAMED_WITH_ROW),
           button(side.import_file, "取り込み", STYLE_NAMED_WITH_ROW)}),
      std::move(fields),
      row({label(side.type_label, "種類"), combo_box(side.type), stretch()}),
      check_box(side.owner, "親を主人公にする"),
      grid(2, {label(side.item_label, "どうぐ"), combo_box(side.item), label(side.poketch_app_label, "ポケッチアプリ"),
               combo_box(side.poketch_app), label(side.rule_label, "ルール"), edit(side.rule, STYLE_DIGITS),
               label(side.seal_label, "シール"), edit(side.seal, STYLE_DIGITS),
               label(side.accessory_label, "アクセサリー"), edit(side.accessory, STYLE_DIGITS),
               label(side.secret_key_label, "リボン"), edit(side.secret_key, STYLE_DIGITS)}),
      group(monster_group, "ポケモン",
            column({label(side.monster_label, ""),
                    row({button(side.export_monster, "書き出し", STYLE_NAMED_WITH_ROW),
                         button(side.import_monster, "取り込み", STYLE_NAMED_WITH_ROW),
                         button(side.edit_monster, "編集", STYLE_NAMED_WITH_ROW)})})),
      std::move(tail),
  });
}

LayoutNode gift_side() {
  return group(GIFT_GROUP, "おくりもの",
               side_body(GIFT_SIDE, "おくりもの番号", GIFT_MONSTER_GROUP,
                         row({label(CARD_NUMBER_FIELD_LABEL, "対応カード番号"), edit(CARD_NUMBER_FIELD, STYLE_DIGITS),
                              label(CARD_NUMBER_FIELD_UNIT, "番目"), stretch()}),
                         stretch()));
}

// The card's face beside the card's gift, its date below the card's monster, so the comment takes the
// height of the side and a card's five or six lines show whole.
LayoutNode card_face() {
  return column({
      label(TITLE_LABEL, "カードの表面タイトル"),
      edit(TITLE),
      label(COMMENT_LABEL, "カードの裏面コメント"),
      edit(COMMENT, STYLE_MULTILINE),
      grid(3, {label(ICON_LABELS[0], "カードの表面アイコン 1"), label(ICON_LABELS[1], "カードの表面アイコン 2"),
               label(ICON_LABELS[2], "カードの表面アイコン 3"), edit(ICONS[0], STYLE_DIGITS),
               edit(ICONS[1], STYLE_DIGITS), edit(ICONS[2], STYLE_DIGITS)}),
      group(SHARES_GROUP, "おすそわけ可能回数",
            row({radio(SHARES_COUNTED, "", STYLE_GROUP_START), edit(SHARE_COUNT, STYLE_DIGITS),
                 label(SHARE_COUNT_UNIT, "回"), radio(SHARES_UNLIMITED, "無制限"), stretch()})),
      group(TARGETS_GROUP, "おすそわけ対象",
            row({check_box(TARGET_DIAMOND, "ダイヤモンド"), check_box(TARGET_PEARL, "パール"),
                 check_box(TARGET_PLATINUM, "プラチナ"), stretch()})),
  });
}

LayoutNode card_date() {
  return column({group(DATE_GROUP, "カードを貰った日付",
                       row({edit(YEAR, STYLE_DIGITS), label(YEAR_UNIT, "年"), edit(MONTH, STYLE_DIGITS),
                            label(MONTH_UNIT, "月"), edit(DAY, STYLE_DIGITS), label(DAY_UNIT, "日"), stretch()})),
                 stretch()});
}

LayoutNode card_side() {
  return group(CARD_GROUP, "カード",
               row({side_body(CARD_SIDE, "カード番号", CARD_MONSTER_GROUP,
                              row({label(CARD_ID_LABEL, "カード ID"), edit(CARD_ID_FIELD, STYLE_DIGITS), stretch()}),
                              card_date()),
                    card_face()}));
}

DialogTemplate make_template() {
  DialogTemplate dialog_template;
  dialog_template.number = GIFT_EDITOR_TEMPLATE;
  dialog_template.caption = "ふしぎなおくりもの編集";
  dialog_template.layout = column({
      row({column({check_box(RECEIVABLE, "ふしぎなおくりもの受取可能"), received_ids()}), gift_side(), card_side()}),
      // The half-width ｷｬﾝｾﾙ has no GBK form; the full-width キャンセル reads the same.
      row({stretch(), button(ID_OK, "OK", STYLE_DEFAULT), button(ID_CANCEL, "キャンセル")}),
  });
  return dialog_template;
}

}  // namespace

const DialogTemplate& gift_editor_template() {
  static const DialogTemplate dialog_template = make_template();
  return dialog_template;
}

}  // namespace tanager
