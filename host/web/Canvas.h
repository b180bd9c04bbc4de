// Canvas: the page's <canvas id="poppet">. It shows the display at its logical size fitted into the
// viewport (the whole viewport when the display is the viewport's size), shows frames, and turns
// the browser's pointer events (mouse, touch and pen alike, the first pointer down being the one
// pointer) into display points for the host. Positions are measured from the canvas's content box,
// so borders, padding and CSS scaling of the canvas do not shift them.
#pragma once

#include <cstdint>
#include <vector>

namespace host::web {

// What the page's pointer listeners call (exported to JavaScript as poppet_pointer).
enum class PointerKind { Press = 0, Move = 1, Release = 2 };
using PointerHandler = void (*)(PointerKind kind, double x, double y);

// Sizes the canvas for a display of width x height logical points, keeps it fitted on resizes,
// and starts the pointer listeners, which call `handler` with display points. A pointer the
// browser cancels (a gesture it takes over) is released off the display, so it ends a drag
// without clicking what lay under it.
void setUpCanvas(int width, int height, PointerHandler handler);

// Shows rows [top, bottom) of straight RGBA pixels of width x height (the frame's pixels; the
// canvas's backing store follows their size, its CSS size stays the logical one).
void showFrame(const std::vector<uint8_t>& rgba, int width, int height, int top, int bottom);

}  // namespace host::web
