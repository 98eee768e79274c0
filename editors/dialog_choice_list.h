// A combo box or list box of a dialog as a choice list, so the name helpers fill and read it. Selecting
// from code is silent, as the toolkit's selection always is.
#pragma once

#include "monster/choice_list.h"
#include "ui/dialog.h"

namespace tanager {

class DialogChoiceList final : public ChoiceList {
 public:
  DialogChoiceList(ui::Dialog& dialog, int id) : dialog_(dialog), id_(id) {}

  void clear() override;
  void add(const std::string& text) override;
  int count() const override;
  std::string text(int index) const override;
  void select(int index) override;
  int selected() const override;

 private:
  ui::Dialog& dialog_;
  int id_;
};

}  // namespace tanager
