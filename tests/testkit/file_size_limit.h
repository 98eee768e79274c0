// Makes writes fail part-way for as long as the object lives, as a full disk would: no file of this
// process may grow past the limit. Works for every user, unlike a read-only folder, which root may
// write all the same.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace tanager::testkit {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

}  // namespace tanager::testkit
