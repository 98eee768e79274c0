// The editor's executable: the Qt application, the CJK font the windows need, the CRC table, and the
// main window run modally until the person closes it.
#include <QApplication>
#include <ctime>

#include "app/application.h"
#include "save/save_image.h"
#include "ui/qt/cjk_font.h"
#include "ui/qt/qt_shell.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tanager::ui::apply_cjk_font(application);
  tanager::crc16_init();
  tanager::ui::QtShell shell;
  tanager::Application editor(shell, static_cast<uint32_t>(std::time(nullptr)));
  editor.run();
  return 0;
}
