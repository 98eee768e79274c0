/*
 * Fills a dialog from the watch's bytes in the save image's general block and writes the changed
 * controls back. run_poketch_editor runs one PoketchEditor modally over a template that is built
 * once; on_init loads the controls, and OK passes them through store before the dialog ends. There
 * is no working copy: store writes straight into the image, so loading and storing both depend on
 * image_.present. Boxes and ownership bytes are paired by application number alone.
 */
#include "editors/poketch_editor.h"

#include <array>

#include "editors/dialog_choice_list.h"
#include "monster/name_choice.h"
#include "monster/name_tables.h"
#include "save/poketch.h"
#include "save/save_image.h"

namespace tanager {

namespace {

using namespace poketch_ids;

// The index is the application number, counted from 0, while the captions count from 1: entry 0
// reads "01". Reordering entries would put a caption on another application's byte.
constexpr std::array<const char*, POKETCH_APPS> APP_CAPTIONS = {
    "01 电子表", "02 计算器", "03 记事本", "04 计步器", "05 身上精灵的状态",
    "06 亲密度查看器", "07 寻宝器", "08 树果查看器", "09 培育屋查看器", "10 箱子查看器",
    "11 计数器", "12 石英钟", "13 地图追踪器", "14 通讯搜索器", "15 硬币",
    "16 属性相克查询器", "17 日历", "18 涂鸦器", "19 运气转盘", "20 最近得到的精灵",
    "21 倒计时器", "22 颜色改变器", "23 精灵相爱度", "24 秒表", "25 闹钟",
};
constexpr int APPS_PER_LINE = 5;

// Application 24, the last one, gets box 3105 + 24 = 3129, which stays below USABLE at 3131.
int app_box(uint32_t app) { return FIRST_APP + static_cast<int>(app); }

ui::DialogTemplate make_template() {
  ui::LayoutNode apps = ui::grid(APPS_PER_LINE, {});
  for (uint32_t app = 0; app < POKETCH_APPS; ++app)
    apps.children.push_back(ui::check_box(app_box(app), APP_CAPTIONS[app]));
  ui::DialogTemplate dialog_template;
  dialog_template.number = POKETCH_EDITOR_TEMPLATE;
  dialog_template.caption = "手表功能编辑";
  dialog_template.layout = ui::column({
      ui::check_box(USABLE, "手表可以使用"),
      ui::row({ui::label(CURRENT_LABEL, "现在使用的功能"), ui::combo_box(CURRENT), ui::stretch()}),
      ui::group(OWNED_GROUP, "现在拥有的功能", apps),
      ui::row({ui::stretch(), ui::button(ui::ID_OK, "确定", ui::STYLE_DEFAULT), ui::button(ui::ID_CANCEL, "取消")}),
  });
  return dialog_template;
}

class PoketchEditor : public ui::DialogHandler {
 public:
  explicit PoketchEditor(SaveImage& image) : image_(image) {}

  void on_init(ui::Dialog& dialog) override {
    // The controls are set up before the check for a save, so that without one the dialog still
    // opens with a filled choice list and cleared boxes.
    dialog.set_check(USABLE, ui::CHECK_UNCHECKED);
    DialogChoiceList current(dialog, CURRENT);
    fill_choice(current, poketch_app_names());
    for (uint32_t app = 0; app < POKETCH_APPS; ++app) dialog.set_check(app_box(app), ui::CHECK_UNCHECKED);
    if (!image_.present) return;

    const auto general = image_.general();
    if (poketch_usable(general[POKETCH_FLAGS])) dialog.set_check(USABLE, ui::CHECK_CHECKED);
    show_choice_number(current, poketch_app_names(), general[POKETCH_CURRENT_APP]);
    for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
      if (poketch_app_owned(general, app)) dialog.set_check(app_box(app), ui::CHECK_CHECKED);
    }
  }

  void on_command(ui::Dialog& dialog, int id, ui::Notification) override {
    if (id == ui::ID_OK) {
      // Without a save, OK only closes the dialog. Both buttons end it with 0, so the result does
      // not tell whether anything was stored.
      if (image_.present) store(dialog);
      dialog.end(0);
    } else if (id == ui::ID_CANCEL) {
      dialog.end(0);
    }
  }

 private:
  // The flags byte and the application on show are written only when the person changed their
  // controls: the box shows one bit of several, and an application number the list has no name for
  // shows as the first entry.
  void store(ui::Dialog& dialog) {
    const auto general = image_.general();
    if (dialog.touched(USABLE))
      general[POKETCH_FLAGS] = poketch_flags_with_usable(general[POKETCH_FLAGS], dialog.checked(USABLE));
    if (dialog.touched(CURRENT)) {
      general[POKETCH_CURRENT_APP] =
          static_cast<uint8_t>(choice_number(DialogChoiceList(dialog, CURRENT), poketch_app_names()));
    }
    // An application byte other than 0 or 1 shows as a tick; it is rewritten only when its box was
    // clicked, and the count only when any box was.
    bool any_touched = false;
    // Counts the ticked boxes, clicked or not, because the stored count covers the whole set: with
    // three ticked and a fourth clicked on, it becomes 4.
    uint8_t owned = 0;
    for (uint32_t app = 0; app < POKETCH_APPS; ++app) {
      const bool ticked = dialog.checked(app_box(app));
      if (dialog.touched(app_box(app))) {
        general[POKETCH_OWNED + app] = ticked ? 1 : 0;
        any_touched = true;
      }
      if (ticked) ++owned;
    }
    if (any_touched) general[POKETCH_OWNED_COUNT] = owned;
  }

  SaveImage& image_;
};

}  // namespace

const ui::DialogTemplate& poketch_editor_template() {
  static const ui::DialogTemplate dialog_template = make_template();
  return dialog_template;
}

void run_poketch_editor(ui::Shell& shell, ui::Dialog* owner, SaveImage& image) {
  // The handler lives in this stack frame and holds a reference to the image, so both must last
  // until run_modal returns.
  PoketchEditor editor(image);
  shell.run_modal(poketch_editor_template(), owner, editor);
}

}  // namespace tanager
