/*
 * Loads the real save from its bytes and path, and fails the test if no image results.
 */
#include "tests/testkit/real_save.h"

#include <gtest/gtest.h>

#include "tests/testkit/testkit.h"

namespace tanager::testkit {

SaveImage real_save() {
  SaveImage image;
  image_load_bytes(image, read_fixture(PLATINUM_SAVE), fixture(PLATINUM_SAVE));
  EXPECT_TRUE(image.present) << "the real save did not load";
  return image;
}

}  // namespace tanager::testkit
