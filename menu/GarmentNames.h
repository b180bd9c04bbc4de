// The names of the garment panels' controls that the garment family, the pattern engine, the
// pattern palette and panels 4 to 10 look up: the garment panels' art contract
// (assets/GarmentPanelsContract.h), with each garment's row and each list of previews by name.
#pragma once

#include "assets/GarmentPanelsContract.h"

namespace poppet::garmentnames {

using namespace assets::garments;

// Each garment's names and each list of previews by name, checked against its row.
inline constexpr const GarmentNames& kTopsControls = kGarments[0];
inline constexpr const GarmentNames& kSleevesControls = kGarments[1];
inline constexpr const GarmentNames& kTightSleevesControls = kGarments[2];
inline constexpr const GarmentNames& kPantsControls = kGarments[3];
inline constexpr const GarmentNames& kSkirtControls = kGarments[4];
inline constexpr const GarmentNames& kJacketControls = kGarments[5];
inline constexpr const GarmentNames& kGlovesControls = kGarments[6];
static_assert(kTopsControls.panel == 4 && kSleevesControls.panel == 5 && kTightSleevesControls.panel == 6 &&
              kPantsControls.panel == 7 && kSkirtControls.panel == 8 && kJacketControls.panel == 9 && kGlovesControls.panel == 10);

inline constexpr const PreviewListNames& kTopsList = kPreviewLists[0];
inline constexpr const PreviewListNames& kTopsBotList = kPreviewLists[1];
inline constexpr const PreviewListNames& kSleevesList = kPreviewLists[2];
inline constexpr const PreviewListNames& kTightSleevesList = kPreviewLists[3];
inline constexpr const PreviewListNames& kPantsList = kPreviewLists[4];
inline constexpr const PreviewListNames& kSkirtList = kPreviewLists[5];
inline constexpr const PreviewListNames& kJacketList = kPreviewLists[6];
inline constexpr const PreviewListNames& kGlovesList = kPreviewLists[7];
static_assert(kTopsList.list == "tops" && kTopsBotList.list == "topsBot" && kSleevesList.list == "sleeves" &&
              kTightSleevesList.list == "tightSleeves" && kPantsList.list == "pants" && kSkirtList.list == "skirt" &&
              kJacketList.list == "jacket" && kGlovesList.list == "gloves");

}  // namespace poppet::garmentnames
