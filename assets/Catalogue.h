// The art contract as a table: every class key, layer name, child count and frame count that
// the logic relies on. The contract test (tests/assets/) makes each class from the library and
// walks these rows; a gap is a bug in our own art. Each family keeps its rows in its own file
// under assets/catalogue/, next to the constants in its header under assets/.
#pragma once

#include <string_view>
#include <vector>

namespace assets {

enum class Kind { Any, Shape, Bitmap, Text, Container, Clip };

struct ArtRequirement {
    std::string_view classKey;  // the class made from the library ("xgirl", "mainScene")
    std::string_view path;      // dotted child names from that node, "#N" = child index N;
                                // "" = the node itself
    Kind kind = Kind::Any;
    int minChildren = -1;       // -1 = not checked
    int exactChildren = -1;
    int minFrames = -1;         // totalFrames of a clip
    int exactFrames = -1;
};

// One list per family, each defined in its own file under assets/catalogue/.
extern const std::vector<ArtRequirement> kShellArt;      // mainScene, backdrops, splash, title, buttons
extern const std::vector<ArtRequirement> kCharacterArt;  // xgirl, the doll's layers, face, hair
extern const std::vector<ArtRequirement> kMenuArt;       // menuPanel, panels, arrows, tabs, tool buttons
extern const std::vector<ArtRequirement> kFacePanelArt;  // panel 1's controls
extern const std::vector<ArtRequirement> kHairPanelArt;  // panel 2's controls
extern const std::vector<ArtRequirement> kDraggiePanelsArt;    // panels 3, 15, 16 and the draggies
extern const std::vector<ArtRequirement> kGarmentPanelsArt;    // panels 4 to 10, patterns, pattern palette
extern const std::vector<ArtRequirement> kShoesPanelArt;       // panel 11
extern const std::vector<ArtRequirement> kAccessoryPanelsArt;  // panels 12 to 14
extern const std::vector<ArtRequirement> kMarksArt;            // the selection mark, the pressed look

// Every row of every family.
std::vector<ArtRequirement> catalogue();

}  // namespace assets
