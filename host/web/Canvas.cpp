/*
 * Connects the page's canvas element to the host: pointer events come in as display points, and
 * frame pixels go out through putImageData. setUpCanvas comes first, since it stores the handler
 * and installs the mapping functions that the listeners use. One pointer id is active from press
 * to release, and other pointers are ignored meanwhile. Events travel from the listeners through
 * the exported poppet_pointer to the stored handler. The canvas's CSS size follows the viewport,
 * while its pixel size follows the frame.
 */
#include "host/web/Canvas.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace host::web {

namespace {

PointerHandler g_handler = nullptr;

// The page side. Module.poppetDisplay holds the logical size; Module.poppetToDisplay and
// Module.poppetToClient map between client (CSS viewport) and display points, the second for tests
// that click at a display point.
EM_JS(void, setUpCanvasJs, (int width, int height), {
    var canvas = document.getElementById('poppet');
    Module.poppetDisplay = {width: width, height: height};
    // The content box on screen: the border box less borders and padding, scaled as drawn.
    function contentBox() {
        // getBoundingClientRect includes CSS transforms but offsetWidth does not, so their ratio
        // is the drawn scale. With offsetWidth 400, borders of 10 and a drawn width of 200, sx is
        // 0.5 and the content is 190 wide, starting 5 from the left edge.
        var r = canvas.getBoundingClientRect(), s = getComputedStyle(canvas);
        var px = function(v) { return parseFloat(v) || 0; };
        var left = px(s.borderLeftWidth) + px(s.paddingLeft), right = px(s.borderRightWidth) + px(s.paddingRight);
        var top = px(s.borderTopWidth) + px(s.paddingTop), bottom = px(s.borderBottomWidth) + px(s.paddingBottom);
        var sx = canvas.offsetWidth ? r.width / canvas.offsetWidth : 1;
        var sy = canvas.offsetHeight ? r.height / canvas.offsetHeight : 1;
        return {x: r.left + left * sx, y: r.top + top * sy,
                width: (canvas.offsetWidth - left - right) * sx, height: (canvas.offsetHeight - top - bottom) * sy};
    }
    Module.poppetToDisplay = function(clientX, clientY) {
        var b = contentBox();
        return [(clientX - b.x) * width / b.width, (clientY - b.y) * height / b.height];
    };
    Module.poppetToClient = function(x, y) {
        var b = contentBox();
        return [b.x + x * b.width / width, b.y + y * b.height / height];
    };
    function fit() {
        var vw = document.documentElement.clientWidth || window.innerWidth;
        var vh = document.documentElement.clientHeight || window.innerHeight;
        // The smaller ratio keeps the whole display visible: 375 x 812 in a 750 x 812 viewport
        // gives min(2, 1) = 1.
        var scale = Math.min(vw / width, vh / height);
        canvas.style.width = (width * scale) + 'px';
        canvas.style.height = (height * scale) + 'px';
    }
    fit();
    window.addEventListener('resize', fit);

    var send = function(kind, p) { Module['_poppet_pointer'](kind, p[0], p[1]); };
    var active = null;
    canvas.addEventListener('pointerdown', function(e) {
        e.preventDefault();
        if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
        active = e.pointerId;
        // Capture keeps moves and the release coming when the pointer leaves the canvas; if it is
        // refused, the press still counts.
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        var p = Module.poppetToDisplay(e.clientX, e.clientY);
        // The move goes first so that the handler has the position before the press; a finger's
        // earlier moves are not sent.
        send(1, p);
        send(0, p);
    });
    canvas.addEventListener('pointermove', function(e) {
        // A mouse moves the pointer with no button down too (roll-outs follow it); a finger only
        // while it is the pointer.
        if (active === null ? e.pointerType !== 'mouse' : e.pointerId !== active) return;
        send(1, Module.poppetToDisplay(e.clientX, e.clientY));
    });
    var end = function(e) {
        if (e.pointerId !== active) return;
        // Cleared before sending, so the lostpointercapture that follows a pointerup no longer
        // matches and sends no second release.
        active = null;
        if (e.type === 'pointerup') send(2, Module.poppetToDisplay(e.clientX, e.clientY));
        else send(2, [-1e6, -1e6]);
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('lostpointercapture', function(e) { if (e.pointerId === active) end({type: 'cancel', pointerId: e.pointerId}); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
});

// Assigning a canvas dimension clears the canvas, so it is done on a change alone. The heap view
// is made anew on each call because memory growth replaces the buffer.
EM_JS(void, showFrameJs, (const uint8_t* pixels, int width, int height, int top, int bottom), {
    var canvas = document.getElementById('poppet');
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    var context = Module.poppetContext || (Module.poppetContext = canvas.getContext('2d'));
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    context.putImageData(image, 0, 0, 0, top, width, bottom - top);
});

}  // namespace

void setUpCanvas(int width, int height, PointerHandler handler)
{
    g_handler = handler;
    setUpCanvasJs(width, height);
}

void showFrame(const std::vector<uint8_t>& rgba, int width, int height, int top, int bottom)
{
    // The size check keeps the page from reading past the vector's end, and an empty band draws
    // nothing.
    if (rgba.size() < size_t(width) * height * 4 || top >= bottom) return;
    showFrameJs(rgba.data(), width, height, top, bottom);
}

}  // namespace host::web

extern "C" EMSCRIPTEN_KEEPALIVE void poppet_pointer(int kind, double x, double y)
{
    if (host::web::g_handler) host::web::g_handler(static_cast<host::web::PointerKind>(kind), x, y);
}
