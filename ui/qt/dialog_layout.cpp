#include "ui/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

#include "base/gbk.h"
#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

// Where the next child of a row, column or grid goes.
class Place {
 public:
  explicit Place(QBoxLayout* box) : box_(box) {}
  Place(QGridLayout* grid, int columns) : grid_(grid), columns_(std::max(columns, 1)) {}

  // In a grid, true when the next child starts a row of cells.
  bool starts_row() const { return grid_ && next_ % columns_ == 0; }

  void add(QWidget* widget) {
    if (box_) {
      box_->addWidget(widget);
    } else {
      grid_->addWidget(widget, next_ / columns_, next_ % columns_);
    }
    ++next_;
  }
  void add(QLayout* layout) {
    if (box_) {
      box_->addLayout(layout);
    } else {
      grid_->addLayout(layout, next_ / columns_, next_ % columns_);
    }
    ++next_;
  }
  void add_stretch() {
    if (box_) {
      box_->addStretch();
    } else {
      grid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), next_ / columns_,
                     next_ % columns_);
    }
    ++next_;
  }

 private:
  QBoxLayout* box_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int columns_ = 1;
  int next_ = 0;
};

class LayoutBuilder {
 public:
  LayoutBuilder(Dialog& dialog, DialogViews& views) : dialog_(dialog), views_(views) {}

  // name: what a control without a caption is called here, unless a label before it in its row says.
  void add(const LayoutNode& node, QWidget* container, Place& place, const QString& name) {
    switch (node.kind) {
      case LayoutNode::Kind::Control: place.add(add_view(node.control, container, name)->widget()); break;
      case LayoutNode::Kind::Row: add_children(node, container, place, new QHBoxLayout, name, true); break;
      case LayoutNode::Kind::Column: add_children(node, container, place, new QVBoxLayout, name, false); break;
      case LayoutNode::Kind::Grid: {
        auto* grid = new QGridLayout;
        place.add(grid);
        Place cells(grid, node.columns);
        add_each(node, container, cells, name, true);
        break;
      }
      case LayoutNode::Kind::Group: {
        ControlView* view = add_view(node.control, container, name);
        place.add(view->widget());
        auto* body = new QVBoxLayout(view->widget());
        Place inside(body);
        const QString caption = to_qt(dialog_.state(node.control.id).text);
        for (const LayoutNode& child : node.children) add(child, view->widget(), inside, caption);
        break;
      }
      case LayoutNode::Kind::Stretch: place.add_stretch(); break;
    }
  }

 private:
  void add_children(const LayoutNode& node, QWidget* container, Place& place, QBoxLayout* layout, const QString& name,
                    bool is_row) {
    place.add(layout);
    Place inside(layout);
    add_each(node, container, inside, name, is_row);
  }

  void add_each(const LayoutNode& node, QWidget* container, Place& inside, const QString& name, bool rows) {
    QString label_before;
    for (const LayoutNode& child : node.children) {
      if (inside.starts_row()) label_before.clear();
      add(child, container, inside, label_before.isEmpty() ? name : label_before);
      if (rows && child.kind == LayoutNode::Kind::Control && child.control.kind == ControlKind::Label) {
        label_before = to_qt(dialog_.state(child.control.id).text);
      }
    }
  }

  ControlView* add_view(const ControlSpec& spec, QWidget* container, const QString& name) {
    std::unique_ptr<ControlView> view = make_control_view(dialog_, spec, container);
    if (!view->named_by_caption()) view->set_accessible_name(name);
    // The model addresses the first control of a repeated id; the others keep their template state.
    if (views_.by_id.emplace(spec.id, view.get()).second) {
      view->refresh();
    } else {
      view->refresh(template_state(spec));
    }
    views_.all.push_back(std::move(view));
    return views_.all.back().get();
  }

  static ControlState template_state(const ControlSpec& spec) {
    ControlState state;
    state.spec = spec;
    state.text = gbk(spec.caption);
    state.enabled = (spec.styles & STYLE_DISABLED) == 0;
    state.visible = (spec.styles & STYLE_HIDDEN) == 0;
    return state;
  }

  Dialog& dialog_;
  DialogViews& views_;
};

}  // namespace

DialogViews build_dialog_layout(Dialog& dialog, QWidget& window) {
  DialogViews views;
  LayoutBuilder builder(dialog, views);
  auto* root = new QVBoxLayout(&window);
  Place place(root);
  builder.add(dialog.dialog_template().layout, &window, place, to_qt(dialog.title()));
  return views;
}

}  // namespace tanager::ui
