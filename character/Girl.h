// The doll's pointer rules (class key "girl", on its first frame, once at creation): no layer
// of the doll takes a press except the draggies placed in its draggie containers, so presses on
// skin and clothes fall through to what lies beneath. Peers: character/Xgirl.h.
#pragma once

namespace stage { class Clip; }

namespace poppet {

void applyDollPointerRules(stage::Clip& girl);

}  // namespace poppet
