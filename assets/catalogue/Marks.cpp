// The marks' rows of the art contract: the selection mark with its two looks, each holding the
// ring's four corners, four sides and the badge, and the pressed look with its frames.
#include "assets/Catalogue.h"
#include "assets/MarksContract.h"

namespace assets {

namespace {

using namespace assets::marks;

std::vector<ArtRequirement> markRows()
{
    std::vector<ArtRequirement> rows = {
        {kSelectionMark, "", Kind::Clip, -1, -1, -1, kSelectionMarkFrames},
        {kSelectionMark, kBadge, Kind::Shape},
        {kPressedLook, "", Kind::Clip, -1, -1, -1, kPressedFrames},
    };
    for (std::string_view part : kCorners) rows.push_back({kSelectionMark, part, Kind::Shape});
    for (std::string_view part : kSides) rows.push_back({kSelectionMark, part, Kind::Shape});
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kMarksArt = markRows();

}  // namespace assets
