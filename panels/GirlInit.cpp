// The initial look of a new character: the colours of a coherent look (a skin family and what
// suits it), then brows, one of the first five eye styles, lips and one of the first four
// hairstyles. The visibility of the hair layers, bangs and pull-back, the make-up and the
// freckles and blush stay as the art has them. Peers: panels/LookDeal.h, panels/Redeal.h.
#include "panels/GirlInit.h"

#include "panels/LookDeal.h"
#include "panels/LookTables.h"

namespace poppet {

void girlInit(MenuPanel& menu)
{
    looks::dealMatchingColours(menu);
    looks::dealBrows(menu);
    looks::dealEyes(menu, looks::kInitialEyeStyles);
    looks::dealLips(menu);
    looks::dealHairstyle(menu, looks::kInitialHairstyles);
}

}  // namespace poppet
