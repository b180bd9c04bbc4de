// The page's viewport as the game sees it: its size in CSS pixels is the display's logical size
// (so a phone's portrait viewport gives a tall or standard layout, a tablet's a tablet one), and
// the device pixel ratio is its density. `?size=WxH` in the page's address asks for another
// logical size (shown fitted into the viewport), `?seed=N` for a fixed random sequence. The game
// lays itself out once, at start-up, so the display keeps the size the page started with: a
// resized or turned viewport shows it fitted, letterboxed (Canvas.h).
//
// Density is read here; the page hands it to the stage's display, so the frame has logical size x
// density pixels and stays sharp on a phone's screen. The canvas follows the frame's pixel size
// (WebHost sizes it from the frame) and pointer positions are mapped to logical points whatever
// the density.
#pragma once

#include <cstdint>
#include <optional>

namespace host::web {

struct Viewport {
    int width = 375;   // logical points (CSS pixels)
    int height = 812;
    double density = 1;  // device pixels per CSS pixel
    std::optional<uint64_t> seed;
};

// Reads the viewport, the device pixel ratio and the address's options.
Viewport measureViewport();

}  // namespace host::web
