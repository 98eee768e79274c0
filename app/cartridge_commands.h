// The cartridge buttons of the main window: read the cartridge's save chip into a new image, erase it
// and write the image on show into it, and choose the adapter's firmware file. A read fills a buffer
// of its own and replaces the image on show only when every byte has arrived; a failed transfer leaves
// the image on show as it was and says what failed.
#pragma once

#include "app/application.h"
#include "ui/dialog.h"

namespace tanager {

void read_cartridge(Application& app, ui::Dialog& window);
void write_cartridge(Application& app, ui::Dialog& window);
// The firmware setting: a file chosen here is used unless TANAGER_ADAPTER_FIRMWARE names one. It lasts
// for this run, as every setting of the editor does.
void choose_adapter_firmware(Application& app, ui::Dialog& window);

}  // namespace tanager
