// The request layer on a recording device: descriptor texts believed only as far as the bytes go, bulk
// transfers split into requests the driver takes, and the firmware download as writes into the
// controller's memory between hold and run.
#include <gtest/gtest.h>

#include <numeric>

#include "link/usb_requests.h"
#include "tests/link/recording_device.h"

namespace tanager {
namespace {

using testkit::RecordedRequest;
using testkit::RecordingDevice;
using testkit::RecordingScript;

// Builds a descriptor whose length byte may disagree with its real size: length_byte is stored as
// given, while total sets how many bytes exist. After the two header bytes the text follows as
// two-byte units, low byte first, starting over after its last letter. The loop adds whole units
// and can pass an odd total by one byte, which the resize cuts off.
std::vector<uint8_t> descriptor(uint8_t length_byte, std::size_t total, const std::string& text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ") {
  std::vector<uint8_t> bytes{length_byte, 3};
  for (std::size_t i = 0; bytes.size() < total; ++i) bytes.insert(bytes.end(), {static_cast<uint8_t>(text[i % text.size()]), 0});
  bytes.resize(total);
  return bytes;
}

TEST(StringDescriptor, TheLengthByteIsBelievedOnlyAsFarAsTheBytesAndTheBufferGo) {
  // The text covers the smaller of the length byte and the size received, less the two header
  // bytes, halved and rounded down. descriptor(11, 12) leaves 9 bytes and so four letters,
  // descriptor(40, 8) leaves 6 and so three, and 255 in 130 bytes leaves 128 and so 64 letters, 26
  // + 26 + 12.
  const struct {
    const char* what;
    std::vector<uint8_t> received;
    std::string text;
  } cases[] = {
      {"length byte 10: four code units", descriptor(10, 10), "ABCD"},
      {"odd length drops its last byte", descriptor(11, 12), "ABCD"},
      {"length beyond the bytes received", descriptor(40, 8), "ABC"},
      {"length 255 in a 130-byte buffer", descriptor(255, 130), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") +
                                                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + "ABCDEFGHIJKL"},
      {"length 2: no text", descriptor(2, 10), ""},
      {"length 1", descriptor(1, 10), ""},
      {"nothing received", {}, ""},
      {"a zero code unit ends the text", {12, 3, 'R', 0, 'G', 0, 0, 0, 'I', 0, 'O', 0}, "RG"},
      {"only the low byte of a code unit", {6, 3, 'V', 0x30, '1', 0}, "V1"},
  };
  for (const auto& c : cases) EXPECT_EQ(string_descriptor_text(c.received), c.text) << c.what;
}

TEST(StringDescriptor, AskedWithLanguage27IntoA130ByteBufferAndARefusalIsNoText) {
  auto script = std::make_shared<RecordingScript>();
  script->descriptors[1] = testkit::string_descriptor_of("RGIO");
  RecordingDevice device(script);
  // Index 1 has a scripted descriptor and index 2 has none. The missing one must come back as an
  // empty string, not as std::nullopt, which stands for a request that failed.
  EXPECT_EQ(usb_get_string(device, 1), "RGIO");
  EXPECT_EQ(usb_get_string(device, 2), "");  // a controller without its firmware has no strings
  ASSERT_EQ(script->requests.size(), 2u);
  EXPECT_EQ(script->requests[0].kind, RecordedRequest::descriptor);
  EXPECT_EQ(script->requests[0].value, 27);
  EXPECT_EQ(script->requests[0].bytes.size(), 130u);
}

TEST(StringDescriptor, AFailedRequestIsNoAnswerAtAll) {
  class Failing : public RecordingDevice {
   public:
    Failing() : RecordingDevice(std::make_shared<RecordingScript>()) {}
    // Overrides the device's answer for whatever index and language are asked, so the timeout is
    // the sole input to the result.
    UsbResult string_descriptor(uint8_t, uint16_t, std::span<uint8_t>) override { return {UsbStatus::timed_out, 0}; }
  } device;
  EXPECT_EQ(usb_get_string(device, 1), std::nullopt);
}

std::vector<std::size_t> bulk_lengths(const RecordingScript& script) {
  std::vector<std::size_t> lengths;
  for (const RecordedRequest& request : script.requests) lengths.push_back(request.bytes.size());
  return lengths;
}

TEST(BulkTransfer, FortyThousandBytesGoAs32768And7232InOrder) {
  auto script = std::make_shared<RecordingScript>();
  RecordingDevice device(script);
  std::vector<uint8_t> bytes(40000);
  std::iota(bytes.begin(), bytes.end(), uint8_t{0});
  const UsbResult written = usb_bulk_write(device, 0, bytes);
  EXPECT_TRUE(written.ok());
  EXPECT_EQ(written.bytes, 40000u);
  // The second length is the remainder, 40000 - 32768.
  EXPECT_EQ(bulk_lengths(*script), (std::vector<std::size_t>{32768, 7232}));
  std::vector<uint8_t> sent = script->requests[0].bytes;
  sent.insert(sent.end(), script->requests[1].bytes.begin(), script->requests[1].bytes.end());
  EXPECT_EQ(sent, bytes);
  EXPECT_EQ(script->requests[1].number, 0);

  // Cleared so that indexes 0 and 1 below mean the read's requests and not the write's.
  script->requests.clear();
  std::vector<uint8_t> buffer(40000);
  script->fill = 0x5A;
  const UsbResult read = usb_bulk_read(device, 7, buffer);
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.bytes, 40000u);
  EXPECT_EQ(bulk_lengths(*script), (std::vector<std::size_t>{32768, 7232}));
  EXPECT_EQ(script->requests[0].number, 7);
  // The buffer started as zeros, so 40000 fill bytes show that the second part landed behind the
  // first and not over it.
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0x5A), 40000);
}

TEST(BulkTransfer, StopsAtTheFirstRequestThatFailsOrFallsShortAndCountsWhatMoved) {
  // A short count ends the transfer even with status ok, so a caller has to compare the bytes
  // moved with the size it asked for: 32000 of 32768 stops after one request. A full first request
  // lets the second go, and 32768 + 7232 gives 40000. Bytes moved before a timeout still count.
  const struct {
    UsbResult first;
    UsbStatus status;
    std::size_t moved, requests;
  } cases[] = {
      {{UsbStatus::failed, 0}, UsbStatus::failed, 0, 1},
      {{UsbStatus::timed_out, 100}, UsbStatus::timed_out, 100, 1},
      {{UsbStatus::ok, 32000}, UsbStatus::ok, 32000, 1},
      {{UsbStatus::ok, 32768}, UsbStatus::ok, 40000, 2},
  };
  for (const auto& c : cases) {
    auto script = std::make_shared<RecordingScript>();
    script->bulk_answers = {c.first};
    RecordingDevice device(script);
    const UsbResult written = usb_bulk_write(device, 0, std::vector<uint8_t>(40000));
    EXPECT_EQ(written.status, c.status);
    EXPECT_EQ(written.bytes, c.moved);
    EXPECT_EQ(script->requests.size(), c.requests);
  }
}

TEST(FirmwareDownload, HoldWritesThe4096BytesIn64BytePiecesFromAddress0ThenRun) {
  auto script = std::make_shared<RecordingScript>();
  RecordingDevice device(script);
  std::vector<uint8_t> firmware(4096);
  // The values wrap after 256, so neighbouring 64-byte pieces start differently: 7, 71, 135, 199,
  // then 7 again.
  std::iota(firmware.begin(), firmware.end(), uint8_t{7});
  ASSERT_TRUE(usb_hold_8051(device));
  ASSERT_TRUE(usb_anchor_download(device, firmware));
  ASSERT_TRUE(usb_run_8051(device));

  const auto& requests = script->requests;
  // 64 memory writes plus the hold and the run make 66. It is an ASSERT because front(), back()
  // and the indexes below rely on the count.
  ASSERT_EQ(requests.size(), 2u + 4096 / 64);
  for (const RecordedRequest& request : requests) {
    EXPECT_EQ(request.kind, RecordedRequest::vendor);
    EXPECT_EQ(request.number, 0xA0);
  }
  EXPECT_EQ(requests.front().value, 0x7F92);
  EXPECT_EQ(requests.front().bytes, std::vector<uint8_t>{1});
  EXPECT_EQ(requests.back().value, 0x7F92);
  EXPECT_EQ(requests.back().bytes, std::vector<uint8_t>{0});
  std::vector<uint8_t> loaded;
  // Leaves out the hold at index 0 and the run at index 65. Request 3, for example, must carry
  // address 128.
  for (std::size_t i = 1; i + 1 < requests.size(); ++i) {
    EXPECT_EQ(requests[i].value, (i - 1) * 64);
    loaded.insert(loaded.end(), requests[i].bytes.begin(), requests[i].bytes.end());
  }
  EXPECT_EQ(loaded, firmware);
}

}  // namespace
}  // namespace tanager
