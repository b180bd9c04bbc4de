// The application's icon, drawn from the game's own art at any size: the doll's head and
// shoulders as the art draws her, on a rounded square in the menu's rose. poppet-icon renders it
// into the hicolor sizes at build time; the window shows it as its icon.
#pragma once

#include <memory>
#include <string_view>

namespace stage { class Surface; }

namespace appicon {

// The sizes a desktop uses, in pixels, for the hicolor theme.
inline constexpr int kHicolorSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon as a square of size x size pixels (transparent outside the rounded square); null
// when the art has no doll.
std::shared_ptr<stage::Surface> render(int size);

}  // namespace appicon
