// Numbers in list-view cells: shown as unsigned decimal text, read back as exactly one unsigned number
// (blanks around it allowed); any other text, or a number beyond 32 bits, counts as 0.
#pragma once

#include <cstdint>
#include <string>

namespace tanager {

uint32_t number_of_cell(const std::string& text);

}  // namespace tanager
