// The main window run in the scripted shell as a person runs it: a script acts in the window, then the
// window is closed. Files for it to open are written into a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "tests/testkit/image_builder.h"
#include "tests/testkit/scripted_shell.h"
#include "tests/testkit/testkit.h"
#include "ui/dialog.h"

namespace tanager::testkit {

class MainWindowSession : public ::testing::Test {
 protected:
  MainWindowSession();

  // Runs the main window, with the start file of the command line if one is given; the script acts in
  // it, and the window is closed afterwards unless the script closed it (dropping what the script left
  // unsaved, so the closing asks nothing). Returns the window's result.
  int run(const std::function<void(ui::Dialog&)>& script, const std::filesystem::path& start_file = {});

  // Writes the builder's bytes to a file of the folder (names in UTF-8); returns its path.
  std::filesystem::path write_file(const std::string& name, const ImageBuilder& image) const;
  std::filesystem::path path_of(const std::string& name) const;
  // The whole content of a file of the folder; empty when it cannot be read.
  std::vector<uint8_t> read_file(const std::string& name) const;
  // The code export opens after its button commits the form; tests that press it only to commit close it.
  void close_par_export_when_opened();

  ScriptedShell shell;
  Application app{shell, 1};
  TempDir dir;
};

// Types a text as the person would and fails the test when the control refuses it.
void type(ui::Dialog& window, int id, const std::string& text);
void click(ui::Dialog& window, int id);

}  // namespace tanager::testkit
