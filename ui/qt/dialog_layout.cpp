#include "ui/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QTabWidget>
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

// What the controls at one place of the layout are called: the caption of the label they belong to,
// whatever code later makes it, or else the fallback (the caption of their group box, or the title).
// `groups` are the captions of every group box around them, outermost first: what tells apart a row
// that repeats in two groups without a label of its own ("おくりもの ポケモン", "カード ポケモン").
struct Name {
  QString fallback;
  ControlView* label = nullptr;
  QString groups;
};

// The name inside a group box or page of this caption.
Name within(const Name& outer, const QString& caption) {
  return {caption, nullptr, outer.groups.isEmpty() ? caption : outer.groups + ' ' + caption};
}

class LayoutBuilder {
 public:
  LayoutBuilder(Dialog& dialog, DialogViews& views) : dialog_(dialog), views_(views) {}

  void add(const LayoutNode& node, QWidget* container, Place& place, const Name& name) {
    switch (node.kind) {
      case LayoutNode::Kind::Control: place.add(add_view(node.control, container, name)->widget()); break;
      case LayoutNode::Kind::Row: {
        auto* layout = new QHBoxLayout;
        place.add(layout);
        Place inside(layout);
        add_lines(node, container, inside, name, static_cast<int>(node.children.size()));
        break;
      }
      case LayoutNode::Kind::Column: {
        auto* layout = new QVBoxLayout;
        place.add(layout);
        Place inside(layout);
        for (const LayoutNode& child : node.children) add(child, container, inside, name);
        break;
      }
      case LayoutNode::Kind::Grid: {
        auto* grid = new QGridLayout;
        place.add(grid);
        Place cells(grid, node.columns);
        add_lines(node, container, cells, name, std::max(node.columns, 1));
        break;
      }
      case LayoutNode::Kind::Group: {
        ControlView* view = add_view(node.control, container, name);
        place.add(view->widget());
        auto* body = new QVBoxLayout(view->widget());
        Place inside(body);
        const QString caption = caption_of(node);
        const Name inner = caption.isEmpty() ? name : within(name, caption);
        for (const LayoutNode& child : node.children) add(child, view->widget(), inside, inner);
        break;
      }
      case LayoutNode::Kind::Stretch: place.add_stretch(); break;
      case LayoutNode::Kind::Pages: {
        auto* tabs = new QTabWidget(container);
        place.add(tabs);
        for (const LayoutNode& child : node.children) add_page(child, *tabs, name);
        break;
      }
      case LayoutNode::Kind::Page: break;  // only inside Pages
    }
  }

 private:
  // A page's controls are made in template order like all others, so Tab walks the page that shows in
  // reading order and the tab bar before it.
  void add_page(const LayoutNode& node, QTabWidget& tabs, const Name& name) {
    if (node.kind != LayoutNode::Kind::Page) return;
    auto* sheet = new QWidget(&tabs);
    auto* body = new QVBoxLayout(sheet);
    Place inside(body);
    const QString caption = QString::fromUtf8(node.caption.c_str());
    const Name inner = caption.isEmpty() ? name : within(name, caption);
    for (const LayoutNode& child : node.children) add(child, sheet, inside, inner);
    tabs.addTab(sheet, caption);
  }

  static bool is_label(const LayoutNode& node) {
    return node.kind == LayoutNode::Kind::Control && node.control.kind == ControlKind::Label;
  }
  QString caption_of(const LayoutNode& node) const { return to_qt(dialog_.state(node.control.id).text); }

  // The children of a row (one line) or of a grid (lines of `length` cells). A line that starts with a
  // label reads "名字 [edit]": a label names the controls after it. One that starts with a control reads
  // "[2000] 年 [1] 月": each label is the suffix of the control just before it, and names that one.
  void add_lines(const LayoutNode& node, QWidget* container, Place& inside, const Name& name, int length) {
    const std::vector<LayoutNode>& children = node.children;
    ControlView* label_before = nullptr;
    bool suffixes = false;
    std::size_t before_suffix = views_.all.size();  // the views of the control a suffix label names
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (i % length == 0) {
        label_before = nullptr;
        suffixes = !is_label(children[i]);
      }
      const std::size_t first_view = views_.all.size();
      add(children[i], container, inside, label_before ? Name{name.fallback, label_before} : name);
      if (!is_label(children[i])) {
        before_suffix = first_view;
        continue;
      }
      ControlView* label = views_.all.back().get();
      if (!suffixes) {
        label_before = label;
      } else if (i % length != 0 && !is_label(children[i - 1])) {
        for (std::size_t named = before_suffix; named < first_view; ++named) {
          label->name_after_caption(*views_.all[named], name.fallback);
        }
      }
    }
  }

  ControlView* add_view(const ControlSpec& spec, QWidget* container, const Name& name) {
    std::unique_ptr<ControlView> view = make_control_view(dialog_, spec, container);
    if (name.label) {
      name.label->name_after_caption(*view, name.fallback);
    } else if ((spec.styles & STYLE_NAMED_WITH_ROW) && !name.groups.isEmpty()) {
      view->set_accessible_name(name.groups);
    } else {
      view->set_accessible_name(name.fallback);
    }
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
  builder.add(dialog.dialog_template().layout, &window, place, Name{to_qt(dialog.title())});
  return views;
}

}  // namespace tanager::ui
