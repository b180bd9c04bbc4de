// poppet-soak: a short random soak of the whole game, run by CI under the sanitizers so that a
// crash, a hang or a sanitizer report in any panel or in the scene fails the build.
//   poppet-soak [--seed N] [--events N] [--scripts N] [--size WxH] [--trace FILE]
// With a fixed seed every run is the same. Three parts:
//   - every panel of the menu: a new game paged to the panel (as many as the menu contract
//     counts, so a panel added later is covered without an edit here), then random pointer
//     actions (taps, drags, lone presses, moves and releases, some past the display's edge) with
//     ticks between;
//   - the scene: a new game taken through the done button, then the same random actions;
//   - random scripts for the headless player, made from its commands with random arguments
//     (real node paths, numbers in and far out of range, garbage, control bytes), some of them
//     mutated byte by byte: each must end with exit 0 and nothing on standard error, or exit 2
//     and exactly one printable "error: line N: ..." line.
// After every few actions the whole tree is checked: every position and scale finite.
// Exit 0 when all went as it should; 1 with the part, the seed and what went wrong; 2 for a bad
// command line.
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "art/Art.h"
#include "assets/MenuContract.h"
#include "assets/ShellContract.h"
#include "host/common/DisplayPresets.h"
#include "host/common/HeadlessHost.h"
#include "host/common/Printable.h"
#include "host/common/Script.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"

namespace {

namespace menu = assets::menu;
namespace shell = assets::shell;

constexpr const char* kUsage = "poppet-soak [--seed N] [--events N] [--scripts N] [--size WxH] [--trace FILE]";

struct Options {
    uint64_t seed = 1;
    int events = 3000;  // pointer events (presses, moves, releases) over all panels and the scene
    int scripts = 300;
    host::DisplaySize size = host::kDefaultDisplay;
    std::string trace;  // where each part's actions go as a script, when given
};

// A failed check: the soak stops and says where.
struct SoakFailure {
    std::string what;
};

using Random = std::mt19937_64;

int uniform(Random& random, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
double real(Random& random, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
bool chance(Random& random, double p) { return real(random, 0, 1) < p; }

void registerAll(stage::AssetLibrary& library)
{
    art::registerArt(library);
    poppet::registerGame(library);
}

// The game of one part and, when asked, its trace: every action written at once as a line of
// a poppet-play script, so a failure (even a crash) can be played again with
//   poppet-play --seed S --size WxH TRACE
// The trace holds the part under way: each part starts the file anew.
class Player {
public:
    Player(const Options& options, uint64_t seed, const std::string& part)
    {
        host::HeadlessOptions o;
        o.width = options.size.width;
        o.height = options.size.height;
        o.seed = seed;
        game = std::make_unique<host::HeadlessHost>(o, registerAll);
        std::string why;
        if (!game->start(&why)) throw SoakFailure{"the game does not start: " + why};
        if (!options.trace.empty()) {
            m_trace.open(options.trace, std::ios::trunc);
            m_trace << "# " << part << ": poppet-play --seed " << seed << " --size " << o.width << "x" << o.height
                    << " THIS-FILE\n";
        }
    }

    void tick(int n)
    {
        record("tick " + std::to_string(n));
        game->tick(n);
        game->stage().renderIfNeeded();  // the frame after each pause: the renderer is soaked too
    }
    void press(stage::Point p)
    {
        ++events;
        record("press " + text(p));
        game->press(p.x, p.y);
    }
    void move(stage::Point p)
    {
        ++events;
        record("move " + text(p));
        game->move(p.x, p.y);
    }
    void release(stage::Point p)
    {
        ++events;
        record("release " + text(p));
        game->release(p.x, p.y);
    }
    void tap(stage::Point p)
    {
        events += 2;
        record("tap " + text(p));
        game->tap(p.x, p.y);
    }
    void drag(stage::Point from, stage::Point to, int steps)
    {
        events += 2 + steps;
        record("drag " + text(from) + " " + text(to) + " " + std::to_string(steps));
        game->drag(from.x, from.y, to.x, to.y, steps);
    }
    void tapPath(const std::string& path)
    {
        record("tapnode " + path);
        std::string why;
        if (!game->tapNode(path, &why)) throw SoakFailure{"cannot tap " + path + ": " + why};
        tick(3);
    }
    void record(const std::string& line)
    {
        if (m_trace.is_open()) m_trace << line << std::endl;
    }

    std::unique_ptr<host::HeadlessHost> game;
    int events = 0;  // pointer events sent so far

private:
    static std::string text(stage::Point p)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g %.17g", p.x, p.y);
        return buf;
    }
    std::ofstream m_trace;
};

const std::string kMenuPath = std::string(shell::kCharacters) + ".#top." + std::string(menu::kPanels) + ".";

// Past the splash and the title, dressing the first character on panel 1.
void play(Player& player)
{
    player.tick(80);
    player.tapPath(std::string(shell::kTitleScreen) + "." + std::string(shell::kPlayGame));
}

// Pages the menu forward to panel n, as a player does with the arrow.
void pageTo(Player& player, int panel)
{
    for (int n = 1; n < panel; ++n) player.tapPath(kMenuPath + std::string(menu::kNextPanel));
    stage::Node* shown = player.game->find(kMenuPath + menu::panelName(panel));
    if (!shown || !shown->visible()) throw SoakFailure{"paging does not reach " + menu::panelName(panel)};
}

// Every position and scale in the tree is a finite number.
void checkTree(const stage::Node& node, const std::string& path)
{
    for (double v : {node.x(), node.y(), node.scaleX(), node.scaleY(), node.rotation()})
        if (!std::isfinite(v)) throw SoakFailure{"a transform that is not finite at " + path};
    if (auto* c = dynamic_cast<const stage::Container*>(&node))
        for (int i = 0; i < c->numChildren(); ++i) checkTree(*c->childAt(i), path + ".#" + std::to_string(i));
}

// A pointer position: mostly on the display, some near its edges, a few far past them (as a
// window host that captures the pointer reports them).
stage::Point randomPoint(Random& random, const Options& options)
{
    const double w = options.size.width, h = options.size.height;
    const double r = real(random, 0, 1);
    if (r < 0.85) return {real(random, 0, w), real(random, 0, h)};
    if (r < 0.97) return {real(random, -40, w + 40), real(random, -40, h + 40)};
    return {real(random, -20 * w, 21 * w), real(random, -20 * h, 21 * h)};
}

// One random pointer action, with the ticks a player's hand leaves between them.
void randomAction(Player& player, Random& random, const Options& options)
{
    const stage::Point p = randomPoint(random, options);
    switch (uniform(random, 0, 9)) {
    case 0: case 1: case 2: case 3:
        player.tap(p);
        break;
    case 4: case 5:
        player.drag(p, randomPoint(random, options), uniform(random, 1, 8));
        break;
    case 6:
        player.press(p);
        break;
    case 7:
        player.move(p);
        break;
    case 8:
        player.release(p);
        break;
    default:
        player.tick(uniform(random, 1, 12));
        break;
    }
}

// Random actions until `events` more pointer events have gone to the game.
void spray(Player& player, Random& random, const Options& options, int events)
{
    const int until = player.events + events;
    for (int i = 1; player.events < until; ++i) {
        randomAction(player, random, options);
        if (i % 25 == 0) checkTree(*player.game->root(), "root");
    }
    player.release({0, 0});
    player.tick(1);
    checkTree(*player.game->root(), "root");
}

// The paths of every node of the tree, as scripts name them (names, #N where a name is empty
// or shared).
void collectPaths(const stage::Node& node, const std::string& path, std::vector<std::string>& paths)
{
    paths.push_back(path.empty() ? "." : path);
    auto* c = dynamic_cast<const stage::Container*>(&node);
    if (!c) return;
    for (int i = 0; i < c->numChildren(); ++i) {
        const stage::Node& child = *c->childAt(i);
        const std::string step = child.name().empty() ? "#" + std::to_string(i) : child.name();
        collectPaths(child, path.empty() ? step : path + "." + step, paths);
    }
}

// Script words ---------------------------------------------------------------------------

std::string randomNumberText(Random& random, const Options& options)
{
    switch (uniform(random, 0, 9)) {
    case 0: return "1e308";
    case 1: return std::to_string(uniform(random, -200000, 200000));
    case 2: return "nan";
    case 3: return "-inf";
    case 4: return "0x" + std::to_string(uniform(random, 0, 99));
    default: {
        std::ostringstream s;
        s << real(random, -20, std::max(options.size.width, options.size.height) + 20);
        return s.str();
    }
    }
}

std::string randomCountText(Random& random)
{
    switch (uniform(random, 0, 7)) {
    case 0: return "2147483647";
    case 1: return "-1";
    case 2: return "99999999999999999999";
    case 3: return "3.5";
    default: return std::to_string(uniform(random, 0, 12));
    }
}

std::string garbage(Random& random)
{
    std::string s(size_t(uniform(random, 1, chance(random, 0.1) ? 300 : 12)), ' ');
    for (char& c : s) c = char(uniform(random, 0, 255));
    for (char& c : s)
        if (c == '\n') c = 'n';
    return s;
}

std::string randomLine(Random& random, const Options& options, const std::vector<std::string>& paths,
                       const std::string& folder)
{
    static const char* kProperties[] = {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "frame",
                                        "frames", "width", "height", "children", "name", "class", "tint", "tintmul",
                                        "mouseEnabled", "mouseChildren", "filters", "cached", "masked", "fill"};
    auto path = [&] { return chance(random, 0.97) ? paths[size_t(uniform(random, 0, int(paths.size()) - 1))] : garbage(random); };
    auto num = [&] { return randomNumberText(random, options); };
    auto point = [&] {
        const stage::Point p = randomPoint(random, options);
        return chance(random, 0.95) ? std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) : num() + " " + num();
    };
    switch (uniform(random, 0, 18)) {
    case 0: return "tick " + (chance(random, 0.95) ? std::to_string(uniform(random, 0, 8)) : randomCountText(random));
    case 1: return "press " + point();
    case 2: return "move " + point();
    case 3: return "release " + point();
    case 4: case 5: return "tap " + point();
    case 6: return "drag " + point() + " " + point() + (chance(random, 0.7) ? " " + std::to_string(uniform(random, 1, 6)) : "");
    case 7: case 8: return "tapnode " + path();
    case 9: {
        std::string line = "get " + path();
        for (int n = uniform(random, 0, 3); n >= 0; --n)
            line += " " + std::string(chance(random, 0.97) ? kProperties[uniform(random, 0, 21)] : "colour");
        return line;
    }
    case 10: return "tree " + path() + " " + (chance(random, 0.95) ? std::to_string(uniform(random, 0, 2)) : randomCountText(random));
    case 11: return "pixel " + point();
    case 12: return "shot " + folder + "/shot.png";
    case 13: return "photos";
    case 14: return "photo " + folder + "/photo.png " + (chance(random, 0.8) ? "1" : randomCountText(random));
    case 15: {
        static const char* kAnswers[] = {"granted", "denied-then-grant", "denied-then-deny", "maybe"};
        return std::string("permission ") + kAnswers[uniform(random, 0, 3)];
    }
    case 16: return chance(random, 0.5) ? "# a comment" : "";
    case 17: return garbage(random);
    default: return "tap " + point();
    }
}

// A few bytes of the script changed, dropped or repeated.
void mutate(std::string& script, Random& random)
{
    for (int n = uniform(random, 1, 4); n > 0 && !script.empty(); --n) {
        const size_t at = size_t(uniform(random, 0, int(script.size()) - 1));
        switch (uniform(random, 0, 2)) {
        case 0: script[at] = char(uniform(random, 0, 255)); break;
        case 1: script.erase(at, size_t(uniform(random, 1, 8))); break;
        default: script.insert(at, script.substr(at, size_t(uniform(random, 1, 16)))); break;
        }
    }
}

// The one error line of a script that stopped: "error: line N: ", then printable text.
void checkErrorLine(const std::string& err, int code, const std::string& script)
{
    auto fail = [&](const std::string& why) {
        throw SoakFailure{why + "\n  script: " + host::printable(script, 2000) + "\n  stderr: " + host::printable(err, 2000)};
    };
    if (code == 0) {
        if (!err.empty()) fail("a script that ran to its end wrote to standard error");
        return;
    }
    if (code != 2) fail("exit code " + std::to_string(code));
    if (err.rfind("error: line ", 0) != 0 || err.back() != '\n' || err.find('\n') != err.size() - 1)
        fail("not exactly one error line");
    for (unsigned char c : err.substr(0, err.size() - 1))
        if (c < 0x20 || c == 0x7f) fail("a control byte in the error line");
    if (err.size() > host::kMessageLimit + 64) fail("an error line of " + std::to_string(err.size()) + " bytes");
}

// Parts of the soak --------------------------------------------------------------------------

void soakPanels(const Options& options, Random& random, int events)
{
    for (int panel = 1; panel <= menu::kPanelCount; ++panel) {
        Player player(options, random(), menu::panelName(panel));
        play(player);
        pageTo(player, panel);
        spray(player, random, options, events);
        std::cout << "soak: " << menu::panelName(panel) << ": " << events << " pointer events" << std::endl;
    }
}

void soakScene(const Options& options, Random& random, int events)
{
    Player player(options, random(), "the scene");
    play(player);
    pageTo(player, menu::kDonePanel);
    player.tapPath(kMenuPath + menu::panelName(menu::kDonePanel) + "." + std::string(menu::kDoneDoll));
    spray(player, random, options, events);
    std::cout << "soak: the scene: " << events << " pointer events" << std::endl;
}

void soakScripts(const Options& options, Random& random)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("poppet-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int ended = 0, stopped = 0;
    std::unique_ptr<Player> player;
    for (int n = 0; n < options.scripts; ++n) {
        // A fresh game now and then; between, scripts go on from where the last one left it.
        if (n % 50 == 0) {
            player = std::make_unique<Player>(options, random(), "scripts");
            play(*player);
        }
        host::HeadlessHost* game = player->game.get();
        std::vector<std::string> paths;
        collectPaths(*game->root(), "", paths);
        std::string script;
        for (int line = uniform(random, 1, 10); line > 0; --line)
            script += randomLine(random, options, paths, folder.string()) + "\n";
        if (chance(random, 0.3)) mutate(script, random);
        std::istringstream in(script);
        std::ostringstream out, err;
        player->record(script);
        const int code = host::runScript(*game, in, out, err);
        checkErrorLine(err.str(), code, script);
        checkTree(*game->root(), "root");
        (code == 0 ? ended : stopped) += 1;
    }
    std::filesystem::remove_all(folder);
    std::cout << "soak: " << options.scripts << " scripts (" << ended << " ran to their end, " << stopped
              << " stopped at an error line)" << std::endl;
}

int usageError(const std::string& message)
{
    std::cerr << "poppet-soak: " << message << " (usage: " << kUsage << ")\n";
    return 2;
}

bool parseWhole(std::string_view s, uint64_t& v)
{
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        uint64_t v = 0;
        if (arg == "--seed" && parseWhole(value, v)) {
            options.seed = v;
        } else if (arg == "--events" && parseWhole(value, v) && v <= 10'000'000) {
            options.events = int(v);
        } else if (arg == "--scripts" && parseWhole(value, v) && v <= 1'000'000) {
            options.scripts = int(v);
        } else if (arg == "--size" && host::parseSize(value)) {
            options.size = *host::parseSize(value);
        } else if (arg == "--trace" && !value.empty()) {
            options.trace = std::string(value);
        } else if (arg == "--help") {
            std::cout << "usage: " << kUsage << "\n";
            return 0;
        } else {
            return usageError("bad argument " + host::quoted(arg));
        }
        ++i;
    }

    const auto started = std::chrono::steady_clock::now();
    Random random(options.seed);
    const int eventsEach = std::max(1, options.events / (menu::kPanelCount + 1));
    std::string part = "the panels";
    try {
        soakPanels(options, random, eventsEach);
        part = "the scene";
        soakScene(options, random, eventsEach);
        part = "the scripts";
        soakScripts(options, random);
    } catch (const SoakFailure& failure) {
        std::cerr << "poppet-soak: FAILED in " << part << " (seed " << options.seed << "): " << failure.what << '\n';
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "soak: passed in " << std::lround(seconds) << " s (seed " << options.seed << ")" << std::endl;
    return 0;
}
