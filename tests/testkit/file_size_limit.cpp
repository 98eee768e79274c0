#include "tests/testkit/file_size_limit.h"

#include <gtest/gtest.h>

namespace tanager::testkit {

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  // Past the limit a write fails with EFBIG instead of the signal ending the process.
  previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &previous_), 0);
  rlimit limited = previous_;
  limited.rlim_cur = bytes;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previous_handler_);
}

}  // namespace tanager::testkit
