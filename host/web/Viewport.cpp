#include "host/web/Viewport.h"

#include <charconv>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <string>

#include "host/common/DisplayPresets.h"

namespace host::web {

namespace {

// Copies a string from JavaScript into `buffer`; returns its length (0 when absent).
EM_JS(int, queryParameter, (const char* name, char* buffer, int capacity), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    return stringToUTF8(value, buffer, capacity);
});

EM_JS(int, viewportWidth, (), { return Math.max(1, Math.floor(document.documentElement.clientWidth || window.innerWidth)); });
EM_JS(int, viewportHeight, (), { return Math.max(1, Math.floor(document.documentElement.clientHeight || window.innerHeight)); });
// Not named devicePixelRatio: each of these becomes a global function of the page, and that one
// would hide the window's own property of the name.
EM_JS(double, pagePixelRatio, (), { var r = Number(window.devicePixelRatio); return r > 0 && isFinite(r) ? r : 1; });

std::string parameter(const char* name)
{
    char buffer[64];
    int n = queryParameter(name, buffer, sizeof buffer);
    return std::string(buffer, size_t(n > 0 ? n : 0));
}

}  // namespace

Viewport measureViewport()
{
    Viewport v;
    v.width = viewportWidth();
    v.height = viewportHeight();
    v.density = pagePixelRatio();
    if (auto size = parseSize(parameter("size"))) {
        v.width = size->width;
        v.height = size->height;
    }
    std::string seed = parameter("seed");
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), n);
    if (!seed.empty() && ec == std::errc() && end == seed.data() + seed.size()) v.seed = n;
    return v;
}

}  // namespace host::web
