/*
 * Keeps the controls of a dialog as plain state in memory and lets two sides change it: the
 * dialog's code through the setters, and a person through the user_ methods. The constructor fills
 * controls_ from the template, and nothing here adds or removes controls later, so a reference to
 * a ControlState stays valid while a handler runs. A change is stored first, then shown to the
 * optional observer, and then, where the dialog should hear of it, reported to the handler, which
 * can therefore read the new state. The user_ methods first check that a person could act at all,
 * mark the control as touched and mostly go on through the setters. Once end has run they refuse
 * everything, while the setters still work.
 */
#include "ui/dialog.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "base/gbk.h"
#include "ui/shell.h"

namespace tanager::ui {

namespace {

bool is_one_of(ControlKind kind, std::initializer_list<ControlKind> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Written out because std::isspace is undefined for negative values, which the bytes of GBK
// characters have where char is signed.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Typing into a digits-only edit keeps the digits and drops everything else (no GBK trail byte is a digit).
std::string digits_of(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
  return digits;
}

// Where each character of a GBK text starts, and where the text ends.
std::vector<std::size_t> character_starts(const std::string& text) {
  // A text of n characters gives n + 1 entries, so character k always runs from entry k to entry k
  // + 1. "ab啊c" gives 0, 1, 2, 4, 5, and an empty text gives just 0.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); at += character_length(text, at)) starts.push_back(at);
  starts.push_back(text.size());
  return starts;
}

// The characters of the text that the rule accepts.
std::string accepted_characters(const CharacterRule& rule, std::string_view text) {
  // Calling an empty std::function throws, so a rule without a test is answered here.
  if (!rule.accepts) return std::string(text);
  std::string accepted;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = character_length(text, at);
    const std::string_view character = text.substr(at, length);
    if (rule.accepts(character)) accepted += character;
    at += length;
  }
  return accepted;
}

// Bytes of the longest run of whole characters at the start of the text that holds at most `characters`.
std::size_t characters_prefix_length(std::string_view text, std::size_t characters) {
  // With "a\\r\\nbcd" and 4 characters it steps over 1, 2, 1 and 1 bytes and returns 5.
  std::size_t at = 0;
  for (std::size_t count = 0; at < text.size() && count < characters; ++count) at += character_length(text, at);
  return at;
}

// Bytes of the longest run of whole characters at the start of the text that fits in `bytes`.
std::size_t bytes_prefix_length(std::string_view text, std::size_t bytes) {
  // With "ab啊c" and 3 bytes it stops at 2, because 啊 would end at 4; with 4 bytes it returns 4.
  std::size_t at = 0;
  while (at < text.size() && at + character_length(text, at) <= bytes) at += character_length(text, at);
  return at;
}

// What a person's typing turned `before` into `after`: the bytes of `after` that stayed at its start and
// at its end, whole characters only. What lies between them is what was typed.
struct TypedSpan {
  // Both are byte counts within the new text and never overlap, so what was typed is the size less
  // head and tail.
  std::size_t head = 0, tail = 0;
};

// Matches whole characters from the start, then from the end. For "ab" turned into "a1xb" the head
// is "a" and the tail is "b", which leaves "1x" as typed. Comparing bytes instead could match half
// of a double-byte character and hand the other half to the filters.
TypedSpan typed_span(const std::string& before, const std::string& after) {
  const std::vector<std::size_t> was = character_starts(before);
  const std::vector<std::size_t> is = character_starts(after);
  // The lists carry the end position as an extra entry, hence the minus one; they are never empty,
  // so it cannot wrap.
  const std::size_t characters = std::min(was.size(), is.size()) - 1;
  auto same = [&](std::size_t w, std::size_t i) {
    return before.compare(was[w], was[w + 1] - was[w], after, is[i], is[i + 1] - is[i]) == 0;
  };
  std::size_t head = 0;
  while (head < characters && same(head, head)) ++head;
  // The tail may not reach into the head. For "aa" turned into "aaa" the head takes both old
  // characters, so the tail stays 0 and the third "a" is what was typed.
  std::size_t tail = 0;
  while (head + tail < characters && same(was.size() - 2 - tail, is.size() - 2 - tail)) ++tail;
  return {is[head], after.size() - is[is.size() - 1 - tail]};
}

// A range may run downwards, and std::clamp requires low not to exceed high, so the ends are put
// in order first: 12 in a range from 10 to 0 gives 10. The position is 64 bits wide so that
// callers can add a step without overflow.
int clamp_to_range(int64_t position, const ControlState& state) {
  const int64_t low = std::min(state.range_low, state.range_high);
  const int64_t high = std::max(state.range_low, state.range_high);
  return static_cast<int>(std::clamp(position, low, high));
}

// Removes an entry or row; the selection stays on its item, or goes when its item goes. False when there
// is no such item.
template <typename Item>
bool erase_item(std::vector<Item>& items, int index, int& selected) {
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  items.erase(items.begin() + index);
  // With item 3 selected, erasing item 1 moves the selection to 2 and erasing item 4 leaves it. No
  // selection is -1, which matches neither branch, as index is not negative here.
  if (selected == index) {
    selected = -1;
  } else if (selected > index) {
    --selected;
  }
  return true;
}

// Such a combo box has a text of its own beside the selected entry; in other combo boxes the text
// is the selected entry.
bool editable_combo(const ControlState& state) {
  return state.spec.kind == ControlKind::ComboBox && (state.spec.styles & STYLE_EDITABLE) != 0;
}

}  // namespace

// Closing the window reaches on_command as a click on ID_CANCEL, so a dialog that handles
// cancelling needs no on_close. The handler is called directly, so the template need not have a
// control of that id.
void DialogHandler::on_close(Dialog& dialog) { on_command(dialog, ID_CANCEL, Notification::Clicked); }

Dialog::Dialog(const DialogTemplate& dialog_template, Dialog* owner, Shell& shell, DialogHandler& handler)
    : template_(dialog_template), owner_(owner), shell_(shell), handler_(handler), title_(gbk(dialog_template.caption)) {
  // Each state takes its own copy of the control's description and its caption converted to GBK,
  // the encoding in which texts are held and limits counted. Neither handler nor observer is told
  // of these first values.
  for (const ControlSpec* spec : template_controls(dialog_template)) {
    ControlState state;
    state.spec = *spec;
    state.text = gbk(spec->caption);
    state.enabled = (spec->styles & STYLE_DISABLED) == 0;
    state.visible = (spec->styles & STYLE_HIDDEN) == 0;
    controls_.push_back(std::move(state));
  }
}

// An id the template lacks, or an operation on a control of the wrong kind, is a mistake in the dialog
// code, not something a person can cause: it throws, so the test that runs the dialog shows it.
ControlState& Dialog::mutable_state(int id) {
  // Should two controls have the same id, the first one in template order is found and the other
  // cannot be reached.
  auto found = std::find_if(controls_.begin(), controls_.end(), [id](const ControlState& s) { return s.spec.id == id; });
  if (found == controls_.end()) {
    throw std::out_of_range("dialog " + std::to_string(template_.number) + " has no control " + std::to_string(id));
  }
  return *found;
}

// Casting away const is sound because mutable_state only searches, and the caller gets a const
// reference back.
const ControlState& Dialog::state(int id) const { return const_cast<Dialog*>(this)->mutable_state(id); }

// The way to ask about an id without the exception that the other lookups throw.
bool Dialog::has_control(int id) const {
  return std::any_of(controls_.begin(), controls_.end(), [id](const ControlState& s) { return s.spec.id == id; });
}

// Throws out_of_range for an unknown id and invalid_argument for a control of another kind, so the
// two mistakes can be told apart.
ControlState& Dialog::control_of_kind(int id, std::initializer_list<ControlKind> kinds) {
  ControlState& state = mutable_state(id);
  if (!is_one_of(state.spec.kind, kinds)) {
    throw std::invalid_argument("control " + std::to_string(id) + " of dialog " + std::to_string(template_.number) +
                                " does not take this operation");
  }
  return state;
}

const ControlState& Dialog::control_of_kind(int id, std::initializer_list<ControlKind> kinds) const {
  return const_cast<Dialog*>(this)->control_of_kind(id, kinds);
}

bool Dialog::takes_input(const ControlState& state) const { return !ended_ && state.enabled && state.visible; }

// Tells the observer only. Methods whose change the dialog should hear of call the handler
// themselves, after this.
void Dialog::changed(int id) {
  if (observer_) observer_->control_changed(id);
}

// A group runs from the nearest control at or before this one that starts a group, of whatever
// kind, up to the next that does. With A starting a group, then B, C, and D starting another,
// asking for B gives A, B, C. Other kinds in between are left out of the result.
std::vector<int> Dialog::radio_group(int id) const {
  control_of_kind(id, {ControlKind::Radio});
  auto self = std::find_if(controls_.begin(), controls_.end(), [id](const ControlState& s) { return s.spec.id == id; });
  auto starts_group = [](const ControlState& s) { return (s.spec.styles & STYLE_GROUP_START) != 0; };
  // Stands when no control before this one starts a group; the loop below need not look at the
  // first control, since the answer would be the same.
  auto first = controls_.begin();
  for (auto it = self; it != controls_.begin(); --it) {
    if (starts_group(*it)) {
      first = it;
      break;
    }
  }
  // Begins after the control itself: if it starts a group, a search from it would stop at once and
  // the group would be empty.
  auto last = std::find_if(self + 1, controls_.end(), starts_group);
  std::vector<int> group;
  for (auto it = first; it != last; ++it) {
    if (it->spec.kind == ControlKind::Radio) group.push_back(it->spec.id);
  }
  return group;
}

// Text and path are replaced together, so a path from an earlier title never stays beside a new
// text.
void Dialog::set_title(const std::string& text, const std::filesystem::path& path) {
  title_ = text;
  title_path_ = path;
  if (observer_) observer_->title_changed();
}

void Dialog::set_text(int id, const std::string& text) {
  ControlState& state = mutable_state(id);
  state.text = text;
  changed(id);
  // Edits report Changed even when code sets the text, and even when the text is the same. A
  // handler that sets the same edit in answer is therefore called again from within this call and
  // needs its own stop.
  if (state.spec.kind == ControlKind::Edit) handler_.on_command(*this, id, Notification::Changed);
}

std::string Dialog::text(int id) const {
  const ControlState& state = this->state(id);
  // A combo box without an edit part answers with its selected entry, or with an empty text when
  // nothing is selected.
  if (state.spec.kind == ControlKind::ComboBox && !editable_combo(state)) return selected_text(id);
  return state.text;
}

void Dialog::set_uint(int id, uint32_t value) { set_text(id, std::to_string(value)); }

// As the platform reads a number: leading blanks are skipped, then the rest must be decimal digits.
std::optional<uint32_t> Dialog::get_uint(int id) const {
  const std::string content = text(id);
  std::size_t i = 0;
  while (i < content.size() && is_blank(content[i])) ++i;
  if (i == content.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < content.size(); ++i) {
    // Also refuses a sign, a blank after the digits and the bytes of any GBK character.
    if (content[i] < '0' || content[i] > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(content[i] - '0');
    // Tested after each digit, so the value never exceeds 32 bits before the next multiplication
    // and the 64-bit sum cannot wrap. For "4294967296" nine digits give 429496729, and the tenth
    // makes 4294967296, one too many.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

// Gives 0 for an unreadable text as well; use get_uint where that must differ from a typed 0.
uint32_t Dialog::get_uint_or_zero(int id) const { return get_uint(id).value_or(0); }

// A negative limit becomes 0, which means none. The text already in the control is not shortened;
// the limit acts only on later typing.
void Dialog::set_limit(int id, int gbk_bytes) {
  control_of_kind(id, {ControlKind::Edit, ControlKind::ComboBox}).limit = std::max(gbk_bytes, 0);
  changed(id);
}

int Dialog::limit(int id) const { return control_of_kind(id, {ControlKind::Edit, ControlKind::ComboBox}).limit; }

// Replaces any earlier rule and leaves the present text as it is, even where the rule would refuse
// it.
void Dialog::set_character_rule(int id, CharacterRule rule) {
  control_of_kind(id, {ControlKind::Edit, ControlKind::ComboBox}).rule = std::move(rule);
  changed(id);
}

// Stores the state without telling the handler and, for a radio button, without clearing the
// others of its group; select_radio does that.
void Dialog::set_check(int id, int state) {
  control_of_kind(id, {ControlKind::CheckBox, ControlKind::Radio, ControlKind::Button}).check = state;
  changed(id);
}

int Dialog::check(int id) const {
  return control_of_kind(id, {ControlKind::CheckBox, ControlKind::Radio, ControlKind::Button}).check;
}

void Dialog::select_radio(int id) {
  control_of_kind(id, {ControlKind::Radio});
  for (int member : radio_group(id)) {
    ControlState& radio = mutable_state(member);
    const int wanted = member == id ? CHECK_CHECKED : CHECK_UNCHECKED;
    // Only the buttons whose state really changes are reported to the observer.
    if (radio.check != wanted) {
      radio.check = wanted;
      changed(member);
    }
  }
}

// Does not ask whether the control is enabled or visible, so code can press one that a person
// cannot; user_click makes those checks before it comes here.
void Dialog::press(int id) {
  ControlState& state = control_of_kind(id, {ControlKind::Button, ControlKind::CheckBox, ControlKind::Radio});
  if (state.spec.kind == ControlKind::CheckBox) {
    if ((state.spec.styles & STYLE_THREE_STATE) != 0) {
      // Steps through 0, 1, 2 and back to 0.
      state.check = (state.check + 1) % 3;
    } else {
      // Any state other than checked becomes checked, including the third one if code has set it
      // on a two-state box.
      state.check = state.check == CHECK_CHECKED ? CHECK_UNCHECKED : CHECK_CHECKED;
    }
    changed(id);
  } else if (state.spec.kind == ControlKind::Radio) {
    select_radio(id);
  }
  // Comes last, so the handler already reads the new check state.
  handler_.on_command(*this, id, Notification::Clicked);
}

void Dialog::clear_entries(int id) {
  ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  state.entries.clear();
  state.selected = -1;
  if (editable_combo(state)) state.text.clear();
  changed(id);
}

// The index -1 lies outside the entries, which insert_entry takes as the end, or as the sorted
// place in a sorted list.
int Dialog::add_entry(int id, const std::string& text) { return insert_entry(id, -1, text); }

int Dialog::insert_entry(int id, int index, const std::string& text) {
  ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  const bool inside = index >= 0 && index < static_cast<int>(state.entries.size());
  auto at = inside ? state.entries.begin() + index : state.entries.end();
  // A sorted control ignores the index asked for. The order is by bytes, and an equal text goes
  // after those present: "b" added to a, b, b lands at 3. The search relies on the entries being
  // in order already.
  if ((state.spec.styles & STYLE_SORTED) != 0) at = std::upper_bound(state.entries.begin(), state.entries.end(), text);
  // Taken before the insertion, which may move the entries and leave the iterator invalid.
  const int got = static_cast<int>(at - state.entries.begin());
  state.entries.insert(at, text);
  // Keeps the selection on its entry: with entry 2 selected, an insertion at 1 makes it 3. No
  // selection, -1, is below any place and stays.
  if (state.selected >= got) ++state.selected;
  changed(id);
  return got;
}

void Dialog::delete_entry(int id, int index) {
  ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  // An index outside the entries changes nothing and is not reported. In an editable combo box the
  // text stays even when its entry goes.
  if (erase_item(state.entries, index, state.selected)) changed(id);
}

int Dialog::entry_count(int id) const {
  return static_cast<int>(control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox}).entries.size());
}

std::string Dialog::entry_text(int id, int index) const {
  const ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  // Empty for an index outside the entries, which is also how selected_text comes out empty when
  // the selection is -1.
  if (index < 0 || index >= static_cast<int>(state.entries.size())) return {};
  return state.entries[index];
}

int Dialog::find_exact(int id, const std::string& text) const {
  const ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  auto found = std::find(state.entries.begin(), state.entries.end(), text);
  return found == state.entries.end() ? -1 : static_cast<int>(found - state.entries.begin());
}

// An index outside the entries clears the selection, as the platform does.
void Dialog::select_entry(int id, int index) {
  ControlState& state = control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox});
  state.selected = index >= 0 && index < static_cast<int>(state.entries.size()) ? index : -1;
  // The edit part follows the selection and is emptied when there is none. The handler is not
  // told; user_pick does that for a person's choice.
  if (editable_combo(state)) state.text = state.selected >= 0 ? state.entries[state.selected] : std::string();
  changed(id);
}

int Dialog::selected_entry(int id) const {
  return control_of_kind(id, {ControlKind::ComboBox, ControlKind::ListBox}).selected;
}

std::string Dialog::selected_text(int id) const { return entry_text(id, selected_entry(id)); }

void Dialog::add_column(int id, const ListColumn& column) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  state.columns.push_back(column);
  // Rows may exist before the columns do, so they grow here to one cell per column. They never
  // shrink: a row inserted without columns already has one cell, which the first column then uses.
  for (auto& cells : state.rows) cells.resize(std::max(cells.size(), state.columns.size()));
  changed(id);
}

void Dialog::clear_rows(int id) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  state.rows.clear();
  state.selected = -1;
  changed(id);
}

int Dialog::insert_row(int id, int index, const std::string& first_cell) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  // A negative index inserts at the top and one beyond the end appends, so the returned row can
  // differ from the index asked for.
  const int row = std::clamp(index, 0, static_cast<int>(state.rows.size()));
  // At least one cell, so the first text has a place even before any column is added.
  std::vector<std::string> cells(std::max<std::size_t>(state.columns.size(), 1));
  cells[0] = first_cell;
  state.rows.insert(state.rows.begin() + row, std::move(cells));
  if (state.selected >= row) ++state.selected;
  changed(id);
  return row;
}

void Dialog::delete_row(int id, int row) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  // When the selected row goes, the selection becomes -1 without a call of on_list_view.
  if (erase_item(state.rows, row, state.selected)) changed(id);
}

int Dialog::row_count(int id) const {
  return static_cast<int>(control_of_kind(id, {ControlKind::ListView}).rows.size());
}

void Dialog::set_cell(int id, int row, int column, const std::string& text) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  // A row or column that does not exist is ignored, unlike a wrong id or kind, which throws.
  if (row < 0 || row >= static_cast<int>(state.rows.size())) return;
  auto& cells = state.rows[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return;
  cells[column] = text;
  changed(id);
}

std::string Dialog::cell(int id, int row, int column) const {
  const ControlState& state = control_of_kind(id, {ControlKind::ListView});
  if (row < 0 || row >= static_cast<int>(state.rows.size())) return {};
  const auto& cells = state.rows[row];
  if (column < 0 || column >= static_cast<int>(cells.size())) return {};
  return cells[column];
}

// The old row is deselected (and reported) before the new one is selected, as the platform reports them;
// a handler may change the rows in between, so the new row is checked again.
void Dialog::select_row(int id, int row) {
  ControlState& state = control_of_kind(id, {ControlKind::ListView});
  // Reads the number of rows at each call, so the second use below sees what the handler left.
  auto in_rows = [&state](int r) { return r >= 0 && r < static_cast<int>(state.rows.size()); };
  if (!in_rows(row)) row = -1;
  // Selecting the selected row again, or clearing an empty selection, reports nothing.
  if (row == state.selected) return;
  const int old = state.selected;
  if (old >= 0) {
    state.selected = -1;
    changed(id);
    handler_.on_list_view(*this, id, old, false);
  }
  // Take four rows with row 3 wanted: if the handler deletes one while hearing of the old row, row
  // 3 is gone and nothing is selected. If it selects row 3 itself, that has been reported already
  // and is not repeated.
  if (row >= 0 && in_rows(row) && state.selected != row) {
    state.selected = row;
    changed(id);
    handler_.on_list_view(*this, id, row, true);
  }
}

int Dialog::selected_row(int id) const { return control_of_kind(id, {ControlKind::ListView}).selected; }

void Dialog::set_range(int id, int low, int high) {
  ControlState& state = control_of_kind(id, {ControlKind::UpDown, ControlKind::Progress});
  state.range_low = low;
  state.range_high = high;
  // The position is pulled into the new range, but the buddy's text is not rewritten here.
  state.position = clamp_to_range(state.position, state);
  changed(id);
}

void Dialog::set_position(int id, int position) {
  ControlState& state = control_of_kind(id, {ControlKind::UpDown, ControlKind::Progress});
  state.position = clamp_to_range(position, state);
  changed(id);
  if (state.spec.kind == ControlKind::UpDown && state.spec.buddy != 0) {
    // Goes through set_text, so a buddy that is an edit also reports Changed to the handler, even
    // when the position stays the same. A buddy of 0 means none.
    set_text(state.spec.buddy, std::to_string(state.position));
  }
}

int Dialog::position(int id) const { return control_of_kind(id, {ControlKind::UpDown, ControlKind::Progress}).position; }

void Dialog::enable(int id, bool enabled) {
  mutable_state(id).enabled = enabled;
  changed(id);
}

bool Dialog::enabled(int id) const { return state(id).enabled; }

void Dialog::show(int id, bool visible) {
  mutable_state(id).visible = visible;
  changed(id);
}

bool Dialog::visible(int id) const { return state(id).visible; }

void Dialog::focus(int id) {
  mutable_state(id);  // throws for an id the template lacks
  focus_ = id;
  if (observer_) observer_->focus_changed(id);
}

void Dialog::accept_files(bool accept) { accept_files_ = accept; }

// The result is stored before the observer hears, so it can be read at once. Nothing here clears
// ended_ again, and the handler is not called.
void Dialog::end(int result) {
  ended_ = true;
  result_ = result;
  if (observer_) observer_->dialog_ended();
}

void Dialog::post(int message, intptr_t value) { shell_.post(*this, message, value); }

bool Dialog::touched(int id) const { return state(id).touched; }

// Touched means that a person's input was accepted, not that a value differs; the setters leave
// the mark alone. Ids in the list are passed over, so a dialog can ignore controls that do not
// count as edits.
bool Dialog::touched_any_but(std::initializer_list<int> ids) const {
  return std::any_of(controls_.begin(), controls_.end(), [&](const ControlState& control) {
    return control.touched && std::find(ids.begin(), ids.end(), control.spec.id) == ids.end();
  });
}

void Dialog::clear_touched(int id) { mutable_state(id).touched = false; }

void Dialog::clear_all_touched() {
  for (ControlState& control : controls_) control.touched = false;
}

// Takes the whole text as it would stand after the typing, not just the new characters, and finds
// the added part by comparing it with the old text. That part passes the digits filter, then the
// rule, then the character count and then the byte limit. False means that nothing was changed,
// marked or reported.
bool Dialog::user_type(int id, const std::string& text) {
  ControlState& state = mutable_state(id);
  const bool typeable = (state.spec.kind == ControlKind::Edit && (state.spec.styles & STYLE_READ_ONLY) == 0) ||
                        editable_combo(state);
  if (!typeable || !takes_input(state)) return false;
  // Limits, digits and the rule bind what the person adds, never what code put there: a text that code
  // made longer than a limit (or with characters typing could not add) may still lose characters and
  // keeps the rest, but nothing can be added to it beyond the limit.
  std::string typed = text;
  const TypedSpan span = typed_span(state.text, text);
  // If head and tail cover the new text, the person only removed something, and no limit is looked
  // at.
  if (span.head + span.tail != text.size()) {
    // The views point into the parameter, which stays unchanged while typed is rebuilt.
    const std::string_view head = std::string_view(text).substr(0, span.head);
    const std::string_view tail = std::string_view(text).substr(text.size() - span.tail);
    std::string added = text.substr(span.head, text.size() - span.head - span.tail);
    if ((state.spec.styles & STYLE_DIGITS) != 0) added = digits_of(added);
    if (state.rule) {
      std::string accepted = accepted_characters(*state.rule, added);
      // Without this, typing a refused character over a selection would delete the selection:
      // "abc" with "b" replaced would become "ac". An added part already emptied by the digits
      // filter does not count as refused.
      if (accepted.empty() && !added.empty()) return false;
      added = std::move(accepted);
    }
    typed = std::string(head) + added + std::string(tail);
    // Beyond a limit the text is cut at its end, unless what stayed of the old text fills it already.
    const auto most = static_cast<std::size_t>(state.rule ? state.rule->most_characters : 0);
    // The count comes before the byte limit; both only shorten the text, so the second cut cannot
    // break the first.
    if (most > 0 && character_count(typed) > most) {
      if (character_count(head) + character_count(tail) >= most) return false;
      typed.resize(characters_prefix_length(typed, most));
    }
    const auto limit = static_cast<std::size_t>(state.limit);
    if (state.limit > 0 && typed.size() > limit) {
      if (head.size() + tail.size() >= limit) return false;
      // The cut is at the end of the whole text, not of the added part: "xyz" typed after the "a"
      // of "abcd" with a limit of 5 gives "axyzbcd" and then "axyzb", losing old characters. A
      // double-byte character that would straddle the limit is dropped whole.
      typed.resize(bytes_prefix_length(typed, limit));
    }
  }
  // Typing into a combo box changes its text only; the selected entry stays as it was.
  state.text = std::move(typed);
  state.touched = true;
  changed(id);
  handler_.on_command(*this, id, state.spec.kind == ControlKind::Edit ? Notification::Changed : Notification::EditChange);
  return true;
}

bool Dialog::user_click(int id) {
  ControlState& state = mutable_state(id);
  if (!is_one_of(state.spec.kind, {ControlKind::Button, ControlKind::CheckBox, ControlKind::Radio}) ||
      !takes_input(state)) {
    return false;
  }
  // Set before the press, so the handler already finds the control touched.
  state.touched = true;
  press(id);
  return true;
}

// Only an existing entry can be picked, so unlike select_entry this never clears a selection.
// Picking the selected entry again still reports SelChange.
bool Dialog::user_pick(int id, int index) {
  ControlState& state = mutable_state(id);
  if (!is_one_of(state.spec.kind, {ControlKind::ComboBox, ControlKind::ListBox}) || !takes_input(state) || index < 0 ||
      index >= static_cast<int>(state.entries.size())) {
    return false;
  }
  state.touched = true;
  select_entry(id, index);
  handler_.on_command(*this, id, Notification::SelChange);
  return true;
}

// -1 stands for a click on the empty part of the view, which clears the selection.
bool Dialog::user_select_row(int id, int row) {
  ControlState& state = mutable_state(id);
  if (state.spec.kind != ControlKind::ListView || !takes_input(state) || row < -1 ||
      row >= static_cast<int>(state.rows.size())) {
    return false;
  }
  state.touched = true;
  // Reports to the handler by itself. A click on the row already selected counts as input and
  // returns true, though no selection is reported.
  select_row(id, row);
  return true;
}

// As the platform does: the handler hears of the move before it happens, then the position (clamped to
// the range) and the buddy change, then the handler hears the new position, even when the move was
// stopped at the end of the range.
bool Dialog::user_move_updown(int id, int delta) {
  ControlState& state = mutable_state(id);
  if (state.spec.kind != ControlKind::UpDown || !takes_input(state)) return false;
  state.touched = true;
  handler_.on_updown(*this, id, UpDownPhase::AboutToMove, state.position);
  // Reads position and range again, since the handler has just run and may have changed them. The
  // sum is made in 64 bits, so a large step cannot overflow: 9 plus 5 in a range of 0 to 10 gives
  // 10.
  const int moved = clamp_to_range(int64_t{state.position} + delta, state);
  if (moved != state.position) {
    state.position = moved;
    changed(id);
    // An edit as buddy reports Changed here, between the two phases, when the new position is
    // already stored.
    if (state.spec.buddy != 0) set_text(state.spec.buddy, std::to_string(moved));
  }
  handler_.on_updown(*this, id, UpDownPhase::Moved, state.position);
  return true;
}

// Does not end the dialog; the handler decides whether to call end.
void Dialog::user_close() {
  if (!ended_) handler_.on_close(*this);
}

void Dialog::user_escape() {
  if (!ended_) handler_.on_escape(*this);
}

void Dialog::user_drop_files(const std::vector<std::filesystem::path>& paths) {
  // Dropped files are ignored until the dialog's code has called accept_files with true.
  if (!ended_ && accept_files_) handler_.on_files_dropped(*this, paths);
}

bool Dialog::user_shortcut(const std::string& keys) {
  const std::vector<Shortcut>& shortcuts = template_.shortcuts;
  auto found = std::find_if(shortcuts.begin(), shortcuts.end(), [&keys](const Shortcut& s) { return s.keys == keys; });
  if (found == shortcuts.end() || ended_) return false;
  // A shortcut acts as a click on its control, so it does nothing and returns false when that
  // control is disabled or hidden. CLOSE_WINDOW is taken as a request to close and is not looked
  // up as a control.
  if (found->id != CLOSE_WINDOW) return user_click(found->id);
  user_close();
  return true;
}

std::optional<Colour> Dialog::label_colour(int id) {
  mutable_state(id);  // throws for an id the template lacks
  // Asked anew at each call and not stored, so the colour can follow the dialog's present state.
  return handler_.on_label_colour(*this, id);
}

}  // namespace tanager::ui
