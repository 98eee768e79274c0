// The editor's executable: the Qt application, the CJK font and the Chinese texts of Qt's own dialogs,
// the CRC table, the cartridge adapter the environment names, and the main window run modally until
// the person closes it. `tanager FILE` opens FILE as soon as the window shows; Qt takes its own options
// (-platform, -style...) out of the command line first, and the file's name goes to the system as the
// command line gives it.
#include <QApplication>
#include <ctime>
#include <filesystem>

#include "app/application.h"
#include "save/save_image.h"
#include "ui/qt/cjk_font.h"
#include "ui/qt/qt_shell.h"
#include "ui/qt/translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tanager::ui::apply_cjk_font(application);
  tanager::ui::apply_chinese_translations(application);
  tanager::crc16_init();
  const std::filesystem::path start_file = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path();
  tanager::ui::QtShell shell;
  tanager::Application editor(shell, static_cast<uint32_t>(std::time(nullptr)));
  editor.link() = tanager::cartridge_link_from_environment();
  editor.run(start_file);
  return 0;
}
