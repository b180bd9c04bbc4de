// Writing bytes to files with the system's own reason for a failure ("No space left on
// device", "No such file or directory"), for the headless player's shots and photos and for the
// desktop photo library.
#pragma once

#include <string>

#include "host/common/PngBytes.h"

namespace host {

// Writes every byte to the open file descriptor; false with the reason on failure.
bool writeAll(int fd, const Bytes& bytes, std::string* error);
// Creates or replaces the file at `path` with the bytes; false with the reason on failure.
bool writeFile(const std::string& path, const Bytes& bytes, std::string* error);
// The surface as a PNG file at `path` (writeFile of encodePng).
bool writePngFile(const std::string& path, const stage::Surface& surface, std::string* error);

}  // namespace host
