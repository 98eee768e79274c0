#include "app/cartridge_commands.h"

#include <new>
#include <optional>
#include <vector>

#include "app/cartridge_messages.h"
#include "app/game_copy.h"
#include "app/progress_dialog.h"
#include "app/unsaved_changes.h"
#include "base/gbk.h"
#include "link/adapter_connect.h"
#include "save/image_events.h"
#include "save/image_messages.h"

namespace tanager {
namespace {

// The firmware when the adapter is there and the firmware file can be used; otherwise nothing, after
// the message. Nothing has been sent to the adapter either way.
std::optional<Firmware> adapter_ready(Application& app) {
  const CartridgeLink& link = app.link();
  if (link.problem != LinkSettingProblem::none) {
    app.show_error(link_setting_text(link));
    return std::nullopt;
  }
  if (!link.transport || !adapter_present(*link.transport)) {
    app.show_error(adapter_absent_text());
    return std::nullopt;
  }
  Firmware firmware = load_firmware(firmware_path(link.firmware));
  if (firmware.problem != FirmwareProblem::none) {
    app.show_error(firmware_problem_text(firmware) + "\n" + nothing_sent_text());
    return std::nullopt;
  }
  return firmware;
}

// Runs the progress dialog; false after the message when the transfer failed.
bool transfer(Application& app, ui::Dialog& window, const Firmware& firmware, const TransferContext& context) {
  const AdapterAccess access{*app.link().transport, *app.link().clock, firmware.bytes};
  const TransferOutcome outcome = run_progress_dialog(app.shell(), &window, access, context);
  if (outcome.result.ok()) return true;
  app.show_error(transfer_failure_text(outcome));
  return false;
}

}  // namespace

void read_cartridge(Application& app, ui::Dialog& window) {
  const std::optional<Firmware> firmware = adapter_ready(app);
  if (!firmware) return;
  // Asked before the transfer, so a 保存 goes to the file on show and the read then replaces the image.
  if (!settle_unsaved_changes(app.shell(), &window, app.image())) return;
  std::vector<uint8_t> bytes;
  try {
    bytes.assign(IMAGE_LENGTH_512K, 0);
  } catch (const std::bad_alloc&) {
    app.show_error(gbk(MESSAGE_NO_MEMORY));
    return;
  }
  if (!transfer(app, window, *firmware, {bytes, IMAGE_LENGTH_512K, DIRECTION_READ})) return;
  if (image_load_bytes(app.image(), std::move(bytes), {})) tell_game_copy(app.shell(), &window, app.image());
}

void write_cartridge(Application& app, ui::Dialog& window) {
  SaveImage& image = app.image();
  if (!image.present || !confirm_copy_the_game_skips(app.shell(), &window, image)) return;
  image_prepare_write(image);
  show_form(image);
  const std::optional<Firmware> firmware = adapter_ready(app);
  if (!firmware) return;
  // The cartridge now holds the image: nothing on show is lost when it is thrown away.
  if (transfer(app, window, *firmware, {image.data, image.size, DIRECTION_WRITE})) image_mark_stored(image);
}

void choose_adapter_firmware(Application& app, ui::Dialog& window) {
  ui::FileDialogOptions options;
  options.title = gbk("DRAVO-IF 固件文件");
  options.filters = {{gbk("DRAVO-IF 固件  (*.bin)"), "*.bin"}, {gbk("所有文件      (*.*)"), "*.*"}};
  options.must_exist = true;
  const auto chosen = app.shell().open_files(&window, options);
  if (!chosen || chosen->empty() || chosen->front().empty()) return;
  const Firmware firmware = load_firmware(chosen->front());
  if (firmware.problem != FirmwareProblem::none) {
    app.show_error(firmware_problem_text(firmware));
    return;
  }
  app.link().firmware.chosen = chosen->front();
}

}  // namespace tanager
