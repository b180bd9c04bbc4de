/*
 * Casts a node to the clip a class binding needs, putting the class key in the assertion message.
 */
#include "core/ClassBinding.h"

#include "stage/Assert.h"

namespace poppet {

stage::Clip& boundClip(stage::Node& node, std::string_view key)
{
    auto* clip = dynamic_cast<stage::Clip*>(&node);
    STAGE_ASSERT(clip != nullptr, (std::string(key) + " must be a clip").c_str());
    return *clip;
}

}  // namespace poppet
