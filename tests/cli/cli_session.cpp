/*
 * Runs the tool through the shell and hands back its exit status and output, and moves whole files
 * in and out of memory as raw bytes. A run's streams go to files, which are read once the process
 * has ended. Paths inside the arguments must already be quoted for the shell.
 */
#include "tests/cli/cli_session.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tanager::testkit {

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bytes_of(const std::filesystem::path& file) {
  const std::string text = slurp(file);
  return {text.begin(), text.end()};
}

void write_bytes(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

CliRun CliTest::cli(const std::string& arguments, const std::filesystem::path& device) {
  const auto out = device.empty() ? dir / "stdout" : device, err = dir / "stderr";
  const std::string command = std::string("'") + TANAGER_CLI + "' " + arguments + " >'" + out.string() + "' 2>'" +
                              err.string() + "'";
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, which has to be decoded; a shell that did not exit normally
  // gives -1.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, device.empty() ? slurp(out) : "", slurp(err)};
}

std::vector<uint8_t> editor_save(const std::filesystem::path& source, const std::filesystem::path& target,
                                 int (*convert)(SaveImage&)) {
  SaveImage image;
  image_load(image, source.string());
  if (convert) convert(image);
  image_write(image, target.string());
  return bytes_of(target);
}

}  // namespace tanager::testkit
