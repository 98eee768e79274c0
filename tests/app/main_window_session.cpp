#include "tests/app/main_window_session.h"

#include "app/main_window_ids.h"
#include "app/unsaved_changes.h"
#include "base/file_io.h"
#include "codes/par_export_dialog.h"
#include "save/save_image.h"

namespace tanager::testkit {

MainWindowSession::MainWindowSession() { crc16_init(); }

int MainWindowSession::run(const std::function<void(ui::Dialog&)>& script, const std::filesystem::path& start_file) {
  shell.queue(main_ids::TEMPLATE, [this, &script](ui::Dialog& window) {
    script(window);
    if (window.ended()) return;
    // What the script left unsaved is dropped before the window closes, so the closing asks nothing the
    // test did not ask for: the image counts as stored and the form shows it again.
    if (has_unsaved_changes(app.image())) {
      image_mark_stored(app.image());
      app.image().hooks->show_main_form(app.image());
    }
    window.user_close();
  });
  const int result = app.run(start_file);
  shell.expect_no_pending();
  return result;
}

std::filesystem::path MainWindowSession::write_file(const std::string& name, const ImageBuilder& image) const {
  image.write_to(dir / name);
  return path_of(name);
}

std::filesystem::path MainWindowSession::path_of(const std::string& name) const { return dir / name; }

std::vector<uint8_t> MainWindowSession::read_file(const std::string& name) const {
  return read_whole_file(path_of(name)).bytes;
}

void MainWindowSession::close_par_export_when_opened() {
  shell.queue(PAR_EXPORT_TEMPLATE, [](ui::Dialog& dialog) { dialog.user_close(); });
}

void type(ui::Dialog& window, int id, const std::string& text) {
  EXPECT_TRUE(window.user_type(id, text)) << "control " << id << " took no typing";
}

void click(ui::Dialog& window, int id) { EXPECT_TRUE(window.user_click(id)) << "control " << id << " took no click"; }

}  // namespace tanager::testkit
