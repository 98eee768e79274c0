// What fix does to a save before it writes it, apart from the write itself.
#pragma once

#include <string>
#include <vector>

#include "save/save_image.h"

namespace tanager::cli {

// Makes every block's checksum the one its data gives and chooses the blocks again, as a load of the
// mended file will; the save that follows links the storage block to that choice. Returns one line
// "half H general|storage block checksum 0xOLD -> 0xNEW" for each checksum it changed.
std::vector<std::string> fix_checksums(SaveImage& image);

}  // namespace tanager::cli
