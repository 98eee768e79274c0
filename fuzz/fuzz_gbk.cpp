// The GBK codec on any bytes, read as UTF-8 and as GBK: what it gives is well formed, and every text it
// can carry comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/gbk.h"
#include "fuzz/fuzz_checks.h"

using namespace tanager;
using tanager::fuzz::check;
using tanager::fuzz::valid_utf8;

namespace {

const std::string REPLACEMENT = "\xEF\xBF\xBD";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // As UTF-8: the GBK form always reads back as valid UTF-8 without a replacement character (what GBK
  // lacks became '?'), and a text that fits GBK comes back as it was.
  const std::string gbk_form = utf8_to_gbk(text);
  const std::string back = gbk_to_utf8(gbk_form);
  check(valid_utf8(back) && back.find(REPLACEMENT) == std::string::npos);
  if (utf8_fits_gbk(text)) check(back == text);
  if (valid_utf8(text) && text.find(REPLACEMENT) == std::string::npos) check(utf8_fits_gbk(text) == (back == text));

  // As GBK: the UTF-8 form is valid, and where every character was one GBK defines it gives the bytes back.
  const std::string utf8 = gbk_to_utf8(text);
  check(valid_utf8(utf8));
  if (utf8.find(REPLACEMENT) == std::string::npos) check(utf8_to_gbk(utf8) == text);

  // A prefix never ends inside a two-byte character.
  const std::size_t limit = size > 0 ? data[0] : 0;
  const std::size_t prefix = gbk_prefix_length(text, limit);
  check(prefix <= limit && prefix <= size);
  std::size_t at = 0;
  while (at < prefix) at += gbk_is_lead(static_cast<uint8_t>(text[at])) && at + 1 < size ? 2 : 1;
  check(at == prefix);
  return 0;
}
