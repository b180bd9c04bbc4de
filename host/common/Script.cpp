// The poppet-play script (see Script.h): one table of commands, each its name and routine;
// a bad line throws a ScriptError, which runScript prints with its line number.
#include "host/common/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/common/HeadlessHost.h"
#include "host/common/FileWrite.h"
#include "host/common/NodeProps.h"
#include "host/common/Printable.h"
#include "stage/Container.h"

namespace host {

namespace {

// A bad line: the message becomes "error: line N: MESSAGE".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// A pointer coordinate: a finite number no farther from the display than the limit.
double coordinate(const std::string& s)
{
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so `end` must be the end of the text
    // or "12x" would pass as 12. It also reads "inf" and "nan", which isfinite refuses.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) throw ScriptError("bad number " + quoted(s));
    if (std::abs(v) > ScriptLimits::coordinate)
        throw ScriptError("coordinate " + quoted(s) + " is outside -" + formatNumber(ScriptLimits::coordinate) + ".." +
                          formatNumber(ScriptLimits::coordinate));
    return v;
}

// A whole number from min up to max; `what` names it when it is over the limit.
int count(const std::string& s, int min, int max = std::numeric_limits<int>::max(), const char* what = "count")
{
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text made only of digits is a real number that may just be too big, even for long long, and
    // gets the message about the limit. Anything else wrong, such as "-5", "12x" or a number below
    // min, is a bad count.
    const bool digits = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    if (digits && (ec == std::errc::result_out_of_range || (ec == std::errc() && v > max)))
        throw ScriptError(std::string(what) + " " + printable(s) + " is over the limit of " + std::to_string(max));
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max) throw ScriptError("bad count " + quoted(s));
    // The cast loses nothing, since v now lies between two int values.
    return int(v);
}

// The sizes count the arguments only; the command's name is not in `a`.
void arity(const Args& a, size_t min, size_t max, const char* usage)
{
    if (a.size() < min || a.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

// Turns the null of a failed search into a ScriptError with the host's reason, so that the
// commands can use the reference without a check.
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
    // Depth counts from the node the listing starts at: 0 prints that node alone, 1 adds its
    // children. The test also bounds the recursion.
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
    // The routine keeps the bare `usage` pointer for as long as the table lives, so it must be a
    // string literal or something equally lasting.
    return [usage, action](HeadlessHost& h, const Args& a, std::ostream&) {
        arity(a, 2, 2, usage);
        // Separate initializers run in order, so a bad X is reported before a bad Y; as arguments
        // of one call their order would be open.
        const double x = coordinate(a[0]), y = coordinate(a[1]);
        (h.*action)(x, y);
    };
}

// The table is made on the first call and looked up by exact name. A routine checks its arguments
// first, reports trouble by throwing ScriptError and leaves the line number to runScript.
const std::map<std::string, Command>& commands()
{
    static const std::map<std::string, Command> table = {
        {"tick", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 0, 1, "tick [N]");
             // Zero is accepted here; a bare tick means one.
             h.tick(a.empty() ? 1 : count(a[0], 0, ScriptLimits::ticks, "ticks"));
         }},
        {"press", atPoint("press X Y", &HeadlessHost::press)},
        {"move", atPoint("move X Y", &HeadlessHost::move)},
        {"release", atPoint("release X Y", &HeadlessHost::release)},
        {"tap", atPoint("tap X Y", &HeadlessHost::tap)},
        {"drag", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
             // One by one, so that an error names the first bad argument.
             const double x1 = coordinate(a[0]), y1 = coordinate(a[1]), x2 = coordinate(a[2]), y2 = coordinate(a[3]);
             // At least one step is required, and 10 are used when none are given.
             h.drag(x1, y1, x2, y2, a.size() == 5 ? count(a[4], 1, ScriptLimits::dragSteps, "steps") : 10);
         }},
        {"tapnode", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "tapnode PATH");
             std::string why;
             if (!h.tapNode(a[0], &why)) throw ScriptError(why);
         }},
        {"where", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 1, 1, "where PATH");
             // A bad path throws inside node() with its own reason, so the message below is only
             // for a node that exists but has no point that hits it.
             auto p = h.pointTargeting(node(h, a[0]));
             if (!p) throw ScriptError("no point of the display targets '" + a[0] + "'");
             out << "where " << a[0] << ' ' << formatNumber(p->x) << ' ' << formatNumber(p->y) << '\n';
         }},
        {"get", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             if (a.size() < 2) throw ScriptError("usage: get PATH PROP...");
             stage::Node& n = node(h, a[0]);
             // The line is collected in full before it is printed, so an unknown property leaves
             // no half-written output.
             std::string line = a[0];
             for (size_t i = 1; i < a.size(); ++i) {
                 auto value = nodeProperty(n, a[i]);
                 if (!value) throw ScriptError("unknown property " + quoted(a[i]));
                 line += " " + a[i] + "=" + *value;
             }
             out << line << '\n';
         }},
        {"tree", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 0, 2, "tree [PATH] [DEPTH]");
             // One argument is a depth when it is a number, else a path.
             bool firstIsDepth = a.size() == 1 && !a[0].empty() && std::isdigit(static_cast<unsigned char>(a[0][0]));
             stage::Node& n = a.empty() || firstIsDepth ? node(h, ".") : node(h, a[0]);
             const int limit = ScriptLimits::treeDepth;
             // Without a depth the limit itself applies, and nodes below it are left out without a
             // message.
             int depth = a.size() == 2 ? count(a[1], 0, limit, "depth") : firstIsDepth ? count(a[0], 0, limit, "depth") : limit;
             printTree(out, n, 0, depth);
         }},
        {"pixel", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 2, 2, "pixel X Y");
             const int x = count(a[0], 0), y = count(a[1], 0);
             // Coordinates start at 0, so in a display 320 wide the last valid X is 319. Negative
             // values have already been refused by count().
             if (x >= h.options().width || y >= h.options().height) throw ScriptError("pixel outside the display");
             out << "pixel " << x << ' ' << y << ' ' << hex(h.pixel(x, y)) << '\n';
         }},
        {"shot", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "shot FILE");
             std::string why;
             if (!h.shot(a[0], &why)) throw ScriptError("cannot write " + printable(a[0]) + ": " + why);
         }},
        {"photos", [](HeadlessHost& h, const Args& a, std::ostream& out) {
             arity(a, 0, 0, "photos");
             out << "photos: " << h.photos().images().size() << '\n';
             for (auto& photo : h.photos().images()) out << photo.width() << 'x' << photo.height() << '\n';
         }},
        {"photo", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 2, "photo FILE [K]");
             auto& images = h.photos().images();
             // K counts from 1 and defaults to the last image. With no images the default is 0,
             // which the next check turns into "no photo 0" before the index is used.
             int k = a.size() == 2 ? count(a[1], 1) : int(images.size());
             if (k < 1 || k > int(images.size())) throw ScriptError("no photo " + std::to_string(k));
             std::string why;
             if (!writeFile(a[0], images[size_t(k - 1)].png(), &why))
                 throw ScriptError("cannot write " + printable(a[0]) + ": " + why);
         }},
        {"permission", [](HeadlessHost& h, const Args& a, std::ostream&) {
             arity(a, 1, 1, "permission granted|denied-then-grant|denied-then-deny");
             static const std::map<std::string, PermissionScript> kinds = {
                 {"granted", PermissionScript::Granted},
                 {"denied-then-grant", PermissionScript::DeniedThenGrant},
                 {"denied-then-deny", PermissionScript::DeniedThenDeny}};
             // Looked up before anything is set, so an unknown word leaves the current permission
             // script as it was.
             auto it = kinds.find(a[0]);
             if (it == kinds.end()) throw ScriptError("unknown permission " + quoted(a[0]));
             h.photos().setPermissionScript(it->second);
         }},
    };
    return table;
}

// Reads one line of at most `limit` bytes; a longer one is read no further.
enum class LineRead { Line, TooLong, End };
LineRead readLine(std::istream& in, std::string& line, size_t limit)
{
    line.clear();
    // Reading from the buffer directly skips the stream's own bookkeeping: end of input has to be
    // recorded by hand below, and an exception from the buffer passes on to runScript.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        int c = buf ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line; the next call finds nothing
            // and returns End.
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly `limit` bytes is accepted and one more
        // byte makes it too long. The rest stays unread, which is fine because runScript stops
        // there.
        if (line.size() == limit) return LineRead::TooLong;
        line += char(c);
    }
}

}  // namespace

// Each pass reads one line, splits it at whitespace, looks up the first word in commands() and
// gives the other words to its routine. There is no quoting, so an argument cannot contain a
// space. What earlier lines did stays done when a later one fails.
int runScript(HeadlessHost& host, std::istream& script, std::ostream& out, std::ostream& err)
{
    auto fail = [&](int line, const std::string& message) {
        // Sends the results so far ahead of the error, so the two appear in order when both
        // streams go to the same place.
        out.flush();
        // Some messages carry a path as it was typed, so the whole text is escaped here. Parts
        // that went through quoted() do not change again, as their escapes are plain printable
        // characters.
        err << "error: line " << line << ": " << printable(message, kMessageLimit) << '\n';
        return 2;
    };
    std::string line;
    int number = 1;
    for (;; ++number) {
        LineRead read = LineRead::End;
        try {
            read = readLine(script, line, ScriptLimits::lineBytes);
        } catch (const std::ios_base::failure&) {
            // Turns the exception into stream state, so that a failed read leaves the loop and is
            // reported by the check after it. `number` then names the line being read.
            script.setstate(std::ios::badbit);
        }
        if (script.bad()) break;
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong)
            return fail(number, "line longer than " + std::to_string(ScriptLimits::lineBytes) + " bytes");
        std::istringstream words(line);
        std::string name;
        // Blank lines and comments still pass through ++number, so errors give the line's place in
        // the script. Only a '#' that starts the first word makes a comment; later words such as
        // #top are arguments.
        if (!(words >> name) || name[0] == '#') continue;
        Args args;
        for (std::string w; words >> w;) args.push_back(w);
        try {
            auto it = commands().find(name);
            if (it == commands().end()) throw ScriptError("unknown command " + quoted(name));
            it->second(host, args, out);
            // Each command's output is sent on before the next line is read, so a program driving
            // the script can wait for the answer.
            out.flush();
        } catch (const ScriptError& e) {
            return fail(number, e.what());
        }
    }
    // A script that cannot be read to its end (a folder, a read error) is not a success.
    if (script.bad()) return fail(number, "cannot read the script");
    return 0;
}

}  // namespace host
