/*
 * Looks up a template's controls by id and compares them with a test's list; controls that are not
 * on the list are ignored.
 */
#include "tests/testkit/template_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tanager::testkit {

const ui::ControlSpec* find_control(const std::vector<const ui::ControlSpec*>& controls, int id) {
  const auto found =
      std::find_if(controls.begin(), controls.end(), [id](const ui::ControlSpec* c) { return c->id == id; });
  return found == controls.end() ? nullptr : *found;
}

void expect_controls(const std::vector<const ui::ControlSpec*>& controls, std::span<const ExpectedControl> expected) {
  for (const ExpectedControl& control : expected) {
    SCOPED_TRACE(control.id);
    const ui::ControlSpec* found = find_control(controls, control.id);
    // Guards the dereferences below. It leaves the whole function, so the controls after a missing
    // one go unchecked.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, control.kind);
    EXPECT_EQ(found->caption, control.caption);
  }
}

}  // namespace tanager::testkit
