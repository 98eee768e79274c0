#include "base/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/backups.h"
#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> counting_bytes(std::size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

std::vector<uint8_t> content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t entries_in(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Lengths around the piece size, where a piece loop goes wrong.
TEST(FileIo, WritesAndReadsBackEveryLengthAroundThePieceSize) {
  testkit::TempDir dir;
  for (const std::size_t length : std::vector<std::size_t>{0, 1, 32766, 32767, 32768, 65534, 65535, 100000}) {
    SCOPED_TRACE(length);
    const auto bytes = counting_bytes(length, static_cast<uint8_t>(length));
    const std::string path = (dir / "file.sav").string();
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(content_of(path), bytes);
    const FileContent content = read_whole_file(path);
    EXPECT_EQ(content.error, FileError::none);
    EXPECT_EQ(content.bytes, bytes);
  }
  EXPECT_EQ(entries_in(dir.path()), 1u) << "a temporary file was left behind";
}

TEST(FileIo, ReadRefusesWhatIsNoPlainFileAndWhatIsTooLong) {
  testkit::TempDir dir;
  EXPECT_EQ(read_whole_file((dir / "missing.sav").string()).error, FileError::open_failed);
  EXPECT_EQ(read_whole_file(dir.path().string()).error, FileError::open_failed);
  EXPECT_EQ(read_whole_file("").error, FileError::open_failed);
  // A named pipe with no writer is refused at once rather than waited on.
  ASSERT_EQ(::mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
  EXPECT_EQ(read_whole_file((dir / "pipe.sav").string()).error, FileError::open_failed);

  const std::string path = (dir / "ten.bin").string();
  ASSERT_EQ(write_whole_file(path, counting_bytes(10, 0)), FileError::none);
  const FileContent too_long = read_whole_file(path, 9);
  EXPECT_EQ(too_long.error, FileError::too_long);
  EXPECT_TRUE(too_long.bytes.empty());
  EXPECT_EQ(read_whole_file(path, 10).bytes.size(), 10u);
}

// A record file of any length gives its record: the start of a longer file (of 4 GiB too, sparse, so
// nothing else of it is read or held), the whole of a shorter one; what is no plain file is refused.
TEST(FileIo, AFilesStartIsReadWithoutTheRest) {
  testkit::TempDir dir;
  const std::string path = (dir / "record.bin").string();
  ASSERT_EQ(write_whole_file(path, counting_bytes(300, 0)), FileError::none);
  EXPECT_EQ(read_file_start(path, 136).bytes, counting_bytes(136, 0));
  EXPECT_EQ(read_file_start(path, 1000).bytes, counting_bytes(300, 0));
  std::filesystem::resize_file(path, uint64_t{4} << 30);
  const uint64_t read_before = testkit::bytes_read_by_process();
  const FileContent start = read_file_start(path, 236);
  EXPECT_LT(testkit::bytes_read_by_process() - read_before, FILE_PIECE);  // the count takes in its own read
  EXPECT_EQ(start.error, FileError::none);
  EXPECT_EQ(start.bytes, counting_bytes(236, 0));
  EXPECT_EQ(read_file_start(dir.path(), 136).error, FileError::open_failed);
  EXPECT_TRUE(read_file_start(dir.path(), 136).bytes.empty());
}

// One buffer through files longer, shorter and as long as what it held, and through a failed read.
TEST(FileIo, OneBufferReadsFileAfterFile) {
  testkit::TempDir dir;
  std::vector<uint8_t> buffer;
  for (const std::size_t length : std::vector<std::size_t>{70000, 70000, 5, 0, 32768, 100000}) {
    SCOPED_TRACE(length);
    const auto bytes = counting_bytes(length, static_cast<uint8_t>(length + 3));
    const fs::path path = dir / std::to_string(length);
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(read_whole_file_into(path, buffer), FileError::none);
    EXPECT_EQ(buffer, bytes);
  }
  EXPECT_EQ(read_whole_file_into(dir / "missing", buffer), FileError::open_failed);
  EXPECT_TRUE(buffer.empty());
  buffer.assign(20, 1);
  EXPECT_EQ(read_whole_file_into(dir / "100000", buffer, 99999), FileError::too_long);
  EXPECT_TRUE(buffer.empty());
}

// A file name is the system's, not text: whatever bytes name it (characters GBK lacks, a line feed, a
// byte that is no UTF-8 at all) reach the disk exactly, and no other file is touched.
TEST(FileIo, FileNamesReachTheDiskAsTheyWereGiven) {
  testkit::TempDir dir;
  std::ofstream(dir / "x??.sav") << "other";
  const auto bytes = counting_bytes(40000, 3);
  for (const std::string name : {"白金存档.sav", "x세이브.sav", "x😀.sav", "line\nfeed.sav", "raw\xFF\xFE.sav"}) {
    SCOPED_TRACE(name);
    const fs::path path = dir / name;
    ASSERT_EQ(write_whole_file(path, bytes), FileError::none);
    EXPECT_EQ(content_of(path), bytes);
    EXPECT_EQ(read_whole_file(path).bytes, bytes);
  }
  EXPECT_EQ(content_of(dir / "x??.sav"), (std::vector<uint8_t>{'o', 't', 'h', 'e', 'r'}));
  EXPECT_EQ(entries_in(dir.path()), 6u);
}

TEST(FileIo, TargetOfTheLongestNameIsWritten) {
  testkit::TempDir dir;
  const fs::path target = dir / (std::string(251, 'n') + ".sav");
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  EXPECT_EQ(content_of(target), counting_bytes(10, 0));
}

TEST(FileIo, FailedWriteLeavesTheOldFileAndNoTemporary) {
  testkit::TempDir dir;
  const fs::path target = dir / "old.sav";
  const auto old_bytes = counting_bytes(1000, 9);
  ASSERT_EQ(write_whole_file(target.string(), old_bytes), FileError::none);
  {
    testkit::FileSizeLimit limit(3 * FILE_PIECE);  // the fourth piece does not fit
    EXPECT_EQ(write_whole_file(target.string(), counting_bytes(200000, 1)), FileError::write_failed);
  }
  EXPECT_EQ(content_of(target), old_bytes);
  EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(FileIo, WriteIntoAMissingFolderFailsToOpen) {
  testkit::TempDir dir;
  EXPECT_EQ(write_whole_file((dir / "no-such-folder" / "x.sav").string(), counting_bytes(10, 0)),
            FileError::open_failed);
  EXPECT_EQ(write_whole_file(dir.path().string(), counting_bytes(10, 0)), FileError::open_failed)
      << "a folder is not replaced by a file";
}

TEST(FileIo, ReplacedFileKeepsItsPermissions) {
  testkit::TempDir dir;
  const fs::path target = dir / "kept.sav";
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(20, 1)), FileError::none);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(content_of(target), counting_bytes(20, 1));
}

TEST(FileIo, ReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  testkit::TempDir dir;
  const fs::path target = dir / "locked.sav";
  ASSERT_EQ(write_whole_file(target.string(), counting_bytes(10, 0)), FileError::none);
  fs::permissions(target, fs::perms::owner_read);
  EXPECT_EQ(write_whole_file(target.string(), counting_bytes(20, 1)), FileError::open_failed);
  EXPECT_EQ(content_of(target), counting_bytes(10, 0));
}

// A link that resolves, a chain of relative links, and a link naming a file that does not exist yet: the
// file at the end is written and every link stays a link.
TEST(FileIo, WritingThroughALinkWritesTheFileItNames) {
  testkit::TempDir dir;
  fs::create_directory(dir / "saves");
  const fs::path real = dir / "saves" / "real.sav";
  ASSERT_EQ(write_whole_file(real, counting_bytes(10, 0)), FileError::none);
  fs::create_symlink(real, dir / "link.sav");
  fs::create_symlink("saves/real.sav", dir / "relative.sav");
  fs::create_symlink("relative.sav", dir / "chain.sav");
  fs::create_symlink("saves/new.sav", dir / "dangling.sav");
  for (const char* link : {"link.sav", "chain.sav"}) {
    SCOPED_TRACE(link);
    ASSERT_EQ(write_whole_file(dir / link, counting_bytes(30, link[0])), FileError::none);
    EXPECT_EQ(content_of(real), counting_bytes(30, link[0]));
  }
  ASSERT_EQ(write_whole_file(dir / "dangling.sav", counting_bytes(40, 2)), FileError::none);
  EXPECT_EQ(content_of(dir / "saves" / "new.sav"), counting_bytes(40, 2));
  for (const char* link : {"link.sav", "relative.sav", "chain.sav", "dangling.sav"}) {
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  }
  fs::create_symlink("loop.sav", dir / "loop.sav");
  const FileWrite loop = write_whole_file(dir / "loop.sav", counting_bytes(5, 0));
  EXPECT_EQ(loop.error, FileError::open_failed);
  EXPECT_EQ(loop.system_error, ELOOP);
}

// A failure comes with the system's own reason, for the messages that tell the person why.
TEST(FileIo, FailuresCarryTheSystemsReason) {
  testkit::TempDir dir;
  const FileWrite missing_folder = write_whole_file(dir / "no-such-folder" / "x.sav", counting_bytes(10, 0));
  EXPECT_EQ(missing_folder.system_error, ENOENT);
  EXPECT_EQ(missing_folder.reason(), "No such file or directory");
  EXPECT_EQ(write_whole_file(dir.path(), counting_bytes(10, 0)).system_error, EISDIR);
  FileWrite too_large;
  {
    testkit::FileSizeLimit limit(FILE_PIECE);
    too_large = write_whole_file(dir / "x.sav", counting_bytes(100000, 1));
  }
  EXPECT_EQ(too_large.error, FileError::write_failed);
  EXPECT_EQ(too_large.reason(), "File too large");
  EXPECT_EQ(FileWrite{}.reason(), "");
  EXPECT_EQ(read_whole_file(dir / "missing.sav").system_error, ENOENT);
  EXPECT_EQ(read_whole_file(dir.path()).system_error, EISDIR);
}

// Root may write any folder and give a file to anyone, so these run the write as the user nobody in a
// child process; as any other user they run the write as that user. Answers the child's exit status.
constexpr uid_t NOBODY = 65534;

uid_t plain_user() { return ::geteuid() == 0 ? NOBODY : ::geteuid(); }

template <typename Write>
int as_plain_user(Write write) {
  if (::geteuid() != 0) return static_cast<int>(write());
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(100);
    ::_exit(static_cast<int>(write()));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A user who is not root made the file and owns it already.
void give_to(const fs::path& path, uid_t user) {
  if (user == ::geteuid()) return;
  ASSERT_EQ(::chown(path.c_str(), user, static_cast<gid_t>(user)), 0);
}

TEST(FileIo, ReplacedFileKeepsOwnerGroupAndModeWhereTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may keep another user's file theirs";
  testkit::TempDir dir;
  const fs::path target = dir / "theirs.sav";
  ASSERT_EQ(write_whole_file(target, counting_bytes(10, 0)), FileError::none);
  give_to(target, NOBODY);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(write_whole_file(target, counting_bytes(20, 1)), FileError::none);
  struct stat info;
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, NOBODY);
  EXPECT_EQ(info.st_gid, NOBODY);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(content_of(target), counting_bytes(20, 1));
}

// Replacing would cut a hard link off from the new content and a folder that takes no new file has no
// room for the temporary file: both are written in place, after a complete copy went to the backups.
TEST(FileIo, HardLinksAndUnwritableFoldersAreWrittenInPlaceAfterACompleteBackup) {
  testkit::TempDir dir;
  const auto old_bytes = counting_bytes(70000, 4);
  const auto new_bytes = counting_bytes(50000, 8);
  {
    SCOPED_TRACE("hard link");
    const testkit::ScopedDataHome home;
    ASSERT_EQ(write_whole_file(dir / "a.sav", old_bytes), FileError::none);
    fs::create_hard_link(dir / "a.sav", dir / "b.sav");
    ASSERT_EQ(write_whole_file(dir / "a.sav", new_bytes), FileError::none);
    EXPECT_EQ(content_of(dir / "b.sav"), new_bytes);
    EXPECT_EQ(fs::hard_link_count(dir / "a.sav"), 2u);
    const auto copies = backups_of("a.sav", home.backups());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(content_of(copies[0]), old_bytes);
  }
  {
    SCOPED_TRACE("unwritable folder");
    const testkit::ScopedDataHome home;
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    ASSERT_EQ(write_whole_file(folder / "c.sav", old_bytes), FileError::none);
    give_to(folder / "c.sav", plain_user());
    give_to(home.path(), plain_user());
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_EQ(as_plain_user([&] { return write_whole_file(folder / "c.sav", new_bytes).error; }), 0);
    EXPECT_EQ(content_of(folder / "c.sav"), new_bytes);
    const auto copies = backups_of("c.sav", home.backups());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(content_of(copies[0]), old_bytes);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  }
}

TEST(FileIo, NoInPlaceWriteWithoutTheBackup) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  std::ofstream(home.path() / "tanager") << "a file where the backups folder would go";
  const auto old_bytes = counting_bytes(1000, 4);
  ASSERT_EQ(write_whole_file(dir / "a.sav", old_bytes), FileError::none);
  fs::create_hard_link(dir / "a.sav", dir / "b.sav");
  const FileWrite refused = write_whole_file(dir / "a.sav", counting_bytes(2000, 5));
  EXPECT_EQ(refused.error, FileError::backup_failed);
  EXPECT_NE(refused.system_error, 0);
  EXPECT_EQ(content_of(dir / "a.sav"), old_bytes);
}

}  // namespace
}  // namespace tanager
