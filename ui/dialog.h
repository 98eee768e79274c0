// A live dialog: an instance of a template, its controls by id with their state, and the handler that
// receives its events. Dialog code reads and changes controls only through the operations below; what a
// person does (type, click, pick, select a row, move an up-down, close) goes through the user_*
// operations, which the scripted shell of the tests and the Qt front end both call, so the notifications
// are the same ones wherever the dialog runs. Closing the window (its close box) and the Escape key are
// two operations, because the main window treats them differently.
//
// Notification rules:
//   edit              notifies (Notification::Changed) whenever its text is set, by code or typed
//   button, check box, radio   notify (Clicked) when the user clicks them or press() is called; an auto
//                     check box toggles first (three-state: unchecked, checked, indeterminate), a radio
//                     checks itself and clears the others of its group; setting a state by code is silent
//   combo box, list box        notify (SelChange) when the user picks an entry, (EditChange) when the
//                     user types into an editable combo box; selecting by code is silent
//   list view         notifies on_list_view for every row whose selection state changes, by user or code
//   up-down           on a user move: on_updown(AboutToMove, old position), then (Moved, new position);
//                     a position set by code is silent (the buddy edit's text follows in both cases)
// Typing limits (GBK bytes), digits-only, read-only and character rules (character_rule.h) bind user_type
// only: code may set any text, and typing keeps what code set (it can be shortened, but nothing added
// beyond the limit).
// An id the template lacks throws std::out_of_range; an operation meant for another kind of control (an
// entry of an edit, the position of a list box) throws std::invalid_argument. Both are mistakes of the
// dialog code. Indexes out of range are not: code operations ignore them (selecting clears), user_*
// operations refuse them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/character_rule.h"
#include "ui/template.h"

namespace tanager::ui {

class Shell;
class Dialog;

// Results of buttons and message boxes, as the system numbers them.
inline constexpr int ID_OK = 1;
inline constexpr int ID_CANCEL = 2;
inline constexpr int ID_YES = 6;
inline constexpr int ID_NO = 7;

inline constexpr int CHECK_UNCHECKED = 0;
inline constexpr int CHECK_CHECKED = 1;
inline constexpr int CHECK_INDETERMINATE = 2;

enum class Notification { Clicked, Changed, SelChange, EditChange };
enum class UpDownPhase { AboutToMove, Moved };

struct Colour {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

// The events of one dialog. Every method has a default that does what the platform's default handling
// does: a close request presses Cancel (ID_CANCEL), Escape is a close request, everything else is ignored.
class DialogHandler {
 public:
  virtual ~DialogHandler() = default;
  virtual void on_init(Dialog&) {}
  virtual void on_command(Dialog&, int /*id*/, Notification) {}
  virtual void on_close(Dialog& dialog);
  // The Escape key. A window with no Cancel of its own (the main window) does nothing on it.
  virtual void on_escape(Dialog& dialog) { on_close(dialog); }
  virtual void on_list_view(Dialog&, int /*id*/, int /*row*/, bool /*selected*/) {}
  virtual void on_updown(Dialog&, int /*id*/, UpDownPhase, int /*position*/) {}
  // The text colour of a label, asked whenever it is drawn; nothing keeps the default colour.
  virtual std::optional<Colour> on_label_colour(Dialog&, int /*id*/) { return std::nullopt; }
  virtual void on_posted(Dialog&, int /*message*/, intptr_t /*value*/) {}
  // Paths in the operating system's form; only dialogs that accept_files() receive them.
  virtual void on_files_dropped(Dialog&, const std::vector<std::filesystem::path>& /*paths*/) {}
};

// What a view of the dialog (the Qt front end) is told when the model changes.
class DialogObserver {
 public:
  virtual ~DialogObserver() = default;
  virtual void control_changed(int id) = 0;  // any state of the control: text, entries, rows, enable...
  virtual void title_changed() = 0;
  virtual void focus_changed(int id) = 0;
  virtual void dialog_ended() = 0;
};

struct ListColumn {
  std::string header;  // GBK
  int width_percent = 100;
  bool centred = false;
};

// The state of one control; views read it, dialog code uses the operations of Dialog.
struct ControlState {
  ControlSpec spec;
  std::string text;  // GBK: caption, edit text, or the edit field of an editable combo box
  int limit = 0;     // typing limit in GBK bytes; 0 = none
  std::optional<CharacterRule> rule;  // edit: which characters typing keeps and how many
  int check = CHECK_UNCHECKED;
  bool enabled = true;
  bool visible = true;
  std::vector<std::string> entries;  // combo box, list box
  int selected = -1;                 // combo box, list box: selected entry; list view: selected row
  std::vector<ListColumn> columns;   // list view
  std::vector<std::vector<std::string>> rows;  // list view: one text per column
  int range_low = 0, range_high = 100, position = 0;  // up-down and progress bar
  bool touched = false;  // the person changed it (typed, clicked, picked, selected, moved) since last cleared
};

class Dialog {
 public:
  Dialog(const DialogTemplate& dialog_template, Dialog* owner, Shell& shell, DialogHandler& handler);
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  const DialogTemplate& dialog_template() const { return template_; }
  int template_number() const { return template_.number; }
  Dialog* owner() const { return owner_; }
  Shell& shell() const { return shell_; }
  DialogHandler& handler() const { return handler_; }

  // Window title: the text (GBK), then a file's path as the platform shows file names (any character the
  // file system has, not only GBK's). The path is empty for a title that names no file.
  void set_title(const std::string& text, const std::filesystem::path& path = {});
  const std::string& title() const { return title_; }
  const std::filesystem::path& title_path() const { return title_path_; }

  // Text of any control.
  void set_text(int id, const std::string& text);
  std::string text(int id) const;
  // Unsigned numbers: set writes the decimal text; get fails (nullopt) on an empty or non-numeric text
  // or one beyond 32 bits; get_uint_or_zero is the system's usual reading.
  void set_uint(int id, uint32_t value);
  std::optional<uint32_t> get_uint(int id) const;
  uint32_t get_uint_or_zero(int id) const;
  void set_limit(int id, int gbk_bytes);
  int limit(int id) const;
  // What typing into an edit or editable combo box keeps beyond the limit and digits (character_rule.h).
  void set_character_rule(int id, CharacterRule rule);

  // Check boxes and radio buttons.
  void set_check(int id, int state);
  int check(int id) const;
  bool checked(int id) const { return check(id) == CHECK_CHECKED; }
  // Checks the radio and clears the other radios of its group, silently.
  void select_radio(int id);
  // "Pressed from code": behaves exactly as a click by the user.
  void press(int id);

  // Combo boxes and list boxes. add_entry returns the index the entry got (sorted lists insert in order).
  void clear_entries(int id);
  int add_entry(int id, const std::string& text);
  // The entry at the index of an unsorted list (an index outside the entries appends it); a sorted list
  // puts it in order as add_entry does. Returns the index the entry got.
  int insert_entry(int id, int index, const std::string& text);
  void delete_entry(int id, int index);
  int entry_count(int id) const;
  std::string entry_text(int id, int index) const;
  int find_exact(int id, const std::string& text) const;  // -1 when no entry has exactly this text
  void select_entry(int id, int index);                    // -1 clears the selection
  int selected_entry(int id) const;                        // -1 when none
  std::string selected_text(int id) const;                 // empty when none

  // List views.
  void add_column(int id, const ListColumn& column);
  void clear_rows(int id);
  int insert_row(int id, int index, const std::string& first_cell);  // index beyond the end appends
  void delete_row(int id, int row);
  int row_count(int id) const;
  void set_cell(int id, int row, int column, const std::string& text);
  std::string cell(int id, int row, int column) const;
  void select_row(int id, int row);  // -1 clears; notifies every row whose selection changes
  int selected_row(int id) const;

  // Up-down controls and progress bars.
  void set_range(int id, int low, int high);
  void set_position(int id, int position);
  int position(int id) const;

  // Whether the person changed the control (through a user_* operation) since the dialog was made or the
  // mark was last cleared. Code changes never mark a control: a window that cannot show a field whole
  // writes it back only when the person touched the control that shows it.
  bool touched(int id) const;
  // Whether the person touched any control but these (the button that asks for a commit, say).
  bool touched_any_but(std::initializer_list<int> ids) const;
  void clear_touched(int id);
  void clear_all_touched();

  // Enable, show, focus.
  void enable(int id, bool enabled);
  bool enabled(int id) const;
  void show(int id, bool visible);
  bool visible(int id) const;
  void focus(int id);
  int focused() const { return focus_; }

  // Files dropped onto the window reach on_files_dropped only after accept_files(true).
  void accept_files(bool accept);
  bool accepts_files() const { return accept_files_; }

  // Ends the modal run with a result.
  void end(int result);
  bool ended() const { return ended_; }
  int result() const { return result_; }

  // Posts a message to this dialog; safe from any thread.
  void post(int message, intptr_t value);

  // What a person does. Each returns false when the control would not take it (disabled, hidden,
  // read-only, wrong kind, index out of range), and then changes nothing.
  // user_type takes the text as it stands after the typing: what stayed of the old text at its start and
  // end is kept as it was, the rest counts as typed and obeys digits-only, the character rule and the
  // limit (a script's whole new text is cut at the limit). Typing of characters the rule refuses only is
  // refused whole.
  bool user_type(int id, const std::string& text);
  bool user_click(int id);
  bool user_pick(int id, int index);
  bool user_select_row(int id, int row);
  bool user_move_updown(int id, int delta);
  void user_close();
  void user_escape();
  void user_drop_files(const std::vector<std::filesystem::path>& paths);
  // A key combination of the template's shortcuts: the click or close request it stands for. False for
  // keys the template has no shortcut for, or when its control would not take the click.
  bool user_shortcut(const std::string& keys);

  // The colour the handler gives a label now, for views.
  std::optional<Colour> label_colour(int id);

  // For views: the state of a control, and the one observer.
  const ControlState& state(int id) const;
  bool has_control(int id) const;
  // The radios of the group of a radio, in template order: from the last control at or before it that
  // starts a group to the next one that does.
  std::vector<int> radio_group(int id) const;
  void set_observer(DialogObserver* observer) { observer_ = observer; }

 private:
  ControlState& mutable_state(int id);
  ControlState& control_of_kind(int id, std::initializer_list<ControlKind> kinds);
  const ControlState& control_of_kind(int id, std::initializer_list<ControlKind> kinds) const;
  bool takes_input(const ControlState& state) const;
  void changed(int id);

  const DialogTemplate& template_;
  Dialog* owner_;
  Shell& shell_;
  DialogHandler& handler_;
  DialogObserver* observer_ = nullptr;
  std::string title_;
  std::filesystem::path title_path_;
  std::vector<ControlState> controls_;  // in template order
  int focus_ = 0;
  bool accept_files_ = false;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace tanager::ui
