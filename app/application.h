// The application: the one save image, the one random generator, the cartridge link, the backups of this
// run, the shell through which every window is shown, and the main window while it is open. It is the
// error sink of the image, so every failure reaches the user in the error box owned by the main window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "link/cartridge_link.h"
#include "monster/random.h"
#include "save/save_image.h"
#include "ui/shell.h"

namespace tanager {

class Application : public ErrorSink {
 public:
  Application(ui::Shell& shell, uint32_t random_seed);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  ui::Shell& shell() { return shell_; }
  SaveImage& image() { return image_; }
  RandomGenerator& random() { return random_; }
  // The adapter of the cartridge commands; none until the start-up (or a test) sets one up.
  CartridgeLink& link() { return link_; }

  // The main window owns every message box and every dialog opened from it; null while it is not open.
  ui::Dialog* main_window() const { return main_window_; }
  void set_main_window(ui::Dialog* window) { main_window_ = window; }

  // Runs the main window modally with no owner; returns its result when it closes. A start file (the
  // command line's) is opened as soon as the window shows, over its blank image.
  int run(const std::filesystem::path& start_file = {});

  void show_error(const std::string& gbk_text) override;

 private:
  ui::Shell& shell_;
  SaveImage image_;
  RunBackups backups_;
  RandomGenerator random_;
  CartridgeLink link_;
  ui::Dialog* main_window_ = nullptr;
};

}  // namespace tanager
