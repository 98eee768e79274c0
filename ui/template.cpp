/*
 * Builds the layout tree of a dialog and flattens it again into a list of controls. Builder calls
 * nest: those for single controls fill a ControlSpec through one helper, containers take finished
 * nodes as children, and the node comes back by value, so a template owns its whole tree.
 */
#include "ui/template.h"

namespace tanager::ui {

namespace {

// Elements of an initializer_list are const, so the children are copied with their subtrees, not
// moved.
LayoutNode container(LayoutNode::Kind kind, std::initializer_list<LayoutNode> children) {
  LayoutNode node;
  node.kind = kind;
  node.children = children;
  return node;
}

LayoutNode control(int id, ControlKind kind, const std::string& caption, uint32_t styles, int buddy = 0) {
  LayoutNode node;
  node.kind = LayoutNode::Kind::Control;
  // Filled by position, so the order must follow the fields of ControlSpec; room stays 0 until
  // label sets it.
  node.control = ControlSpec{id, kind, caption, styles, buddy};
  return node;
}

void collect_controls(const LayoutNode& node, std::vector<const ControlSpec*>& controls) {
  // A group box comes before its contents: group 10 around a row of 11 and 12 gives 10, 11, 12.
  // Other containers add no entry, but their children are still visited, on hidden pages too.
  if (node.kind == LayoutNode::Kind::Control || node.kind == LayoutNode::Kind::Group) controls.push_back(&node.control);
  for (const LayoutNode& child : node.children) collect_controls(child, controls);
}

}  // namespace

LayoutNode row(std::initializer_list<LayoutNode> children) { return container(LayoutNode::Kind::Row, children); }

LayoutNode column(std::initializer_list<LayoutNode> children) {
  return container(LayoutNode::Kind::Column, children);
}

LayoutNode grid(int columns, std::initializer_list<LayoutNode> children) {
  LayoutNode node = container(LayoutNode::Kind::Grid, children);
  node.columns = columns;
  return node;
}

LayoutNode group(int id, const std::string& caption, LayoutNode body, uint32_t styles) {
  LayoutNode node;
  node.kind = LayoutNode::Kind::Group;
  // The box is a control with an id, so its caption sits in the spec; a page's sits in the node.
  node.control = ControlSpec{id, ControlKind::Group, caption, styles, 0};
  node.children.push_back(std::move(body));
  return node;
}

LayoutNode stretch() { return container(LayoutNode::Kind::Stretch, {}); }

LayoutNode pages(std::initializer_list<LayoutNode> pages) { return container(LayoutNode::Kind::Pages, pages); }

LayoutNode page(const std::string& caption, LayoutNode body) {
  LayoutNode node;
  node.kind = LayoutNode::Kind::Page;
  node.caption = caption;
  node.children.push_back(std::move(body));
  return node;
}

LayoutNode label(int id, const std::string& caption, uint32_t styles, int room) {
  LayoutNode node = control(id, ControlKind::Label, caption, styles);
  node.control.room = room;
  return node;
}
LayoutNode edit(int id, uint32_t styles) { return control(id, ControlKind::Edit, "", styles); }
LayoutNode button(int id, const std::string& caption, uint32_t styles) {
  return control(id, ControlKind::Button, caption, styles);
}
LayoutNode check_box(int id, const std::string& caption, uint32_t styles) {
  return control(id, ControlKind::CheckBox, caption, styles);
}
LayoutNode radio(int id, const std::string& caption, uint32_t styles) {
  return control(id, ControlKind::Radio, caption, styles);
}
LayoutNode combo_box(int id, uint32_t styles) { return control(id, ControlKind::ComboBox, "", styles); }
LayoutNode list_box(int id, uint32_t styles) { return control(id, ControlKind::ListBox, "", styles); }
LayoutNode list_view(int id, uint32_t styles) { return control(id, ControlKind::ListView, "", styles); }
// The buddy precedes the styles here but follows them in control; both are integers, so a swap
// would still compile.
LayoutNode up_down(int id, int buddy, uint32_t styles) { return control(id, ControlKind::UpDown, "", styles, buddy); }
LayoutNode progress(int id, uint32_t styles) { return control(id, ControlKind::Progress, "", styles); }

// The pointers lead into the template's own layout, so it must outlive them and its tree must stay
// unchanged while they are used.
std::vector<const ControlSpec*> template_controls(const DialogTemplate& dialog_template) {
  std::vector<const ControlSpec*> controls;
  collect_controls(dialog_template.layout, controls);
  return controls;
}

}  // namespace tanager::ui
