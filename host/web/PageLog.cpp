/*
 * Sends debug lines and frame costs into arrays on the page's Module, each created at first use.
 */
#include "host/web/PageLog.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <string>

namespace host::web {

namespace {

// Trimming drops a block at a time: the 2001st line leaves 1001, so the next 999 pushes move
// nothing.
EM_JS(void, logLine, (const char* line), {
    var text = UTF8ToString(line);
    var lines = Module.poppetLog || (Module.poppetLog = []);
    lines.push(text);
    if (lines.length > 2000) lines.splice(0, 1000);
    console.log('log: ' + text);
});

EM_JS(void, frameLine, (double workMs, int ticks, int shown, double inputMs, double tickMs, double renderMs, double copyMs), {
    var frames = Module.poppetFrames || (Module.poppetFrames = []);
    frames.push([workMs, ticks, shown, inputMs, tickMs, renderMs, copyMs]);
    if (frames.length > 6000) frames.splice(0, 3000);
});

}  // namespace

// The view need not end in a NUL, which UTF8ToString relies on, so a terminated copy is passed.
void PageLog::write(std::string_view line) { logLine(std::string(line).c_str()); }

void recordFrame(const FrameCost& c)
{
    frameLine(c.workMs, c.ticks, c.shown ? 1 : 0, c.inputMs, c.tickMs, c.renderMs, c.copyMs);
}

}  // namespace host::web
