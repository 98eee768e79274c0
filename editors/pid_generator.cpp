/*
 * Runs a modal dialog that turns stated traits into a matching PID. On opening, the request's PID
 * is shown and its traits are set in the controls; from then on control flows the other way, and a
 * changed trait or the repeat button starts a search whose result replaces the number. The PID
 * field holds the current result, and confirming reads it from there.
 */
#include "editors/pid_generator.h"

#include "base/gbk.h"
#include "editors/dialog_choice_list.h"
#include "monster/derived_values.h"
#include "monster/name_choice.h"
#include "monster/pid_search.h"

namespace tanager {

namespace {

using namespace pid_generator_ids;

constexpr int LABEL_PID = 9101;
constexpr int LABEL_NATURE = 9102;
constexpr int GROUP_ABILITY = 9103;
constexpr int GROUP_GENDER = 9104;
// Ten digits are enough for the largest 32-bit value, 4294967295.
constexpr int PID_DIGITS = 10;
constexpr const char* NOT_FOUND_TEXT = "无法生成性格值        .";

ui::DialogTemplate make_template() {
  using namespace ui;
  DialogTemplate dialog_template;
  dialog_template.number = PID_GENERATOR_TEMPLATE;
  dialog_template.caption = "性格值生成";
  // The nature list is sorted, so a position in it is not a nature number; describe and search
  // both go by the name instead.
  dialog_template.layout = column({
      grid(2, {label(LABEL_PID, "性格值"), edit(PID, STYLE_DIGITS | STYLE_READ_ONLY),  //
               label(LABEL_NATURE, "性格"), combo_box(NATURE, STYLE_SORTED)}),
      row({group(GROUP_ABILITY, "特性",
                 row({radio(FIRST_ABILITY, "第一种", STYLE_GROUP_START), radio(SECOND_ABILITY, "第二种")})),
           group(GROUP_GENDER, "性別", row({radio(MALE, "♂", STYLE_GROUP_START), radio(FEMALE, "♀")}))}),
      check_box(SHINY, "闪光"),
      row({button(GENERATE_AGAIN, "再生成"), stretch(), button(ID_OK, "确定", STYLE_DEFAULT),
           button(ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

class PidGenerator : public ui::DialogHandler {
 public:
  PidGenerator(RandomGenerator& random, ErrorSink& errors, const PidRequest& request)
      : random_(random), errors_(errors), request_(request) {}

  std::optional<uint32_t> chosen() const { return chosen_; }

  void on_init(ui::Dialog& dialog) override {
    DialogChoiceList natures(dialog, NATURE);
    // The names must be in the list before describe selects one by its text.
    fill_choice(natures, nature_names());
    dialog.select_radio(FIRST_ABILITY);
    // For a genderless monster describe leaves this selection in place and only disables both
    // radios.
    dialog.select_radio(MALE);
    dialog.set_check(SHINY, ui::CHECK_UNCHECKED);
    dialog.set_limit(PID, PID_DIGITS);
    dialog.set_uint(PID, request_.pid);
    describe(dialog, request_.pid);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification notification) override {
    switch (id) {
      case NATURE:
        if (notification == ui::Notification::SelChange) search(dialog);
        return;
      case GENERATE_AGAIN:
      case FIRST_ABILITY:
      case SECOND_ABILITY:
      case MALE:
      case FEMALE:
      case SHINY: search(dialog); return;
      case ui::ID_OK:
        // After a failed search the field is empty, so confirming then yields 0, not an absent
        // value.
        chosen_ = dialog.get_uint_or_zero(PID);
        dialog.end(1);
        return;
      case ui::ID_CANCEL: dialog.end(0); return;
      default: return;
    }
  }

 private:
  // The controls show what a PID is for the request's trainer and species. Code selects silently, so
  // describing starts no search.
  void describe(ui::Dialog& dialog, uint32_t pid) const {
    const MonsterTraits traits = monster_traits(pid, request_.trainer_id, request_.species);
    DialogChoiceList natures(dialog, NATURE);
    select_choice_text(natures, nature_name_of(traits.nature));
    dialog.select_radio(traits.ability_slot == 1 ? SECOND_ABILITY : FIRST_ABILITY);
    const bool genderless = traits.gender == GENDER_GENDERLESS;
    dialog.enable(MALE, !genderless);
    dialog.enable(FEMALE, !genderless);
    if (!genderless) dialog.select_radio(traits.gender == GENDER_FEMALE ? FEMALE : MALE);
    dialog.set_check(SHINY, traits.shiny ? ui::CHECK_CHECKED : ui::CHECK_UNCHECKED);
  }

  void search(ui::Dialog& dialog) {
    const uint32_t nature = static_cast<uint32_t>(nature_number_of(choice_text(DialogChoiceList(dialog, NATURE))));
    // Mirrors describe: the first ability asks for parity 0, the second for parity 1.
    const uint32_t parity = dialog.checked(FIRST_ABILITY) ? 0 : 1;
    // The disabled state is tested first because MALE stays selected for a genderless monster and
    // would otherwise demand a male PID.
    const int gender_mode = !dialog.enabled(MALE)  ? PID_GENDER_ANY
                            : dialog.checked(MALE) ? PID_GENDER_MALE
                                                   : PID_GENDER_FEMALE;
    const std::optional<uint32_t> pid =
        pid_search(random_, nature, parity, gender_mode, dialog.checked(SHINY), request_.trainer_id);
    if (pid) {
      dialog.set_uint(PID, *pid);
    } else {
      errors_.show_error(gbk(NOT_FOUND_TEXT));
      // Clears the previous PID, which need not have the traits now selected.
      dialog.set_text(PID, "");
    }
  }

  RandomGenerator& random_;
  ErrorSink& errors_;
  // A reference, not a copy: the request must outlive the dialog, which holds as run_pid_generator
  // returns only after the modal run.
  const PidRequest& request_;
  std::optional<uint32_t> chosen_;
};

}  // namespace

const ui::DialogTemplate& pid_generator_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

std::optional<uint32_t> run_pid_generator(ui::Shell& shell, ui::Dialog* owner, RandomGenerator& random,
                                          ErrorSink& errors, const PidRequest& request) {
  PidGenerator generator(random, errors, request);
  // The dialog's result is not needed, as chosen() stays empty unless the person confirms.
  shell.run_modal(pid_generator_template(), owner, generator);
  return generator.chosen();
}

}  // namespace tanager
