// check: one verdict line per file; the exit status is 0 only when every file is sound. Files are read
// and checked on several threads, and the lines come out in the order the files were named.
#include <algorithm>
#include <atomic>
#include <thread>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/save_inspection.h"
#include "cli/trainer_report.h"

namespace tanager::cli {
namespace {

// The verdict on one file: "OK", or what is wrong, joined by "; ". The file is read into the thread's
// buffer, which the image borrows and gives back, so a thread reads every file into the same memory.
std::string verdict(const std::string& path, std::vector<uint8_t>& buffer) {
  SaveRead read = read_save(path, buffer);
  if (!read.image) return read.problem;
  std::vector<std::string> problems = save_problems(inspect_save(*read.image));
  for (std::string& place : damaged_places(*read.image)) problems.push_back(std::move(place));
  buffer = std::move(read.image->data);
  if (problems.empty()) return "OK";
  std::string joined;
  for (const std::string& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
  return joined;
}

}  // namespace

int command_check(const std::vector<std::string>& words) {
  const auto arguments = parse_arguments(words, {}, {});
  if (!arguments) return EXIT_ERROR;
  const std::vector<std::string>& paths = arguments->positional;
  if (paths.empty()) {
    report("check takes one FILE or more");
    return EXIT_ERROR;
  }
  std::vector<std::string> verdicts(paths.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    std::vector<uint8_t> buffer;
    for (std::size_t i; (i = next++) < paths.size();) verdicts[i] = verdict(paths[i], buffer);
  };
  const std::size_t thread_count =
      std::min<std::size_t>(paths.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < thread_count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();

  bool all_sound = true;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    print(paths[i] + ": " + verdicts[i]);
    all_sound = all_sound && verdicts[i] == "OK";
  }
  return all_sound ? EXIT_OK : EXIT_PROBLEM;
}

}  // namespace tanager::cli
