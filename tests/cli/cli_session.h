// tanager-cli run as a script runs it, from a test: its exit status, its output and error lines, and
// the files it reads and writes in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "save/save_image.h"
#include "tests/testkit/testkit.h"

namespace tanager::testkit {

inline const std::string PLATINUM = fixture("saves/platinum/rocs_Pokemon_Platinum.sav").string();

struct CliRun {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::filesystem::path& file);
std::vector<uint8_t> bytes_of(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);

class CliTest : public ::testing::Test {
 protected:
  // Standard output goes to a file that is read back, or to `device` (which is not read) when given.
  CliRun cli(const std::string& arguments, const std::filesystem::path& device = {});
  // The path quoted for the shell.
  std::string q(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

  void SetUp() override { crc16_init(); }
  TempDir dir;
};

// What the editor's own save path makes of a file: load, (convert,) checksums, storage link, write.
std::vector<uint8_t> editor_save(const std::filesystem::path& source, const std::filesystem::path& target,
                                 int (*convert)(SaveImage&) = nullptr);

}  // namespace tanager::testkit
