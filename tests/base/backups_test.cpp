// The backups folder: where it is, what a copy holds and is named, the twenty copies per name, and the
// copies of one run.
#include "base/backups.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fill byte tells which write a copy came from. It is cut to eight bits, so only numbers 0 to
// 255 stay distinct; these tests use 1 to 21.
std::vector<uint8_t> numbered(int number) { return std::vector<uint8_t>(3000, static_cast<uint8_t>(number)); }

// A failed assertion returns from this helper alone, and the calling test runs on with the failure
// recorded.
void put(const fs::path& file, const std::vector<uint8_t>& bytes) {
  ASSERT_EQ(write_whole_file(file, bytes), FileError::none);
}

// Restores the variable when the scope ends, telling a variable that was unset from one that was
// empty. The name is kept as a bare pointer, so it must outlive the object, as a literal does.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied before the change below, because setenv may invalidate the pointer getenv returned.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(Backups, TheFolderFollowsTheBaseDirectoryRules) {
  const ScopedVariable home("HOME", "/home/trainer");
  {
    const ScopedVariable data_home("XDG_DATA_HOME", "/data");
    EXPECT_EQ(backup_folder(), fs::path("/data/tanager/backups"));
  }
  // The cast lets the list deduce one element type, which a bare nullptr would prevent. Null
  // unsets the variable, while "" leaves it set but empty; both must fall back to HOME, as a
  // relative path must.
  for (const char* ignored : {"relative/data", "", static_cast<const char*>(nullptr)}) {
    const ScopedVariable data_home("XDG_DATA_HOME", ignored);
    EXPECT_EQ(backup_folder(), fs::path("/home/trainer/.local/share/tanager/backups"));
  }
}

TEST(Backups, ACopyIsTheWholeFileNamedAfterItWithTheTime) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  put(dir / "白金 세이브.sav", numbered(1));
  const Backup made = back_up_file(dir / "白金 세이브.sav");
  ASSERT_EQ(made.result, FileError::none);
  EXPECT_EQ(made.copy.parent_path(), home.backups());
  EXPECT_TRUE(std::regex_match(made.copy.filename().string(),
                               std::regex("白金 세이브\\.sav\\.20[0-9]{2}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}")))
      << made.copy;
  EXPECT_EQ(content_of(made.copy), numbered(1));
  EXPECT_EQ(backups_of("白金 세이브.sav"), std::vector<fs::path>{made.copy});
}

TEST(Backups, TheTwentyFirstCopyOfANameRemovesTheOldest) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  fs::create_directories(home.backups());
  // Copies of other names, and names that only look alike, are not counted and stay.
  const std::vector<std::string> others = {"b.sav.2001-01-01_00-00-00", "a.sav.bak", "a.sav.2001-01-01_00-00-0x",
                                           "a.sav.2001-01-01_00-00-00-x", "a.sav"};
  // In turn: a valid stamp under another name, no stamp, a letter for the last digit, text after a
  // full stamp, and the bare name.
  for (const std::string& other : others) std::ofstream(home.backups() / other) << "x";
  // The stamp counts whole seconds and several rounds may share one, so copies of the same second
  // must stay separate and in the order they were made.
  for (int number = 1; number <= 21; ++number) {
    put(dir / "a.sav", numbered(number));
    ASSERT_EQ(back_up_file(dir / "a.sav").result, FileError::none);
  }
  const std::vector<fs::path> copies = backups_of("a.sav");
  ASSERT_EQ(copies.size(), BACKUPS_PER_NAME);
  // Content 1 is gone, so index 0 holds 2 and index 19 holds 21.
  for (std::size_t i = 0; i < copies.size(); ++i) {
    EXPECT_EQ(content_of(copies[i]), numbered(static_cast<int>(i) + 2)) << copies[i];
  }
  for (const std::string& other : others) EXPECT_TRUE(fs::exists(home.backups() / other)) << other;
}

TEST(Backups, ACopyThatCannotBeMadeLeavesNothing) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  put(dir / "a.sav", numbered(1));
  EXPECT_EQ(back_up_file(dir / "missing.sav").result, FileError::open_failed);
  // This works only if the failed attempt above created no folder here; otherwise the stream could
  // not open and the next backup would find its folder.
  std::ofstream(home.path() / "tanager") << "a file where the folder would go";
  const Backup refused = back_up_file(dir / "a.sav");
  EXPECT_EQ(refused.result, FileError::open_failed);
  EXPECT_NE(refused.result.reason(), "");
  EXPECT_TRUE(refused.copy.empty());
}

// One copy per file and content: writing the file again in the same run makes none, another program
// writing it meanwhile makes one more, and a link to the file is the same file.
TEST(Backups, ARunCopiesAFileBeforeItsFirstOverwriteAndAfterOthersChangedIt) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  RunBackups run;
  EXPECT_EQ(run.before_overwrite(dir / "new.sav").result, FileError::none);
  EXPECT_FALSE(fs::exists(home.backups() / "new.sav"));

  put(dir / "a.sav", numbered(1));
  fs::create_symlink("a.sav", dir / "link.sav");
  ASSERT_EQ(run.before_overwrite(dir / "a.sav").result, FileError::none);
  put(dir / "a.sav", numbered(2));
  // Tells the run that content 2 is its own, so the next call finds nothing of others to save.
  run.written(dir / "a.sav", numbered(2));
  ASSERT_EQ(run.before_overwrite(dir / "link.sav").result, FileError::none);
  EXPECT_EQ(backups_of("a.sav").size(), 1u);
  // No written() call follows, so content 3 counts as someone else's.
  put(dir / "a.sav", numbered(3));  // the game wrote it
  ASSERT_EQ(run.before_overwrite(dir / "a.sav").result, FileError::none);
  ASSERT_EQ(run.before_overwrite(dir / "a.sav").result, FileError::none);
  const std::vector<fs::path> copies = backups_of("a.sav");
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(content_of(copies[0]), numbered(1));
  EXPECT_EQ(content_of(copies[1]), numbered(3));

  // A new run knows nothing of the earlier one's copies, so content 3 is copied again, making
  // three.
  RunBackups next_run;
  ASSERT_EQ(next_run.before_overwrite(dir / "a.sav").result, FileError::none);
  EXPECT_EQ(backups_of("a.sav").size(), 3u);
}

}  // namespace
}  // namespace tanager
