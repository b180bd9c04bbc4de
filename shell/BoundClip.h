// The clip a game class is bound to. Every game class key names a clip in our own art, so a
// key made as anything else is a bug there, caught here with the message given.
#pragma once

#include "stage/Assert.h"
#include "stage/Clip.h"

namespace poppet {

inline stage::Clip& boundClip(stage::Node& node, const char* mustBeAClip)
{
    auto* clip = dynamic_cast<stage::Clip*>(&node);
    STAGE_ASSERT(clip != nullptr, mustBeAClip);
    return *clip;
}

}  // namespace poppet
