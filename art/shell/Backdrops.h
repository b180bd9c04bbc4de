// The backdrops: one row per place, in backdrop order (frame N of `backdrop` is row N), with its
// drawing and its lighting, the two filter lists that frame N's `filter1` and `filter2` carry
// (`filter2` lights the doll, `filter1` its lit copy; the first place is unlit daylight).
// makeBackdrop() builds the scene's `backdrop` clip, makeThumbnail() the panel's thumbnails,
// makeBook() the overlay. Peers: BackdropScenes.cpp (the drawings), ShellArt.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Filters.h"
#include "stage/Graphics.h"

namespace art::shell {

struct BackdropRow {
    std::string_view name;     // the drawing's node name on its frame
    std::string_view title;    // what the place is, for people reading the art sheet
    stage::GraphicsData drawing;
    stage::FilterList filter1;  // the lit copy
    stage::FilterList filter2;  // the doll
};

const std::vector<BackdropRow>& backdrops();

// The scene's backdrop: a clip with one frame per place, stopped on frame 1, each frame holding
// the place's drawing (cached as a bitmap) and the hidden `filter1` and `filter2` nodes.
std::unique_ptr<stage::Clip> makeBackdrop();
// Thumbnail `index` (from 0) of the backdrop panel: a clip with one frame per place, frame N a
// small picture of place N (the central 360 x 600, cropped to the thumbnail's frame). The
// panel's start-up sends thumbnail i to frame i + 1.
std::unique_ptr<stage::Clip> makeThumbnail(int index);
inline constexpr double kThumbWidth = 72;
inline constexpr double kThumbHeight = 100;
// The book: a soft vignette at the sides and gold twinkles in the top corners.
std::unique_ptr<stage::Clip> makeBook();

}  // namespace art::shell
