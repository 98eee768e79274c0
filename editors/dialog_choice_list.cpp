/*
 * Forwards each list operation to the control with the stored id; nothing is cached, so reads give
 * the control's current state, and the dialog must outlive this object.
 */
#include "editors/dialog_choice_list.h"

namespace tanager {

void DialogChoiceList::clear() { dialog_.clear_entries(id_); }
void DialogChoiceList::add(const std::string& text) { dialog_.add_entry(id_, text); }
int DialogChoiceList::count() const { return dialog_.entry_count(id_); }
std::string DialogChoiceList::text(int index) const { return dialog_.entry_text(id_, index); }
void DialogChoiceList::select(int index) { dialog_.select_entry(id_, index); }
int DialogChoiceList::selected() const { return dialog_.selected_entry(id_); }

}  // namespace tanager
