/*
 * Points the save image at this object for errors and backups, then runs the main window modally
 * on the same shell that shows its failures.
 */
#include "app/application.h"

#include "app/main_window.h"
#include "app/main_window_template.h"

namespace tanager {

Application::Application(ui::Shell& shell, uint32_t random_seed) : shell_(shell), random_(random_seed) {
  // The image holds raw pointers into this object; deleted copying keeps them from ending up in a
  // second one.
  image_.errors = this;
  image_.backups = &backups_;
}

int Application::run(const std::filesystem::path& start_file) {
  MainWindow window(*this, start_file);
  return shell_.run_modal(main_window_template(), nullptr, window);
}

void Application::show_error(const std::string& gbk_text) {
  shell_.message_box(main_window_, gbk_text, "Error", ui::MessageKind::Error);
}

}  // namespace tanager
