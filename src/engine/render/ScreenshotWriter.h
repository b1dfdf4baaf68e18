#pragma once
// Saves frames as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Writes `rgba` (width × height pixels, first row at the bottom as GL reads them) to a
/// PNG at `path`, top row first, fully opaque; false when the size is wrong or the file
/// cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
