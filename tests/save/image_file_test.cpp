#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/gbk.h"
#include "base/backups.h"
#include "base/le.h"
#include "save/image_messages.h"
#include "save/save_blocks.h"
#include "tests/testkit/file_size_limit.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/image_recorders.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

namespace fs = std::filesystem;
using testkit::Half;
using testkit::ImageBuilder;
using Calls = std::vector<std::string>;

struct Watched {
  testkit::RecordingForm form;
  testkit::RecordingErrors errors;
  SaveImage image;
  Watched() {
    image.hooks = &form;
    image.errors = &errors;
  }
};

std::vector<uint8_t> file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> files_in(const fs::path& folder) {
  return {fs::directory_iterator(folder), fs::directory_iterator()};
}

std::vector<uint8_t> tail(const std::vector<uint8_t>& bytes, std::size_t from) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()};
}

// The blocks the image shows carry fresh sums in these bytes.
void expect_current_sums_valid(const SaveImage& image, const std::vector<uint8_t>& bytes) {
  for (std::size_t block = 0; block < block_count(image); ++block) {
    if (!block_is_current(image, block)) continue;
    EXPECT_EQ(stored_block_crc(bytes, block), computed_block_crc(bytes, block)) << block;
  }
}

void expect_sums_valid(const std::vector<uint8_t>& bytes, uint32_t half) {
  const std::span<const uint8_t> all(bytes);
  EXPECT_EQ(read_u16(all, half + GENERAL_CRC), crc16(all.subspan(half, GENERAL_CHECKED_LENGTH)));
  EXPECT_EQ(read_u16(all, half + STORAGE_BLOCK_START + STORAGE_CRC),
            crc16(all.subspan(half + STORAGE_BLOCK_START, STORAGE_CHECKED_LENGTH)));
}

// The error box's text for a failure about a file: the message, the file's name, the system's reason.
std::string file_message(std::string_view message, const fs::path& file, const std::string& reason = {}) {
  return gbk(message) + "\n" + gbk_display_path(file) + (reason.empty() ? "" : "\n" + reason);
}

// An image on show with an unsaved change, which a failed load must leave exactly as it is.
void show_edited_image(Watched& w) {
  image_load_bytes(w.image, ImageBuilder().pattern_from(0, 0x21).bytes(), "previous.sav");
  w.image.data[0x100] ^= 0xFF;
  w.form.calls.clear();
  w.form.shown_paths.clear();
}

void expect_edited_image_kept(const Watched& w) {
  std::vector<uint8_t> edited = ImageBuilder().pattern_from(0, 0x21).bytes();
  edited[0x100] ^= 0xFF;
  EXPECT_EQ(w.image.data, edited);
  EXPECT_EQ(w.image.path, "previous.sav");
  EXPECT_TRUE(image_changed(w.image));
  EXPECT_TRUE(w.form.calls.empty()) << "the form was reset or shown";
}

class LoadLength : public testing::TestWithParam<uint32_t> {};

TEST_P(LoadLength, ShortFilesAreRejectedLongerOnesCarriedWhole) {
  const uint32_t length = GetParam();
  testkit::TempDir dir;
  const fs::path file = dir / "save.sav";
  const ImageBuilder builder = ImageBuilder(length).pattern_from(0);
  builder.write_to(file);
  Watched w;
  show_edited_image(w);

  const bool loaded = image_load(w.image, file.string());

  EXPECT_EQ(loaded, length >= HALF_LENGTH);
  if (length < HALF_LENGTH) {
    EXPECT_EQ(w.errors.messages, Calls{file_message(MESSAGE_UNRECOGNISED, file)});
    expect_edited_image_kept(w);
  } else {
    EXPECT_TRUE(w.errors.messages.empty());
    EXPECT_EQ(w.image.data, builder.bytes());
    EXPECT_EQ(w.image.size, length);
    EXPECT_EQ(w.image.is512k, length >= IMAGE_LENGTH_512K);
    EXPECT_EQ(w.image.path, file.string());
    EXPECT_FALSE(image_changed(w.image));
    EXPECT_EQ(w.form.calls, (Calls{"reset", "show"}));
    EXPECT_EQ(w.form.shown_paths, Calls{file.string()});
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LoadLength,
                         testing::Values(0u, 1u, 100u, HALF_LENGTH - 1, HALF_LENGTH, 300000u, IMAGE_LENGTH_512K - 1,
                                         IMAGE_LENGTH_512K, 600000u));

// A save is a few hundred KB at most: a longer file is refused as unrecognised without being read (the
// 4 GiB file is sparse, so it takes no room on the disk) and the image on show stays; a file of the limit
// itself loads.
TEST(ImageLoad, FilesTooLongToBeASaveAreRefused) {
  testkit::TempDir dir;
  const fs::path file = dir / "big.sav";
  ImageBuilder().write_to(file);
  for (const uint64_t length : {uint64_t{LONGEST_SAVE_FILE} + 1, uint64_t{20} << 20, uint64_t{4} << 30}) {
    SCOPED_TRACE(length);
    fs::resize_file(file, length);
    Watched w;
    show_edited_image(w);
    EXPECT_FALSE(image_load(w.image, file));
    EXPECT_EQ(w.errors.messages, Calls{file_message(MESSAGE_UNRECOGNISED, file)});
    expect_edited_image_kept(w);
  }
  fs::resize_file(file, LONGEST_SAVE_FILE);
  Watched w;
  EXPECT_TRUE(image_load(w.image, file));
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.image.size, LONGEST_SAVE_FILE);
}

// A missing file, a folder and a named pipe (refused at once rather than waited on) all fail to open,
// and the image on show stays.
TEST(ImageLoad, WhatCannotBeOpenedLeavesTheImageOnShow) {
  testkit::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
  for (const fs::path& path : {dir / "missing.sav", dir.path(), dir / "pipe.sav"}) {
    SCOPED_TRACE(path);
    Watched w;
    show_edited_image(w);
    EXPECT_FALSE(image_load(w.image, path.string()));
    EXPECT_EQ(w.errors.messages, Calls{file_message(MESSAGE_CANNOT_OPEN, path)});
    expect_edited_image_kept(w);
  }
}

// A save on read-only media, or one the user may not change, still opens for viewing.
TEST(ImageLoad, FileThatCannotBeOpenedForWritingLoads) {
  testkit::TempDir dir;
  fs::path file = dir / "locked.sav";
  std::vector<uint8_t> expected;
  if (geteuid() == 0) {
    // Root may write any plain file, but no one may write a running program.
    file = "/proc/self/exe";
    expected = file_bytes(file);
    if (expected.size() < HALF_LENGTH || expected.size() > LONGEST_SAVE_FILE) {
      GTEST_SKIP() << "the test program is too small or too large to pass for a save";
    }
  } else {
    const ImageBuilder builder = ImageBuilder().pattern_from(0);
    builder.write_to(file);
    fs::permissions(file, fs::perms::owner_read);
    expected = builder.bytes();
  }
  const int writable = ::open(file.c_str(), O_RDWR);
  if (writable >= 0) ::close(writable);
  ASSERT_LT(writable, 0) << "the file must refuse to be opened for writing";

  Watched w;
  image_load(w.image, file.string());
  EXPECT_TRUE(w.errors.messages.empty());
  EXPECT_EQ(w.image.data, expected);
  EXPECT_EQ(w.image.path, file.string());
}

TEST(ImageLoad, BytesEntryLoadsLikeAFile) {
  Watched w;
  const ImageBuilder builder = ImageBuilder().counters(Half::second, 1, 0).storage_counter(Half::second, 1);
  image_load_bytes(w.image, builder.bytes(), "cartridge");
  EXPECT_EQ(w.image.data, builder.bytes());
  EXPECT_EQ(w.image.generalBase, HALF_LENGTH);
  EXPECT_EQ(w.image.storageOffset, HALF_LENGTH + STORAGE_BLOCK_START);
  EXPECT_EQ(w.form.calls, (Calls{"reset", "show"}));
}

// Both size classes carry whatever follows their halves; the blocks on show get fresh sums, and the
// others, which failed their sums when loaded, keep their bytes.
TEST(ImageWrite, KeepsTheBytesPastTheHalves) {
  for (const uint32_t length : {300000u, 600000u}) {
    SCOPED_TRACE(length);
    testkit::TempDir dir;
    const ImageBuilder builder = ImageBuilder(length).pattern_from(0);
    builder.write_to(dir / "in.sav");
    Watched w;
    image_load(w.image, (dir / "in.sav").string());
    const fs::path out = dir / "out.sav";

    image_write(w.image, out.string());

    const std::vector<uint8_t> written = file_bytes(out);
    ASSERT_EQ(written.size(), length);
    const uint32_t carried_from = length >= IMAGE_LENGTH_512K ? IMAGE_LENGTH_512K : HALF_LENGTH;
    EXPECT_EQ(tail(written, carried_from), tail(builder.bytes(), carried_from));
    EXPECT_EQ(written, w.image.data);
    expect_current_sums_valid(w.image, written);
    for (std::size_t block = 0; block < block_count(w.image); ++block) {
      if (block_is_current(w.image, block)) continue;
      EXPECT_EQ(stored_block_crc(written, block), stored_block_crc(builder.bytes(), block)) << block;
    }
    EXPECT_TRUE(w.errors.messages.empty());
  }
}

TEST(ImageWrite, SuccessTakesTheNewPathAndShowsTheForm) {
  testkit::TempDir dir;
  const fs::path out = dir / "new.sav";
  ImageBuilder().u8(0x4000, 0x12).write_to(out);  // an older save that is replaced
  Watched w;
  image_new_blank(w.image);
  w.form.calls.clear();
  w.form.shown_paths.clear();

  image_write(w.image, out.string());

  EXPECT_EQ(w.image.path, out.string());
  EXPECT_EQ(w.form.calls, (Calls{"commit", "show"}));
  EXPECT_EQ(w.form.shown_paths, Calls{out.string()});
  EXPECT_EQ(file_bytes(out), w.image.data);
  EXPECT_EQ(files_in(dir.path()), std::vector<fs::path>{out}) << "only the target is left in the folder";
}

// What the form commits, a size conversion included, is what gets summed and written: a sound 256 KB
// save becomes two sound halves.
TEST(ImageWrite, CommitsBeforeSummingAndWriting) {
  testkit::TempDir dir;
  Watched w;
  image_load_bytes(w.image, ImageBuilder(HALF_LENGTH).checksums().bytes(), "small.sav");
  w.form.on_commit = [](SaveImage& image) {
    ASSERT_EQ(expand_to_512k(image), 0);
    image.general()[0x78] = 0x5A;
  };
  const fs::path out = dir / "big.sav";

  image_write(w.image, out.string());

  const std::vector<uint8_t> written = file_bytes(out);
  ASSERT_EQ(written.size(), IMAGE_LENGTH_512K);
  EXPECT_EQ(written[0x78], 0x5A);
  expect_sums_valid(written, 0);
  expect_sums_valid(written, HALF_LENGTH);
}

TEST(ImageWrite, TargetThatCannotBeCreatedKeepsPathAndShowsNothing) {
  testkit::TempDir dir;
  Watched w;
  image_load_bytes(w.image, ImageBuilder().pattern_from(0).bytes(), "kept.sav");
  w.form.calls.clear();

  image_write(w.image, (dir / "no-such-folder" / "x.sav").string());

  EXPECT_EQ(w.errors.messages,
            Calls{file_message(MESSAGE_CANNOT_OPEN, dir / "no-such-folder" / "x.sav", "No such file or directory")});
  EXPECT_EQ(w.image.path, "kept.sav");
  EXPECT_EQ(w.form.calls, Calls{"commit"});
  expect_current_sums_valid(w.image, w.image.data);  // committed and summed all the same
}

TEST(ImageWrite, FailedWriteLeavesTheOldFileAndTheOldPath) {
  testkit::TempDir dir;
  const fs::path target = dir / "target.sav";
  const ImageBuilder old_save = ImageBuilder().pattern_from(0, 0x33);
  old_save.write_to(target);
  Watched w;
  image_load_bytes(w.image, ImageBuilder().pattern_from(0, 0x77).bytes(), "current.sav");
  w.form.calls.clear();
  w.form.shown_paths.clear();
  {
    testkit::FileSizeLimit limit(HALF_LENGTH);  // half the image fits, the rest does not
    image_write(w.image, target.string());
  }
  EXPECT_EQ(w.errors.messages, Calls{file_message(MESSAGE_CANNOT_WRITE, target, "File too large")});
  EXPECT_EQ(file_bytes(target), old_save.bytes());
  EXPECT_TRUE(image_changed(w.image));
  EXPECT_EQ(w.image.path, "current.sav");
  EXPECT_EQ(w.form.calls, (Calls{"commit", "show"}));
  EXPECT_EQ(w.form.shown_paths, Calls{"current.sav"});
  EXPECT_EQ(files_in(dir.path()), std::vector<fs::path>{target}) << "the temporary file is removed";
}

// The image differs from what was stored exactly while its bytes differ from the last load, blank image
// or write.
TEST(ImageFile, KnowsWhetherItChangedSinceItWasLastStored) {
  testkit::TempDir dir;
  Watched w;
  EXPECT_FALSE(image_changed(w.image)) << "no image, nothing changed";
  image_new_blank(w.image);
  EXPECT_FALSE(image_changed(w.image));
  w.image.general()[0x78] = 1;
  EXPECT_TRUE(image_changed(w.image));
  w.image.general()[0x78] = 0;
  EXPECT_FALSE(image_changed(w.image)) << "changed back is not changed";
  w.image.general()[0x78] = 2;
  ASSERT_TRUE(image_write(w.image, dir / "a.sav"));
  EXPECT_FALSE(image_changed(w.image));
  w.image.general()[0x78] = 3;
  ASSERT_TRUE(image_load(w.image, dir / "a.sav"));
  EXPECT_FALSE(image_changed(w.image));
  EXPECT_EQ(w.image.general()[0x78], 2);
}

// The first write over a file in a run leaves a copy of it as it was; the copy that cannot be made
// stops the write, and the file stays as it was.
TEST(ImageWrite, OverwritingAFileLeavesItsBackupFirst) {
  testkit::TempDir dir;
  const testkit::ScopedDataHome home;
  const fs::path target = dir / "a.sav";
  const ImageBuilder old_save = ImageBuilder().pattern_from(0, 0x33);
  old_save.write_to(target);
  RunBackups backups;
  Watched w;
  w.image.backups = &backups;
  image_load_bytes(w.image, ImageBuilder().pattern_from(0, 0x44).bytes(), "other.sav");
  ASSERT_TRUE(image_write(w.image, target));
  ASSERT_TRUE(image_write(w.image, target));
  const std::vector<fs::path> copies = backups_of("a.sav");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(file_bytes(copies[0]), old_save.bytes());
  EXPECT_FALSE(fs::exists(home.backups() / "other.sav"));

  const testkit::ScopedDataHome unusable;
  std::ofstream(unusable.path() / "tanager") << "a file where the backups folder would go";
  const fs::path second = dir / "b.sav";
  old_save.write_to(second);
  w.form.calls.clear();
  EXPECT_FALSE(image_write(w.image, second));
  EXPECT_EQ(file_bytes(second), old_save.bytes());
  EXPECT_EQ(w.image.path, target);
  ASSERT_EQ(w.errors.messages.size(), 1u);
  EXPECT_EQ(w.errors.messages[0], file_message(MESSAGE_CANNOT_BACK_UP, unusable.backups(), "Not a directory"));
  EXPECT_TRUE(w.form.calls.empty()) << "the image is not even committed";
}

TEST(ImageWrite, WithoutAnImageNothingHappens) {
  testkit::TempDir dir;
  Watched w;
  image_write(w.image, (dir / "x.sav").string());
  EXPECT_TRUE(w.form.calls.empty());
  EXPECT_FALSE(fs::exists(dir / "x.sav"));
}

}  // namespace
}  // namespace tanager
