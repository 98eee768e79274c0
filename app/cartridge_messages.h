// What the cartridge commands tell the person, in the error box's GBK: the adapter missing, a setting
// not understood, a firmware file that cannot be used, and how a transfer failed and what it left on
// the cartridge and on show.
#pragma once

#include <string>

#include "app/progress_dialog.h"
#include "link/cartridge_link.h"
#include "link/firmware_file.h"

namespace tanager {

std::string adapter_absent_text();
std::string link_setting_text(const CartridgeLink& link);
std::string firmware_problem_text(const Firmware& firmware);
// Follows the firmware problem when it stopped a transfer.
std::string nothing_sent_text();
std::string transfer_failure_text(const TransferOutcome& outcome);

}  // namespace tanager
