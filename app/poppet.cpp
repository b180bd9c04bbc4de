// poppet: the game in a desktop window.
//   poppet [--size WxH | --device tablet|tall|standard] [--density D] [--frame-log FILE]
//          | --help | --version
// The size is in points (default 375x812, a tall phone); the window draws at its screen's
// density, or at D pixels a point when asked. --frame-log writes one line of frame times per
// frame and a summary at the end. Saved scenes go to the pictures folder under Poppet/. Exit 1
// when no display can be opened, 2 for a bad command line.
#include <iostream>
#include <string>
#include <string_view>

#include "app/icon/AppIcon.h"
#include "art/Art.h"
#include "host/common/DesktopPhotoLibrary.h"
#include "host/common/DisplayPresets.h"
#include "host/common/LogSinks.h"
#include "host/common/Printable.h"
#include "host/sdl/SdlHost.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"
#include "stage/Platform.h"
#include "stage/Stage.h"

#ifndef POPPET_VERSION
#error "POPPET_VERSION comes from project(VERSION) in CMakeLists.txt (cmake/Desktop.cmake)"
#endif

namespace {

constexpr const char* kUsage = "poppet [--size WxH | --device tablet|tall|standard] [--density D] [--frame-log FILE]";

constexpr const char* kHelp = R"(Poppet: dress dolls and place them in a lit scene.

Options:
  --size WxH       the display the game lays itself out for, for example 375x812
  --device NAME    the display of a device class: tablet (600x800), tall (375x812, the
                   default) or standard (360x640)
  --density D      pixels a point (above 0, at most 4); the screen's own by default
  --frame-log FILE one line of frame times per frame, and a summary at the end
  --help           prints this and exits
  --version        prints the version and exits

In the window: F11 toggles full screen, Esc quits; the window can be resized and the game
keeps its layout. Saved scenes go to the pictures folder, under Poppet/.
)";

// One line: what was wrong and how to ask.
int usageError(const std::string& message)
{
    std::cerr << "poppet: " << message << " (usage: " << kUsage << ")\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    host::SdlOptions options;
    host::DisplaySize& size = options.size;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--help") {
            std::cout << "usage: " << kUsage << "\n\n" << kHelp;
            return 0;
        } else if (arg == "--version") {
            std::cout << "poppet " << POPPET_VERSION << '\n';
            return 0;
        } else if (arg == "--size") {
            auto s = host::parseSize(value);
            if (!s) return usageError("--size wants WxH, for example 375x812");
            size = *s;
            ++i;
        } else if (arg == "--device") {
            auto s = host::presetByName(value);
            if (!s) return usageError("--device wants tablet, tall or standard");
            size = *s;
            ++i;
        } else if (arg == "--density") {
            auto d = host::parseDensity(value);
            if (!d) return usageError("--density wants a number above 0 and at most 4, for example 2");
            options.density = *d;
            ++i;
        } else if (arg == "--frame-log") {
            if (value.empty()) return usageError("--frame-log wants a file");
            options.frameLog = std::string(value);
            ++i;
        } else {
            return usageError("unknown argument " + host::quoted(arg));
        }
    }
    if (options.density > 0 && !host::fitsFrame(size, options.density))
        return usageError("--size at --density makes a frame over " + std::to_string(host::kMaxFrameSide) +
                          " pixels a side");

    std::string why;
    options.appId = POPPET_APP_ID;
    options.icon = appicon::render(128);
    auto window = host::SdlHost::open(options, &why);
    if (!window) {
        std::cerr << "poppet: " << why << '\n';
        return 1;
    }

    stage::FixedDisplay display(size.width, size.height, window->density());
    stage::SeededRandom random(std::random_device{}());
    host::PrintLog log;
    host::DesktopPhotoLibrary photos;
    stage::AssetLibrary library;
    art::registerArt(library);
    poppet::registerGame(library);
    stage::Stage stage({&display, &random, &log, &photos}, library);
    auto root = library.make("mainScene");
    if (!root) {
        std::cerr << "poppet: the art has no mainScene\n";
        return 1;
    }
    stage.root().addChild(std::move(root));
    window->run(stage);
    return 0;
}
