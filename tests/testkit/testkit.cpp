/*
 * Gives tests their fixture files, a count of bytes read, and folders and a data home that last as
 * long as their object.
 */
#include "tests/testkit/testkit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace tanager::testkit {

std::filesystem::path fixture(const std::string& relative) { return std::filesystem::path(TANAGER_FIXTURES) / relative; }

std::vector<uint8_t> read_fixture(const std::string& relative) {
  std::ifstream in(fixture(relative), std::ios::binary);
  EXPECT_TRUE(in.good()) << "missing fixture " << relative;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint64_t bytes_read_by_process() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uint64_t value = 0;
  // Each line is a name and a number, such as "rchar: 123". The count also includes reads served
  // from the page cache.
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  ADD_FAILURE() << "/proc/self/io has no rchar";
  return 0;
}

TempDir::TempDir() {
  std::random_device seed;
  for (;;) {
    auto candidate = std::filesystem::temp_directory_path() / ("tanager-test-" + std::to_string(seed()));
    // False means the name is taken, so another number is tried; other errors throw.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  // With an error code a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

ScopedDataHome::ScopedDataHome() {
  // Copied before setenv, which may invalidate the pointer from getenv.
  if (const char* previous = std::getenv("XDG_DATA_HOME")) previous_ = previous;
  ::setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
}

ScopedDataHome::~ScopedDataHome() {
  // A variable that was not set before is removed again, not left empty.
  if (previous_) {
    ::setenv("XDG_DATA_HOME", previous_->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace tanager::testkit
