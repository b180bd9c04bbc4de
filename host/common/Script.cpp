// The poppet-play script (see Script.h): one table of commands, each its name and routine;
// a bad line throws a ScriptError, which runScript prints with its line number.
#include "host/common/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/common/HeadlessHost.h"
#include "host/common/NodeProps.h"
#include "stage/Container.h"

namespace host {

namespace {

// A bad line: the message becomes "error: line N: MESSAGE".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

double number(const std::string& s)
{
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) throw ScriptError("bad number '" + s + "'");
    return v;
}

int count(const std::string& s, int min)
{
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min) throw ScriptError("bad count '" + s + "'");
    return v;
}

void arity(const Args& a, size_t min, size_t max, const char* usage)
{
    if (a.size() < min || a.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

stage::Node& node(HeadlessHost& host, const std::string& path)
{
    std::string why;
    stage::Node* n = host.find(path, &why);
    if (!n) throw ScriptError(why);
    return *n;
}

void printTree(std::ostream& out, const stage::Node& n, int depth, int maxDepth)
{
    out << std::string(size_t(depth) * 2, ' ') << treeLine(n) << '\n';
    if (depth >= maxDepth) return;
    if (auto* c = dynamic_cast<const stage::Container*>(&n))
        for (auto& child : c->children()) printTree(out, *child, depth + 1, maxDepth);
}

std::string hex(stage::Rgba c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

using Command = std::function<void(HeadlessHost&, const Args&, std::ostream&)>;

// The pointer commands that act at one display point: X Y, then the host's action.
Command atPoint(const char* usage, void (HeadlessHost::*action)(double, double))
{
    return [usage, action](HeadlessHost& h, const Args& a, std::ostream&) {
        arity(a, 2, 2, usage);
        (h.*action)(number(a[0]), number(a[1]));
    };
}

const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table = {
        {"tick", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 0, 1, "tick [N]");
             h.tick(a.empty() ? 1 : count(a[0], 0));
         }},
        {"press", atPoint("press X Y", &HeadlessHost::press)},
        {"move", atPoint("move X Y", &HeadlessHost::move)},
        {"release", atPoint("release X Y", &HeadlessHost::release)},
        {"tap", atPoint("tap X Y", &HeadlessHost::tap)},
        {"drag", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
             h.drag(number(a[0]), number(a[1]), number(a[2]), number(a[3]), a.size() == 5 ? count(a[4], 1) : 10);
         }},
        {"tapnode", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "tapnode PATH");
             std::string why;
             if (!h.tapNode(a[0], &why)) throw ScriptError(why);
         }},
        {"where", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 1, 1, "where PATH");
             auto p = h.pointTargeting(node(h, a[0]));
             if (!p) throw ScriptError("no point of the display targets '" + a[0] + "'");
             out << "where " << a[0] << ' ' << formatNumber(p->x) << ' ' << formatNumber(p->y) << '\n';
         }},
        {"get", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             if (a.size() < 2) throw ScriptError("usage: get PATH PROP...");
             stage::Node& n = node(h, a[0]);
             std::string line = a[0];
             for (size_t i = 1; i < a.size(); ++i) {
                 auto value = nodeProperty(n, a[i]);
                 if (!value) throw ScriptError("unknown property '" + a[i] + "'");
                 line += " " + a[i] + "=" + *value;
             }
             out << line << '\n';
         }},
        {"tree", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 0, 2, "tree [PATH] [DEPTH]");
             // One argument is a depth when it is a number, else a path.
             bool firstIsDepth = a.size() == 1 && !a[0].empty() && std::isdigit(static_cast<unsigned char>(a[0][0]));
             stage::Node& n = a.empty() || firstIsDepth ? node(h, ".") : node(h, a[0]);
             int depth = a.size() == 2 ? count(a[1], 0) : firstIsDepth ? count(a[0], 0) : 1000;
             printTree(out, n, 0, depth);
         }},
        {"pixel", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 2, 2, "pixel X Y");
             int x = count(a[0], 0), y = count(a[1], 0);
             if (x >= h.options().width || y >= h.options().height) throw ScriptError("pixel outside the display");
             out << "pixel " << x << ' ' << y << ' ' << hex(h.pixel(x, y)) << '\n';
         }},
        {"shot", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "shot FILE");
             std::string why;
             if (!h.shot(a[0], &why)) throw ScriptError("cannot write " + a[0] + ": " + why);
         }},
        {"photos", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 0, 0, "photos");
             out << "photos: " << h.photos().images().size() << '\n';
             for (auto& img : h.photos().images()) out << img->width() << 'x' << img->height() << '\n';
         }},
        {"photo", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 2, "photo FILE [K]");
             auto& images = h.photos().images();
             int k = a.size() == 2 ? count(a[1], 1) : int(images.size());
             if (k < 1 || k > int(images.size())) throw ScriptError("no photo " + std::to_string(k));
             std::string why;
             if (!images[size_t(k - 1)]->writePng(a[0], &why)) throw ScriptError("cannot write " + a[0] + ": " + why);
         }},
        {"permission", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "permission granted|denied-then-grant|denied-then-deny");
             static const std::map<std::string, PermissionScript> kinds = {
                 {"granted", PermissionScript::Granted},
                 {"denied-then-grant", PermissionScript::DeniedThenGrant},
                 {"denied-then-deny", PermissionScript::DeniedThenDeny}};
             auto it = kinds.find(a[0]);
             if (it == kinds.end()) throw ScriptError("unknown permission '" + a[0] + "'");
             h.photos().setPermissionScript(it->second);
         }},
    };
    return table;
}

}  // namespace

int runScript(HeadlessHost& host, std::istream& script, std::ostream& out, std::ostream& err)
{
    std::string line;
    int number = 1;
    for (; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name[0] == '#') continue;
        Args args;
        for (std::string w; words >> w;) args.push_back(w);
        try {
            auto it = commands().find(name);
            if (it == commands().end()) throw ScriptError("unknown command '" + name + "'");
            it->second(host, args, out);
            out.flush();
        } catch (const ScriptError& e) {
            out.flush();
            err << "error: line " << number << ": " << e.what() << '\n';
            return 2;
        }
    }
    // A script that cannot be read to its end (a folder, a read error) is not a success.
    if (script.bad()) {
        err << "error: line " << number << ": cannot read the script\n";
        return 2;
    }
    return 0;
}

}  // namespace host
