/*
 * Keeps a choice layer from standing bare by showing its first child when all are hidden.
 */
#include "menu/MenuServices.h"

namespace poppet {

void checkVisibility(stage::Container& layer)
{
    for (const auto& child : layer.children())
        if (child->visible()) return;
    if (stage::Node* first = layer.childAt(0)) first->setVisible(true);
}

}  // namespace poppet
