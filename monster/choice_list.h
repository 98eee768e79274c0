// What the name helpers need of a choice list (a combo box or list box): its entries in order and one
// selected entry. Dialogs hand in an adapter over their control; tests hand in a plain list.
#pragma once

#include <string>

namespace tanager {

class ChoiceList {
 public:
  virtual ~ChoiceList() = default;
  virtual void clear() = 0;
  virtual void add(const std::string& text) = 0;  // GBK, appended at the end
  virtual int count() const = 0;
  virtual std::string text(int index) const = 0;
  virtual void select(int index) = 0;  // -1 clears the selection
  virtual int selected() const = 0;    // -1 when none
};

}  // namespace tanager
