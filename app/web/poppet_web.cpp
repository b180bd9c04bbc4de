// poppet.js / poppet.wasm: the game in a browser page (host/web/index.html). The display is the
// page's viewport in CSS pixels (or ?size=WxH), the random sequence is seeded from the browser's
// crypto source (or ?seed=N), saved scenes are offered as downloads or through the share sheet.
// The runtime stays alive after main returns; the browser's animation frames drive the game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

#include "art/Art.h"
#include "host/common/DisplayPresets.h"
#include "host/web/BrowserPhotoLibrary.h"
#include "host/web/PageLog.h"
#include "host/web/Viewport.h"
#include "host/web/WebHost.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"
#include "stage/Platform.h"
#include "stage/Stage.h"

namespace {

// The page's device pixel ratio, at most 3 (no phone's screen shows more) and within the
// largest frame; below 1 the frame would be blurrier than the page.
double frameDensity(const host::web::Viewport& v)
{
    double d = std::isfinite(v.density) ? std::clamp(v.density, 1.0, 3.0) : 1.0;
    while (d > 1 && !host::fitsFrame({v.width, v.height}, d)) d = std::max(1.0, d - 0.5);
    return d;
}

// Everything the page's game is made of, alive for as long as the page.
struct Page {
    explicit Page(const host::web::Viewport& v)
        : display(v.width, v.height, frameDensity(v)), random(v.seed ? *v.seed : std::random_device{}())
    {
        art::registerArt(library);
        poppet::registerGame(library);
        stage = std::make_unique<stage::Stage>(stage::Platform{&display, &random, &log, &photos}, library);
        host = std::make_unique<host::web::WebHost>(*stage);
    }
    stage::FixedDisplay display;
    stage::SeededRandom random;
    host::web::PageLog log;
    host::web::BrowserPhotoLibrary photos;
    stage::AssetLibrary library;
    std::unique_ptr<stage::Stage> stage;
    std::unique_ptr<host::web::WebHost> host;
};

}  // namespace

int main()
{
    static Page page(host::web::measureViewport());
    auto root = page.library.make("mainScene");
    if (!root) {
        std::fprintf(stderr, "poppet: the art has no mainScene\n");
        return 1;
    }
    page.stage->root().addChild(std::move(root));
    page.host->start();
    return 0;
}
