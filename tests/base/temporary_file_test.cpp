// A write killed before its file took the target's name: nothing is left behind where the system offers
// unnamed files, and the next write in the folder removes what a named temporary left.
#include "base/temporary_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "base/file_io.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;

constexpr int KILLED = 42;

std::vector<uint8_t> bytes_of_length(std::size_t length, uint8_t seed) { return std::vector<uint8_t>(length, seed); }

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::vector<uint8_t> content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the write in a child process that dies the moment its file grows past `limit` bytes: the write
// has begun and the file has not taken its name, as when the person kills the program mid-save.
template <typename Write>
void kill_during(std::size_t limit, Write write) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, [](int) { ::_exit(KILLED); });
    const rlimit limited{limit, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limited);
    write();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), KILLED) << "the write was not killed midway";
}

bool unnamed_files_offered(const fs::path& folder) { return !TemporaryFile(folder).named(); }

TEST(TemporaryFile, AWriteKilledBeforeTheLinkLeavesTheOldFileAndNothingElse) {
  testkit::TempDir dir;
  if (!unnamed_files_offered(dir.path())) GTEST_SKIP() << "the file system offers no unnamed files";
  const auto old_bytes = bytes_of_length(1000, 1);
  ASSERT_EQ(write_whole_file(dir / "save.sav", old_bytes), FileError::none);
  kill_during(3 * FILE_PIECE, [&] { write_whole_file(dir / "save.sav", bytes_of_length(200000, 2)); });
  EXPECT_EQ(names_in(dir.path()), std::set<std::string>{"save.sav"});
  EXPECT_EQ(content_of(dir / "save.sav"), old_bytes);
}

TEST(TemporaryFile, TheNextWriteRemovesWhatAKilledNamedTemporaryLeft) {
  testkit::TempDir dir;
  kill_during(FILE_PIECE, [&] {
    TemporaryFile temporary(dir.path(), TemporaryFile::Kind::named);
    temporary.write(bytes_of_length(100000, 3));
  });
  ASSERT_EQ(names_in(dir.path()).size(), 1u) << "the killed write left its temporary";
  // Temporaries of processes that still run, and names not quite ours, stay.
  const std::string running = ".tanager-" + std::to_string(::getpid()) + "-99.tmp";
  const std::string first_process = ".tanager-1-0.tmp";
  for (const std::string& name : {running, first_process, std::string(".tanager-x-1.tmp"), std::string("a.tmp")}) {
    std::ofstream(dir / name) << "x";
  }
  ASSERT_EQ(write_whole_file(dir / "other.sav", bytes_of_length(10, 4)), FileError::none);
  EXPECT_EQ(names_in(dir.path()),
            (std::set<std::string>{"other.sav", running, first_process, ".tanager-x-1.tmp", "a.tmp"}));
}

TEST(TemporaryFile, TakesANameOnlyWhenComplete) {
  testkit::TempDir dir;
  for (const auto kind : {TemporaryFile::Kind::unnamed_if_offered, TemporaryFile::Kind::named}) {
    SCOPED_TRACE(static_cast<int>(kind));
    std::ofstream(dir / "taken") << "old";
    {
      TemporaryFile temporary(dir.path(), kind);
      ASSERT_TRUE(temporary.created());
      ASSERT_TRUE(temporary.write(bytes_of_length(5, 6)));
      EXPECT_FALSE(temporary.link_as_new(dir / "taken"));
      EXPECT_EQ(temporary.system_error(), EEXIST);
      ASSERT_TRUE(temporary.link_as_new(dir / "new"));
    }
    EXPECT_EQ(content_of(dir / "new"), bytes_of_length(5, 6));
    EXPECT_EQ(content_of(dir / "taken"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    {
      TemporaryFile temporary(dir.path(), kind);
      ASSERT_TRUE(temporary.write(bytes_of_length(7, 7)));
      ASSERT_TRUE(temporary.replace(dir / "taken"));
    }
    EXPECT_EQ(content_of(dir / "taken"), bytes_of_length(7, 7));
    { TemporaryFile abandoned(dir.path(), kind); }
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"new", "taken"}));
    fs::remove(dir / "new");
  }
}

}  // namespace
}  // namespace tanager
