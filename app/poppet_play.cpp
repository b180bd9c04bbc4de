// poppet-play: runs the game headless and drives it with a script.
//   poppet-play [--size WxH] [--density D] [--seed N] [--root KEY] [--no-photos] [SCRIPT | -]
//               | --help | --version
// The size is in points, as the game lays out; the frame and its shots have D pixels a point.
// Debug lines print as "log: TEXT" when written; errors as "error: line N: MESSAGE" on
// standard error with exit code 2 (line 0 for the command line itself).
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "art/Art.h"
#include "host/common/DisplayPresets.h"
#include "host/common/HeadlessHost.h"
#include "host/common/Printable.h"
#include "host/common/Script.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"

#ifndef POPPET_VERSION
#error "POPPET_VERSION comes from project(VERSION) in CMakeLists.txt (cmake/Desktop.cmake)"
#endif

namespace {

constexpr const char* kUsage =
    "poppet-play [--size WxH] [--density D] [--seed N] [--root KEY] [--no-photos] [SCRIPT | -]";

constexpr const char* kHelp = R"(Plays Poppet without a window, driven by a script read from SCRIPT or standard input.

Options:
  --size WxH      the display in points, for example 375x812 (the default)
  --density D     pixels a point of the frame and its shots (default 1, at most 4)
  --seed N        the seed of the game's random numbers (default 1)
  --root KEY      the class made as the root (default mainScene)
  --no-photos     a photo library that cannot save
  --help          prints this and exits
  --version       prints the version and exits

The script, one command a line ('#' starts a comment):
  tick [N]                           N display ticks (default 1)
  press X Y | move X Y | release X Y pointer events at display point X, Y
  tap X Y                            press and release, then one tick
  drag X1 Y1 X2 Y2 [STEPS]           press, STEPS moves each with a tick, release, a tick
  tapnode PATH                       a tap that reaches the node at PATH
  get PATH PROP...                   prints PATH PROP=VALUE ...
  tree [PATH] [DEPTH]                an indented listing of the tree
  pixel X Y                          prints the colour at point X Y as rrggbb
  shot FILE                          writes the frame (device pixels) as PNG
  photos | photo FILE [K]            the saved pictures
  permission granted|denied-then-grant|denied-then-deny
PATH names children from the root with dots: characters.#top.panels.nextPanel. An error
prints "error: line N: MESSAGE" on standard error and exits with 2.
)";

// One line, like every other error of the player.
int usageError(const std::string& message)
{
    // The message must hold no newline of its own, so callers pass arguments they echo through
    // host::quoted first.
    std::cerr << "error: line 0: " << message << '\n';
    return 2;
}

}  // namespace

// Collects the options into one HeadlessOptions, checks size and density together, opens the
// script and starts the host. From then on runScript is in charge and its result becomes the exit
// code. A bad argument returns before any host exists.
int main(int argc, char** argv)
{
    host::HeadlessOptions options;
    std::string scriptPath = "-";
    // Kept apart from scriptPath because "-" is both the default and a valid argument: after an
    // explicit "-", a second script name must still be refused.
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves i itself, so the loop's own ++i then steps past the value. A missing value comes
        // back empty. The next word is taken whatever it looks like: "--root --no-photos" sets the
        // key to "--no-photos" and leaves photos on.
        auto value = [&]() -> std::string_view { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--help") {
            using Limits = host::ScriptLimits;
            std::cout << "usage: " << kUsage << "\n\n"
                      << kHelp << "A line does bounded work: at most " << Limits::lineBytes << " bytes, tick "
                      << Limits::ticks << ", drag " << Limits::dragSteps << " steps, tree depth " << Limits::treeDepth
                      << ",\ncoordinates from -" << Limits::coordinate << " to " << Limits::coordinate << ".\n";
            // Arguments are handled left to right, so nothing after --help is looked at, while a
            // bad argument before it has already ended the run.
            return 0;
        } else if (arg == "--version") {
            std::cout << "poppet-play " << POPPET_VERSION << '\n';
            return 0;
        } else if (arg == "--size") {
            auto size = host::parseSize(value());
            if (!size) return usageError("--size wants WxH, for example 375x812");
            options.width = size->width;
            options.height = size->height;
        } else if (arg == "--density") {
            auto density = host::parseDensity(value());
            if (!density) return usageError("--density wants a number above 0 and at most 4, for example 3");
            options.density = *density;
        } else if (arg == "--seed") {
            std::string_view s = value();
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
            // from_chars stops at the first character that is no digit, so "12x" yields 12 with
            // end on the x; comparing end with the end of the text refuses it. A minus sign or a
            // value past 64 bits fails through ec.
            if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return usageError("--seed wants a whole number");
            options.seed = seed;
        } else if (arg == "--root") {
            std::string_view key = value();
            if (key.empty()) return usageError("--root wants a class key");
            options.rootKey = std::string(key);
        } else if (arg == "--no-photos") {
            options.photosSupported = false;
        } else if (!haveScript && (arg == "-" || arg.substr(0, 1) != "-")) {
            // A lone "-" is accepted, but any other word starting with a dash is not, so a file
            // named "-a" has to be given as "./-a". An empty argument also lands here and then
            // fails to open.
            scriptPath = std::string(arg);
            haveScript = true;
        } else {
            return usageError("unknown argument " + host::quoted(arg) + " (usage: " + kUsage + ")");
        }
    }

    // Waits until the loop is done because the two options may come in either order and only
    // together give the frame: 375x812 at density 3 is 1125x2436 pixels.
    if (!host::fitsFrame({options.width, options.height}, options.density))
        return usageError("--size at --density makes a frame over " + std::to_string(host::kMaxFrameSide) +
                          " pixels a side");

    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) return usageError("cannot read script " + host::quoted(scriptPath));
    }
    // A reference, since streams cannot be copied; file is declared outside the if so that it
    // outlives the reading.
    std::istream& script = scriptPath == "-" ? std::cin : file;

    auto registerAll = [](stage::AssetLibrary& library) {
        art::registerArt(library);
        poppet::registerGame(library);
    };
    // Log lines share standard output with the script's results, and endl flushes each one at
    // once.
    host::HeadlessHost host(options, registerAll, [](std::string_view line) { std::cout << "log: " << line << std::endl; });
    std::string why;
    if (!host.start(&why)) return usageError(why);
    return host::runScript(host, script, std::cout, std::cerr);
}
