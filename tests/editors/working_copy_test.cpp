#include "editors/working_copy.h"

#include <gtest/gtest.h>

namespace tanager {
namespace {

// Only a commit reaches the origin, and a nested copy reaches the image only through its parent's commit.
TEST(WorkingCopy, ChangesReachTheOriginOnlyThroughEachLevelsCommit) {
  std::vector<uint8_t> image{1, 2, 3, 4, 5, 6};
  WorkingCopy outer(std::span<uint8_t>(image).subspan(1, 4));
  {
    WorkingCopy inner(outer.bytes().subspan(1, 2));
    inner.bytes()[0] = 30;
    EXPECT_TRUE(inner.changed());
    inner.commit();
  }
  EXPECT_EQ(image, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(outer.bytes()[1], 30);
  EXPECT_TRUE(outer.changed());
  outer.commit();
  EXPECT_EQ(image, (std::vector<uint8_t>{1, 2, 30, 4, 5, 6}));
  EXPECT_FALSE(outer.changed());

  WorkingCopy cancelled(image);
  cancelled.bytes()[5] = 0;
  EXPECT_EQ(image[5], 6);  // dropped without a commit
}

}  // namespace
}  // namespace tanager
