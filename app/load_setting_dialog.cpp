/*
 * Edits the half preference of a save image through three radio buttons. The handler sets the
 * buttons from the image when the dialog opens and writes the choice back on OK. It works on the
 * caller's image by reference, so the new preference is there as soon as run_modal() returns.
 */
#include "app/load_setting_dialog.h"

namespace tanager {
namespace {

constexpr int TEMPLATE = 20;
constexpr int GROUP_HALF = 101;
constexpr int HALF_RADIO_AUTO = 102;
constexpr int HALF_RADIO_FIRST = 103;
constexpr int HALF_RADIO_SECOND = 104;
// The half-width katakana of the cancel caption have no GBK form, and every caption becomes GBK; the
// full-width ones read the same.
constexpr const char* CANCEL_CAPTION = "キャンセル";

class LoadSettingDialog : public ui::DialogHandler {
 public:
  explicit LoadSettingDialog(SaveImage& image) : image_(image) {}

  void on_init(ui::Dialog& dialog) override {
    // Automatic is selected first and then overridden, so a preference that is neither half still
    // shows a selected button.
    dialog.select_radio(HALF_RADIO_AUTO);
    if (image_.halfPreference == HALF_FIRST) dialog.select_radio(HALF_RADIO_FIRST);
    if (image_.halfPreference == HALF_SECOND) dialog.select_radio(HALF_RADIO_SECOND);
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == ui::ID_OK) {
      // Automatic is the fallback here too: it is stored when neither half is checked.
      image_.halfPreference = dialog.checked(HALF_RADIO_FIRST)    ? HALF_FIRST
                              : dialog.checked(HALF_RADIO_SECOND) ? HALF_SECOND
                                                                  : HALF_AUTO;
      dialog.end(ui::ID_OK);
    } else if (id == ui::ID_CANCEL) {
      // Ends without writing, so the earlier preference stays.
      dialog.end(ui::ID_CANCEL);
    }
  }

 private:
  SaveImage& image_;
};

}  // namespace

const ui::DialogTemplate& load_setting_template() {
  using namespace ui;
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const DialogTemplate load_setting{
      TEMPLATE, "読み込み設定",
      column({group(GROUP_HALF, "バンク指定",
                    column({radio(HALF_RADIO_AUTO, "自動", STYLE_GROUP_START), radio(HALF_RADIO_FIRST, "1 面"),
                            radio(HALF_RADIO_SECOND, "2 面")})),
              row({stretch(), button(ID_OK, "OK", STYLE_DEFAULT), button(ID_CANCEL, CANCEL_CAPTION)})})};
  return load_setting;
}

void run_load_setting_dialog(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  LoadSettingDialog handler(image);
  shell.run_modal(load_setting_template(), owner, handler);
}

}  // namespace tanager
