// A surface as PNG bytes in memory and back: how the headless photo library keeps saved
// pictures small, and how files get their bytes before a single write that can report the
// system's own reason for a failure (host/common/FileWrite.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stage { class Surface; }

namespace host {

using Bytes = std::vector<unsigned char>;

// The surface as a PNG file's bytes; empty (and a reason) when the drawing library fails.
Bytes encodePng(const stage::Surface& surface, std::string* error = nullptr);
// The image the bytes hold; null (and a reason) for bytes that are not a PNG.
std::shared_ptr<stage::Surface> decodePng(const Bytes& png, std::string* error = nullptr);

}  // namespace host
