// The code lines of the code export, made from the save image: a header that waits for L + R and loads
// the base pointer, the lines of every chosen region, a footer. Lines are PAR codes of eight hexadecimal
// digits, a blank and eight more, each ended by CR LF. The image is only read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codes/par_export_table.h"
#include "save/save_image.h"

namespace tanager {

// `block` writes a region of eight bytes or more as one copy code with its data words (plain PAR text and
// the XML list); `words` writes one 32-bit write code per word (TeKaRin text).
enum class ParStyle { block, words };

// What the person chose: a tick per row of par_export_rows() (missing ticks count as not ticked) and the
// box the box rows read (1-18, clamped).
struct ParChoice {
  std::vector<bool> ticked;
  uint32_t box_number = PAR_FIRST_BOX;
};

// Appends the lines of one region at its save position plus `selection`.
void write_region_codes(const ParRegion& region, int32_t selection, std::string& out, const SaveImage& image,
                        ParStyle style);

// Every ticked row in table order between one header and one footer; nothing at all when no row with
// regions is ticked.
std::string par_codes(const SaveImage& image, const ParChoice& choice, ParStyle style);

// The XML code list around the codes in block style; the frame is written even with no codes.
std::string par_xml(const SaveImage& image, const ParChoice& choice);

}  // namespace tanager
