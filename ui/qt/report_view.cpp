// List views in report style: columns whose widths are shares of the view's width, grid lines, one
// whole row selected at most, and the selection still shown when the view has no focus.
#include <QHeaderView>
#include <QResizeEvent>
#include <QTableWidget>
#include <string>
#include <vector>

#include "ui/qt/control_views.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

class ReportTable : public QTableWidget {
 public:
  explicit ReportTable(QWidget* parent) : QTableWidget(parent) {
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop of the Tab order, as the platform's list view: arrows move inside, Tab leaves it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows as tight as the platform's report view draws them, not Qt's roomier default.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette keep = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      keep.setColor(QPalette::Inactive, role, keep.color(QPalette::Active, role));
    }
    setPalette(keep);
  }

  // Room for a good run of rows and for names of a dozen Chinese characters, since the lists edited
  // here run to a hundred entries and more.
  QSize sizeHint() const override {
    constexpr int VISIBLE_ROWS = 16;
    constexpr int NAME_CHARACTERS = 22;
    const int width = fontMetrics().horizontalAdvance(QChar(0x4E2D)) * NAME_CHARACTERS;
    const int height = verticalHeader()->defaultSectionSize() * VISIBLE_ROWS + horizontalHeader()->sizeHint().height();
    return {width, height + 2 * frameWidth()};
  }

  void set_percents(std::vector<int> percents) {
    percents_ = std::move(percents);
    apply_widths();
  }

 protected:
  // Called for resizes of the viewport, which a vertical scroll bar narrows.
  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    apply_widths();
  }

 private:
  // Each column ends where its running share of the width ends, so rounding never leaves a gap.
  void apply_widths() {
    const int width = viewport()->width();
    int share = 0;
    int left = 0;
    for (int column = 0; column < static_cast<int>(percents_.size()); ++column) {
      share += percents_[column];
      const int right = width * share / 100;
      setColumnWidth(column, right - left);
      left = right;
    }
  }

  std::vector<int> percents_;
};

class ListViewView : public ControlView {
 public:
  ListViewView(Dialog& dialog, const ControlSpec& spec, QWidget* parent)
      : ControlView(dialog, spec.id), table_(new ReportTable(parent)) {
    QObject::connect(table_, &QTableWidget::itemSelectionChanged, table_, [this] {
      const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
      this->dialog().user_select_row(id(), ranges.isEmpty() ? -1 : ranges.first().topRow());
      refresh();
    });
  }
  QWidget* widget() const override { return table_; }

 protected:
  void show_state(const ControlState& state) override {
    show_columns(state.columns);
    show_rows(state);
    if (state.selected >= 0) {
      table_->selectRow(state.selected);
    } else {
      table_->clearSelection();
    }
  }

 private:
  void show_columns(const std::vector<ListColumn>& columns) {
    if (shown_columns_ == columns.size()) return;  // columns are only ever added
    table_->setColumnCount(static_cast<int>(columns.size()));
    std::vector<int> percents;
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      auto* header = new QTableWidgetItem(to_qt(columns[column].header));
      if (columns[column].centred) header->setTextAlignment(Qt::AlignCenter);
      table_->setHorizontalHeaderItem(column, header);
      percents.push_back(columns[column].width_percent);
    }
    shown_columns_ = columns.size();
    table_->set_percents(std::move(percents));
  }

  // Only cells whose text differs from what is shown are converted and set.
  void show_rows(const ControlState& state) {
    const int rows = static_cast<int>(state.rows.size());
    const int columns = table_->columnCount();
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const std::string& wanted = cell_of(state.rows, row, column);
        QTableWidgetItem* item = table_->item(row, column);
        if (item && wanted == cell_of(shown_rows_, row, column)) continue;
        if (!item) {
          item = new QTableWidgetItem;
          if (state.columns[column].centred) item->setTextAlignment(Qt::AlignCenter);
          table_->setItem(row, column, item);
        }
        item->setText(to_qt(wanted));
      }
    }
    shown_rows_ = state.rows;
  }

  static const std::string& cell_of(const std::vector<std::vector<std::string>>& rows, int row, int column) {
    static const std::string none;
    if (row >= static_cast<int>(rows.size()) || column >= static_cast<int>(rows[row].size())) return none;
    return rows[row][column];
  }

  ReportTable* table_;
  std::size_t shown_columns_ = 0;
  std::vector<std::vector<std::string>> shown_rows_;
};

}  // namespace

std::unique_ptr<ControlView> make_list_view_view(Dialog& dialog, const ControlSpec& spec, QWidget* parent) {
  return std::make_unique<ListViewView>(dialog, spec, parent);
}

}  // namespace tanager::ui
