// The game as the benchmarks make it: a headless host with the art and the game registered, at
// a display's size, whose every tick renders as a window's does.
#pragma once

#include "art/Art.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"

namespace bench {

inline void registerArtAndGame(stage::AssetLibrary& library)
{
    art::registerArt(library);
    poppet::registerGame(library);
}

// A display of width x height points at `density`, each tick rendered, as in a window.
inline host::HeadlessOptions windowLike(int width, int height, double density = 1)
{
    host::HeadlessOptions o;
    o.width = width;
    o.height = height;
    o.density = density;
    o.renderEachTick = true;
    return o;
}

}  // namespace bench
