// The item-clip classes: small clips from the art that set up their own pieces or previews when
// they are made. One routine serves them all, driven by a table whose rows carry the class keys:
// the frame the set-up runs on (the second frame stops the clip there) and the rule it applies.
// Peers: character/CharacterClasses.cpp (binds them), character/Girl.h.
#pragma once

#include <string_view>
#include <vector>

namespace stage { class AssetLibrary; class Clip; }

namespace poppet {

enum class ItemRule {
    EveryChildByIndex,   // child i: lines, shapes, shapes2, shapes3 to frame i + 1
    AllButLastByIndex,   // the same, the last child (not a piece) left alone
    PantsByName,         // pants1 .. pants8: the four sub-layers of pantsN to frame N
    CacheGoldAndMask,    // gold and shapes3 cached as bitmaps: the masked foil follows the mask's alpha
    CacheSelf,           // the clip cached as a bitmap
    NoPointer,           // the clip and its descendants take no pointer input
};

struct ItemClipClass {
    std::string_view key;
    int frame;  // 1: when made; 2: on the second frame, stopping there
    ItemRule rule;
};

const std::vector<ItemClipClass>& itemClipClasses();

// Applies one rule to a clip (the routine the frame scripts run).
void applyItemRule(stage::Clip& clip, ItemRule rule);

// Binds every class of the table.
void bindItemClipClasses(stage::AssetLibrary& library);

}  // namespace poppet
