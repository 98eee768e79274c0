// An editor's private copy of a region of bytes (the general block, the storage area, one record), taken
// when the editor opens and copied back only on its OK. Everything the editor changes goes into the
// copy, so Cancel (or the close box) changes nothing by construction. Copies nest: an editor opened from
// another copies its parent's copy, and only the outermost OK reaches the image.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tanager {

class WorkingCopy {
 public:
  // The origin must outlive the copy (it is the image or a parent's copy, both held by the opener).
  explicit WorkingCopy(std::span<uint8_t> origin) : origin_(origin), copy_(origin.begin(), origin.end()) {}
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  std::span<uint8_t> bytes() { return copy_; }
  std::span<const uint8_t> bytes() const { return copy_; }
  // Whether the copy differs from its origin now.
  bool changed() const { return !std::equal(copy_.begin(), copy_.end(), origin_.begin(), origin_.end()); }
  // Copies the working copy back where it came from (the editor's OK).
  void commit() { std::copy(copy_.begin(), copy_.end(), origin_.begin()); }

 private:
  std::span<uint8_t> origin_;
  std::vector<uint8_t> copy_;
};

}  // namespace tanager
