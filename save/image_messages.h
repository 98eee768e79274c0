// The texts of the save file model's failures, in UTF-8; gbk() turns them into the error box's text.
#pragma once

#include <string_view>

namespace tanager {

// The file cannot be opened for loading, or created for writing.
inline constexpr std::string_view MESSAGE_CANNOT_OPEN = "文件无法打开                    .";
// A piece of the file did not arrive whole.
inline constexpr std::string_view MESSAGE_CANNOT_READ = "无法读取文件                    .";
// The image could not be written whole.
inline constexpr std::string_view MESSAGE_CANNOT_WRITE = "未能写入文件                    .";
// The copy of the file a write would overwrite could not be made, so nothing was written.
inline constexpr std::string_view MESSAGE_CANNOT_BACK_UP = "未能把原存档备份到备份文件夹，存档没有写入";
// The file is too short or too long to be a save.
inline constexpr std::string_view MESSAGE_UNRECOGNISED = "无法识别的存档。    .";
// No memory for a buffer.
inline constexpr std::string_view MESSAGE_NO_MEMORY = "没有分配内存                  .";

}  // namespace tanager
