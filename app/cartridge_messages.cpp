/*
 * Builds the error texts of the cartridge commands. The private helpers turn a step, a fault or
 * the cartridge's state into a UTF-8 fragment, and the public functions join the fragments and
 * convert the result with gbk(). A transfer failure reads in a fixed order: what failed and why,
 * how far it got, then what is left on the cartridge or on show.
 */
#include "app/cartridge_messages.h"

#include "base/gbk.h"
#include "link/adapter_connect.h"

namespace tanager {
namespace {

std::string step_text(TransferStep step) {
  switch (step) {
    case TransferStep::connect: return "连接 DRAVO-IF";
    case TransferStep::download: return "下载 DRAVO-IF 固件";
    case TransferStep::erase: return "擦除 flash ROM";
    case TransferStep::read: return "读取 flash ROM";
    case TransferStep::write: return "写入 flash ROM";
  }
  // Reached when the value matches no case; the switch has no default, so compilers that check
  // enum switches can point out an enumerator without a text.
  return {};
}

std::string fault_text(TransferFault fault) {
  switch (fault) {
    case TransferFault::none: return {};
    case TransferFault::cannot_open: return "无法打开设备";
    case TransferFault::descriptors: return "无法读取设备的名称和版本";
    case TransferFault::hold: return "无法让 8051 暂停";
    case TransferFault::download: return "固件没有写入控制器";
    case TransferFault::run: return "无法启动 8051";
    case TransferFault::no_return:
      // The count is divided by 1000 and labelled as seconds, so REOPEN_WAIT has to be counted in
      // milliseconds.
      return "下载固件后设备没有重新出现（已试 " + std::to_string(REOPEN_ATTEMPTS) + " 次，每次间隔 " +
             std::to_string(REOPEN_WAIT.count() / 1000) + " 秒）";
    case TransferFault::request_failed: return "USB 传输失败";
    case TransferFault::timed_out: return "设备没有响应（超时）";
    case TransferFault::short_request: return "USB 传输的数据不完整";
    case TransferFault::no_worker: return "无法启动传输线程";
  }
  return {};
}

std::string cartridge_text(const TransferOutcome& outcome) {
  // Reading does not alter the cartridge, so this phase is answered first, with a sentence about
  // the image on show; the other phases are judged by cartridge_after().
  if (outcome.phase == TransferPhase::read) return "画面上的存档没有改变。";
  switch (cartridge_after(outcome.phase, outcome.result)) {
    case CartridgeState::untouched: return "卡带上的存档没有改变。";
    case CartridgeState::maybe_erased: return "卡带上的存档可能已被擦除；画面上的存档完好，可以再次写入。";
    case CartridgeState::erased_or_partly_written:
      return "卡带上的存档现已被擦除或只写入了一部分；画面上的存档完好，可以再次写入。";
  }
  return {};
}

}  // namespace

std::string adapter_absent_text() { return gbk("DRAVO-IF 未连接到电脑                      ."); }

std::string link_setting_text(const CartridgeLink& link) {
  // A problem that is neither of the two named falls to TANAGER_ADAPTER, even none, so callers
  // check for a problem first, as adapter_ready() does.
  const char* variable = link.problem == LinkSettingProblem::unknown_fault  ? "TANAGER_ADAPTER_FAULT"
                         : link.problem == LinkSettingProblem::unknown_time ? "TANAGER_ADAPTER_TIME"
                                                                            : "TANAGER_ADAPTER";
  return gbk(std::string("环境变量 ") + variable + " 的值“" + link.problem_value + "”无法识别。");
}

std::string firmware_problem_text(const Firmware& firmware) {
  // The file's name is shown as the title shows paths; the rest is the system's own text.
  std::string lead;
  switch (firmware.problem) {
    case FirmwareProblem::none: return {};
    case FirmwareProblem::not_given: lead = "没有指定 DRAVO-IF 固件文件。"; break;
    case FirmwareProblem::missing: lead = "DRAVO-IF 固件文件不存在："; break;
    case FirmwareProblem::unreadable: lead = "无法读取 DRAVO-IF 固件文件："; break;
    case FirmwareProblem::wrong_length:
      lead = "DRAVO-IF 固件文件应为 " + std::to_string(ADAPTER_FIRMWARE_LENGTH) + " 字节，但它有 " +
             std::to_string(firmware.length) + " 字节：";
      break;
  }
  // The path is appended after the lead's conversion, so it does not pass through gbk() here.
  return gbk(lead) + gbk_display_path(firmware.path);
}

std::string nothing_sent_text() { return gbk("没有向 DRAVO-IF 发送任何数据。"); }

std::string transfer_failure_text(const TransferOutcome& outcome) {
  const TransferResult& result = outcome.result;
  // A read that times out after 4096 of 524288 bytes gives "读取 flash ROM失败：设备没有响应（超时）。已读取 4096 /
  // 524288 字节。", then the cartridge line. A result without a fault would leave the reason blank,
  // so this is called for failures.
  std::string text = step_text(result.step) + "失败：" + fault_text(result.fault) + "。";
  if (result.step == TransferStep::read || result.step == TransferStep::write) {
    text += (result.step == TransferStep::read ? "已读取 " : "已写入 ") + std::to_string(result.moved) + " / " +
            std::to_string(result.length) + " 字节。";
  }
  return gbk(text + "\n" + cartridge_text(outcome));
}

}  // namespace tanager
