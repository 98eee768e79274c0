#include "codes/par_codes.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "base/le.h"

namespace tanager {

namespace {

constexpr const char* LINE_END = "\r\n";
constexpr const char* HEADER_KEYS = "94000130 FCFF0000";  // while L and R are held
constexpr const char* HEADER_BASE = "B2101140 00000000";  // load the base pointer
constexpr const char* FOOTER = "D2000000 00000000";
constexpr int32_t CODE_ADDRESS_OFFSET = 20;  // from a table offset to the address behind the base pointer
constexpr int32_t COPY_THRESHOLD = 8;        // regions this long or longer go as whole words first

// Code types by the width they write.
constexpr char WRITE_32 = '0';
constexpr char WRITE_16 = '1';
constexpr char WRITE_8 = '2';
constexpr char COPY = 'E';

void line(std::string& out, const char* text) {
  out += text;
  out += LINE_END;
}

void code(std::string& out, char type, uint32_t address, uint32_t value) {
  char text[20];
  std::snprintf(text, sizeof text, "%c%07X %08X", type, address & 0x0FFFFFFF, value);
  line(out, text);
}

std::string word(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// The bytes of a region in its block. A region that would leave its block (a box beyond the last) reads
// nothing; the box number is clamped before it gets here, so this only guards the table.
std::span<const uint8_t> region_bytes(const ParRegion& region, int32_t selection, const SaveImage& image) {
  const bool in_storage = region.table_offset >= PAR_STORAGE_BASE;
  const std::span<const uint8_t> block = in_storage ? image.storage() : image.general();
  const int64_t start = int64_t{region.table_offset} - (in_storage ? PAR_STORAGE_BASE : 0) + selection;
  if (start < 0 || region.length < 0 || start + region.length > static_cast<int64_t>(block.size())) return {};
  return block.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(region.length));
}

}  // namespace

void write_region_codes(const ParRegion& region, int32_t selection, std::string& out, const SaveImage& image,
                        ParStyle style) {
  std::span<const uint8_t> bytes = region_bytes(region, selection, image);
  auto address = static_cast<uint32_t>(region.table_offset + CODE_ADDRESS_OFFSET + region.shift + selection);
  const auto advance = [&](std::size_t by) {
    bytes = bytes.subspan(by);
    address += static_cast<uint32_t>(by);
  };
  if (bytes.size() >= COPY_THRESHOLD) {
    const std::size_t words = bytes.size() / 4;
    if (style == ParStyle::block) {
      code(out, COPY, address, static_cast<uint32_t>(4 * words));
      for (std::size_t k = 0; k < words; ++k) {
        out += word(read_u32(bytes, 4 * k));
        out += k % 2 == 0 ? " " : LINE_END;
      }
      // The copy's data comes in pairs of words; an odd count fills the last line.
      if (words % 2 == 1) (out += word(0)) += LINE_END;
      advance(4 * words);
    } else {
      for (std::size_t k = 0; k < words; ++k) {
        code(out, WRITE_32, address, read_u32(bytes, 0));
        advance(4);
      }
    }
  }
  if (bytes.size() >= 4) {
    code(out, WRITE_32, address, read_u32(bytes, 0));
    advance(4);
  }
  if (bytes.size() >= 2) {
    code(out, WRITE_16, address, read_u16(bytes, 0));
    advance(2);
  }
  if (!bytes.empty()) code(out, WRITE_8, address, bytes[0]);
}

std::string par_codes(const SaveImage& image, const ParChoice& choice, ParStyle style) {
  const uint32_t box = std::clamp(choice.box_number, PAR_FIRST_BOX, PAR_LAST_BOX);
  const std::vector<ParExportRow>& rows = par_export_rows();
  std::string out;
  bool header_written = false;
  for (std::size_t r = 0; r < rows.size() && r < choice.ticked.size(); ++r) {
    if (!choice.ticked[r]) continue;
    const ParExportRow& row = rows[r];
    const int32_t selection =
        row.selector ? row.selector->multiplier * static_cast<int32_t>(box) + row.selector->addend : 0;
    for (const ParRegion& region : row.regions) {
      if (!header_written) {
        line(out, HEADER_KEYS);
        line(out, HEADER_BASE);
        header_written = true;
      }
      write_region_codes(region, selection, out, image, style);
    }
  }
  if (header_written) line(out, FOOTER);
  return out;
}

std::string par_xml(const SaveImage& image, const ParChoice& choice) {
  std::string out;
  const auto tagged = [&out](int tabs, const char* text) {
    out.append(static_cast<std::size_t>(tabs), '\t');
    line(out, text);
  };
  tagged(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  tagged(0, "<codelist>");
  tagged(1, "<name>TANAGER</name>");
  tagged(1, "<game>");
  tagged(2, "<name>PocketMonster Platinum</name>");
  tagged(2, "<gameid>CPUJ bc3ea632</gameid>");
  tagged(2, "<cheat>");
  tagged(3, "<name>TANAGER generated</name>");
  tagged(3, "<codes>");
  out += par_codes(image, choice, ParStyle::block);
  tagged(3, "</codes>");
  tagged(2, "</cheat>");
  tagged(1, "</game>");
  tagged(0, "</codelist>");
  return out;
}

}  // namespace tanager
