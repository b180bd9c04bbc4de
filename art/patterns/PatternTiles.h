// The pattern tiles, one function per bitmap key of assets/PatternContract.h, each drawing a
// new seamless tile whose alpha carries the motif (a solid tint colours it by its alpha alone)
// in its own default colours. Sizes are in bitmap pixels: a garment shows a pixel as half a
// doll unit. The two layers of one pattern that line up are drawn from one layout in one file.
// PatternArt.cpp registers them under their keys.
#pragma once

#include <memory>

namespace stage { class Surface; }

namespace art::patterns {

using Tile = std::shared_ptr<stage::Surface>;

// Stripes.cpp: stripes, the stripes by garment, chevron, the repeating gradient.
Tile stripes();
Tile pantStripes();
Tile skirtStripes();
Tile topStripes();
Tile strip();
Tile chevron();
Tile catGradient();

// Geometric.cpp: cubes, dots, plaid, geometric lattice.
Tile biggerCube();
Tile dots();
Tile plaid1();
Tile plaid2();
Tile geom();

// Marble.cpp
Tile marble();

// Arrows.cpp
Tile arrows1();
Tile arrows2();

// Sparkles.cpp: the sparkles by garment and the glints over them.
Tile pantsSparkles();
Tile skirtSparkles();
Tile topSparkles();
Tile sparkles();
Tile sparkles2();

// Baroque.cpp: the damask's medallions and its filigree.
Tile baroque1();
Tile baroque2();

// Lace.cpp
Tile lace();

// Nouveau.cpp: whiplash stems and leaves; the lilies.
Tile nouveau1();
Tile nouveau2();

// Florals.cpp: flowers (petals; leaves and centres), sakura (blossoms; centres and twigs).
Tile flowers1();
Tile flowers2();
Tile sakura1();
Tile sakura2();

// Roses.cpp: the blooms; the leaves.
Tile roses1();
Tile roses2();

// Monstera.cpp: the split leaves; the fan palms between them.
Tile monstera1();
Tile monstera2();

}  // namespace art::patterns
