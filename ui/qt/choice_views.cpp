// Combo boxes and list boxes.
#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/qt/control_views.h"
#include "ui/qt/line_typing.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

// Dialogs fill lists of hundreds of entries one add at a time, and each add reaches the view: only the
// entries between the unchanged head and tail are replaced.
template <typename Remove, typename Insert>
void sync_entries(std::vector<std::string>& shown, const std::vector<std::string>& wanted, Remove remove,
                  Insert insert) {
  const auto head =
      static_cast<int>(std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end()).first - shown.begin());
  const int most_tail = static_cast<int>(std::min(shown.size(), wanted.size())) - head;
  int tail = 0;
  while (tail < most_tail && shown[shown.size() - 1 - tail] == wanted[wanted.size() - 1 - tail]) ++tail;
  const int removed = static_cast<int>(shown.size()) - head - tail;
  for (int i = 0; i < removed; ++i) remove(head);
  QStringList inserted;
  for (auto entry = wanted.begin() + head; entry != wanted.end() - tail; ++entry) inserted << to_qt(*entry);
  if (!inserted.isEmpty()) insert(head, inserted);
  shown = wanted;
}

class ComboBoxView : public ControlView {
 public:
  ComboBoxView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), combo_(new QComboBox(parent)) {
    // Like an edit, a choice takes the room a row has to spare, not its label.
    combo_->setSizePolicy(QSizePolicy::Expanding, combo_->sizePolicy().verticalPolicy());
    if ((spec.styles & STYLE_EDITABLE) != 0) {
      combo_->setEditable(true);
      // The model alone decides the entries and the text: no completion, no entry added by Return.
      combo_->setCompleter(nullptr);
      combo_->setInsertPolicy(QComboBox::NoInsert);
      route_typing(*combo_->lineEdit(), dialog, *this, LineChanges::TypedOnly);
    }
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { pick(index); });
    // An entry chosen through the accessibility interface is selected in the list of the closed popup,
    // which Qt's combo box itself does not follow; while the popup is open, its selection follows the
    // pointer and only a click or Return picks.
    QObject::connect(combo_->view()->selectionModel(), &QItemSelectionModel::selectionChanged, combo_, [this] {
      const QModelIndexList chosen = combo_->view()->selectionModel()->selectedIndexes();
      if (combo_->view()->isVisible() || chosen.isEmpty()) return;
      if (chosen.first().row() != this->dialog().selected_entry(id())) pick(chosen.first().row());
    });
  }
  QWidget* widget() const override { return combo_; }

 protected:
  void pick(int index) {
    dialog().user_pick(id(), index);
    refresh();
  }

  void show_state(const ControlState& state) override {
    sync_entries(
        shown_, state.entries, [this](int at) { combo_->removeItem(at); },
        [this](int at, const QStringList& texts) { combo_->insertItems(at, texts); });
    combo_->setCurrentIndex(state.selected);
    if (combo_->isEditable()) {
      const QSignalBlocker blocker(combo_->lineEdit());
      const QString text = to_qt(state.text);
      if (combo_->currentText() != text) combo_->setEditText(text);
    }
  }

 private:
  QComboBox* combo_;
  std::vector<std::string> shown_;
};

class ListBoxView : public ControlView {
 public:
  ListBoxView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), list_(new QListWidget(parent)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: a screen reader selects a row without making it current.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this] {
      const QList<QListWidgetItem*> chosen = list_->selectedItems();
      if (!chosen.isEmpty()) this->dialog().user_pick(id(), list_->row(chosen.first()));
      refresh();  // a row cannot be unselected: the model keeps its selection
    });
  }
  QWidget* widget() const override { return list_; }

 protected:
  void show_state(const ControlState& state) override {
    sync_entries(
        shown_, state.entries, [this](int at) { delete list_->takeItem(at); },
        [this](int at, const QStringList& texts) { list_->insertItems(at, texts); });
    // Clear-and-select also clears the selection when nothing is selected, which setCurrentRow(-1) keeps.
    list_->selectionModel()->setCurrentIndex(list_->model()->index(state.selected, 0),
                                             QItemSelectionModel::ClearAndSelect);
  }

 private:
  QListWidget* list_;
  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<ControlView> make_combo_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<ComboBoxView>(dialog, spec, parent);
}

std::unique_ptr<ControlView> make_list_box_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<ListBoxView>(dialog, spec, parent);
}

}  // namespace tanager::ui
