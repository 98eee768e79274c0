// Helpers shared by the tests of every folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tanager::testkit {

// A file of the project's own test fixtures (tests/fixtures/...), by its path below that folder.
std::filesystem::path fixture(const std::string& relative);

// The whole content of a file; fails the current test when it cannot be read.
std::vector<uint8_t> read_fixture(const std::string& relative);

// How many bytes this process has read from files so far (the system's own count, /proc/self/io), so a
// test can tell how much of a file a call read.
uint64_t bytes_read_by_process();

// A fresh empty folder below the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Points XDG_DATA_HOME at a fresh folder for as long as the object lives, so a test sees exactly the
// backups it made.
class ScopedDataHome {
 public:
  ScopedDataHome();
  ~ScopedDataHome();
  ScopedDataHome(const ScopedDataHome&) = delete;
  ScopedDataHome& operator=(const ScopedDataHome&) = delete;
  const std::filesystem::path& path() const { return folder_.path(); }
  // The backups folder below it.
  std::filesystem::path backups() const { return folder_.path() / "tanager" / "backups"; }

 private:
  TempDir folder_;
  std::optional<std::string> previous_;
};

}  // namespace tanager::testkit
