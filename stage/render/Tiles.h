// Tiles: a frame's regions cut into bands and drawn on several threads. Every tile is drawn
// onto its own view of the frame's pixels (a surface over those rows and columns), never
// through a clip, so a tile's pixels are the very pixels the whole frame would have: a tiled
// frame equals the frame drawn whole, and a partial frame the whole one. Only drawing runs on
// the worker threads; everything a frame builds (records, paths, kept group images) is made on
// the render thread first, so the tiles only read the tree. Peers: Renderer.cpp.
#pragma once

#include <functional>
#include <vector>

#include "stage/Geometry.h"

namespace stage::render {

// The threads a stage draws with when it is not told: the machine's cores, up to 8.
int defaultRenderThreads();

// The regions (disjoint, whole pixels) cut into bands of about equal area, enough of them to
// keep `threads` threads busy; small areas stay whole (a thread costs more than it saves).
std::vector<PixelRect> cutIntoTiles(const std::vector<PixelRect>& regions, int threads);

// Runs job(0) .. job(count - 1) on up to `threads` threads, the caller's among them, and
// returns when every job is done. Jobs must not call runTiles.
void runTiles(int count, int threads, const std::function<void(int)>& job);

}  // namespace stage::render
