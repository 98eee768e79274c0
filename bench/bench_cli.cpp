// tanager-cli as a whole process, from the spawn to its exit, on the real save: what a script that runs
// it once per file pays. The --help run is the floor that the process itself costs (loading, libc).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace tanager {
namespace {

const std::string PLATINUM = std::string(TANAGER_FIXTURES) + "/saves/platinum/rocs_Pokemon_Platinum.sav";

// Runs the tool with its output thrown away; false when it could not start or did not exit with 0.
bool run_cli(std::vector<std::string> words) {
  words.insert(words.begin(), TANAGER_CLI);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, TANAGER_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void run_process(benchmark::State& state, const std::vector<std::string>& words) {
  for (auto _ : state) {
    if (!run_cli(words)) {
      state.SkipWithError("tanager-cli failed");
      return;
    }
  }
}

void BM_cli_help_startup(benchmark::State& state) { run_process(state, {"--help"}); }
BENCHMARK(BM_cli_help_startup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_cli_info_startup(benchmark::State& state) { run_process(state, {"info", "--json", PLATINUM}); }
BENCHMARK(BM_cli_info_startup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tanager
