// Dialog templates as data: a caption and the controls of a window, in a layout tree of groups, rows,
// columns, grids and pages. No pixel coordinates: the front end lays them out. Captions are written as UTF-8
// in the source and become GBK when a dialog is made from the template.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tanager::ui {

enum class ControlKind {
  Label,     // static text; may be coloured by the handler
  Group,     // group box around a part of the layout
  Edit,      // one line or several lines of text
  Button,    // push button
  CheckBox,  // auto check box (two- or three-state)
  Radio,     // auto radio button; one of the radios of its group
  ComboBox,  // drop-down list, or with an edit field (STYLE_EDITABLE)
  ListBox,   // list of texts, one selected
  ListView,  // report view: columns, rows, grid lines, whole-row selection, one selected row
  UpDown,    // up-down arrows moving a position, shown in a buddy edit
  Progress,  // progress bar
};

// Styles, combined as bits.
enum : uint32_t {
  STYLE_DIGITS = 1u << 0,       // edit: only digits can be typed
  STYLE_READ_ONLY = 1u << 1,    // edit: nothing can be typed
  STYLE_MULTILINE = 1u << 2,    // edit: several lines
  STYLE_DISABLED = 1u << 3,     // created disabled
  STYLE_HIDDEN = 1u << 4,       // created hidden
  STYLE_THREE_STATE = 1u << 5,  // check box: unchecked, checked, indeterminate
  STYLE_EDITABLE = 1u << 6,     // combo box with an edit field (otherwise a drop-down list)
  STYLE_SORTED = 1u << 7,       // combo box or list box: entries kept in byte order of their texts
  STYLE_GROUP_START = 1u << 8,  // first control of a group of radios (the group ends at the next one)
  STYLE_DEFAULT = 1u << 9,      // button: the default push button
  // Button whose caption repeats on every row of its window ("导出" beside each monster place): the name a
  // screen reader hears adds the row's label to the caption ("导出 3: 皮卡丘"), so the rows differ; on a row
  // without a label, the captions of the groups around it ("書き出し カード ポケモン").
  STYLE_NAMED_WITH_ROW = 1u << 10,
};

struct ControlSpec {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string caption;  // UTF-8
  uint32_t styles = 0;
  int buddy = 0;  // up-down: id of the edit that shows its position
  // Label: room kept for the texts code gives it, in wide (Chinese) characters, so that a longer text
  // never changes the size of the window; 0: the room of its text.
  int room = 0;
};

struct LayoutNode {
  // Pages holds Page nodes, shown one at a time behind tabs; a page is no control, and the controls on
  // it keep their ids whichever page shows.
  enum class Kind { Control, Row, Column, Grid, Group, Stretch, Pages, Page };
  Kind kind = Kind::Control;
  ControlSpec control;  // the control, or the group box of a Group
  int columns = 0;      // Grid: cells per row, filled left to right
  std::string caption;  // Page: the caption of its tab (UTF-8)
  std::vector<LayoutNode> children;
};

// A key combination of a window and what it does: it clicks the control `id` as the person would, or,
// for CLOSE_WINDOW, asks the window to close as its close box does. Keys are written as menus show them:
// "Ctrl+O", "Ctrl+Shift+S", "F5".
inline constexpr int CLOSE_WINDOW = -1;

struct Shortcut {
  std::string keys;
  int id = CLOSE_WINDOW;
};

struct DialogTemplate {
  int number = 0;
  std::string caption;  // UTF-8
  LayoutNode layout;
  std::vector<Shortcut> shortcuts = {};
};

// Layout builders, so templates read as a tree.
LayoutNode row(std::initializer_list<LayoutNode> children);
LayoutNode column(std::initializer_list<LayoutNode> children);
LayoutNode grid(int columns, std::initializer_list<LayoutNode> children);
LayoutNode group(int id, const std::string& caption, LayoutNode body, uint32_t styles = 0);
LayoutNode stretch();
LayoutNode pages(std::initializer_list<LayoutNode> pages);
LayoutNode page(const std::string& caption, LayoutNode body);

// Control builders.
LayoutNode label(int id, const std::string& caption, uint32_t styles = 0, int room = 0);
LayoutNode edit(int id, uint32_t styles = 0);
LayoutNode button(int id, const std::string& caption, uint32_t styles = 0);
LayoutNode check_box(int id, const std::string& caption, uint32_t styles = 0);
LayoutNode radio(int id, const std::string& caption, uint32_t styles = 0);
LayoutNode combo_box(int id, uint32_t styles = 0);
LayoutNode list_box(int id, uint32_t styles = 0);
LayoutNode list_view(int id, uint32_t styles = 0);
LayoutNode up_down(int id, int buddy, uint32_t styles = 0);
LayoutNode progress(int id, uint32_t styles = 0);

// Every control of a template in template order (depth first), group boxes included.
std::vector<const ControlSpec*> template_controls(const DialogTemplate& dialog_template);

}  // namespace tanager::ui
