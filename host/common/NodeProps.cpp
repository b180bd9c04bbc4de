/*
 * Turns a node's state into text, with spaces inside names and keys replaced so that a printed
 * line can be split at blanks. nodeProperty looks a name up in a fixed table of getters, and
 * treeLine joins a few of the same values into one line, using the same small formatters. A node
 * that is not a clip or a container gets a default, such as frame 1 of 1 or 0 children, instead of
 * an error.
 */
#include "host/common/NodeProps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Graphics.h"
#include "stage/Shape.h"

namespace host {

namespace {

std::string boolText(bool b) { return b ? "true" : "false"; }

std::string hex(double r, double g, double b)
{
    // Rounds to the nearest whole number within 0..255, so a channel takes exactly two digits and
    // the six plus the terminator fit buf: 300 gives ff, -20 gives 00, 127.5 gives 80.
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", ch(r), ch(g), ch(b));
    return buf;
}

std::string spaceless(std::string s)
{
    for (auto& c : s)
        if (c == ' ') c = '_';
    // Empty text becomes a dash, so that a key=value pair still has a value to read.
    return s.empty() ? "-" : s;
}

std::string fillOf(const stage::Shape& shape)
{
    const stage::BeginFill* fill = shape.graphics().firstFill();
    if (!fill) return "none";
    if (auto* solid = std::get_if<stage::SolidFill>(&fill->fill))
        return "solid:" + hex(solid->color.r, solid->color.g, solid->color.b);
    // std::get throws if the fill is of another type, so a third kind of fill needs its own branch
    // before this line.
    return "bitmap:" + spaceless(std::get<stage::BitmapFill>(fill->fill).key);
}

// For a container or clip: the fill of its first child shape found depth-first.
const stage::Shape* firstShape(const stage::Node& node)
{
    if (auto* shape = dynamic_cast<const stage::Shape*>(&node)) return shape;
    // A child's whole subtree is searched before its next sibling, so a shape deep inside the
    // first child wins over one that is itself the second child.
    if (auto* c = dynamic_cast<const stage::Container*>(&node))
        for (auto& child : c->children())
            if (auto* s = firstShape(*child)) return s;
    return nullptr;
}

int frameOf(const stage::Node& n)
{
    auto* clip = dynamic_cast<const stage::Clip*>(&n);
    return clip ? clip->currentFrame() : 1;
}

int framesOf(const stage::Node& n)
{
    auto* clip = dynamic_cast<const stage::Clip*>(&n);
    return clip ? clip->totalFrames() : 1;
}

int childrenOf(const stage::Node& n)
{
    auto* c = dynamic_cast<const stage::Container*>(&n);
    return c ? c->numChildren() : 0;
}

using Getter = std::function<std::string(const stage::Node&)>;

const std::map<std::string_view, Getter>& getters()
{
    // Built on the first call and then shared. The keys are views of string literals, which live
    // as long as the program; a key made from a temporary string would dangle.
    static const std::map<std::string_view, Getter> table = {
        {"x", [](auto& n) { return formatNumber(n.x()); }},
        {"y", [](auto& n) { return formatNumber(n.y()); }},
        {"scaleX", [](auto& n) { return formatNumber(n.scaleX()); }},
        {"scaleY", [](auto& n) { return formatNumber(n.scaleY()); }},
        {"rotation", [](auto& n) { return formatNumber(n.rotation()); }},
        {"alpha", [](auto& n) { return formatNumber(n.alpha()); }},
        {"visible", [](auto& n) { return boolText(n.visible()); }},
        {"frame", [](auto& n) { return std::to_string(frameOf(n)); }},
        {"frames", [](auto& n) { return std::to_string(framesOf(n)); }},
        {"width", [](auto& n) { return formatNumber(n.width()); }},
        {"height", [](auto& n) { return formatNumber(n.height()); }},
        {"children", [](auto& n) { return std::to_string(childrenOf(n)); }},
        {"name", [](auto& n) { return spaceless(n.name()); }},
        {"class", [](auto& n) { return spaceless(n.classKey()); }},
        {"tint", [](auto& n) {
             // Only the offsets count here, and a negative one prints as 00; the multipliers are
             // under tintmul.
             auto& ct = n.colorTransform();
             return hex(ct.redOffset, ct.greenOffset, ct.blueOffset);
         }},
        {"tintmul", [](auto& n) {
             auto& ct = n.colorTransform();
             return formatNumber(ct.redMultiplier) + "," + formatNumber(ct.greenMultiplier) + "," +
                    formatNumber(ct.blueMultiplier);
         }},
        {"mouseEnabled", [](auto& n) {
             auto* c = dynamic_cast<const stage::Container*>(&n);
             // A node that is not a container gives false.
             return boolText(c && c->mouseEnabled());
         }},
        {"mouseChildren", [](auto& n) {
             auto* c = dynamic_cast<const stage::Container*>(&n);
             return boolText(c && c->mouseChildren());
         }},
        {"filters", [](auto& n) { return std::to_string(n.filters().size()); }},
        {"cached", [](auto& n) { return boolText(n.cacheAsBitmap()); }},
        {"masked", [](auto& n) { return boolText(n.mask() != nullptr); }},
        {"fill", [](auto& n) {
             const stage::Shape* s = firstShape(n);
             return s ? fillOf(*s) : std::string("none");
         }},
    };
    return table;
}

}  // namespace

std::string formatNumber(double v)
{
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the zero stripping, so whole numbers keep their own zeros: 100.000000
    // becomes "100." and then 100, while 2.500000 becomes 2.5.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 prints as -0.000000 and is stripped to -0.
    if (s == "-0") s = "0";
    return s;
}

std::optional<std::string> nodeProperty(const stage::Node& node, std::string_view property)
{
    auto it = getters().find(property);
    if (it == getters().end()) return std::nullopt;
    return it->second(node);
}

std::string treeLine(const stage::Node& node)
{
    // An unnamed node shows its kind in parentheses, where the name property gives a dash.
    std::string name = node.name().empty() ? std::string("(") + stage::kindName(node.kind()) + ")" : spaceless(node.name());
    return name + " class=" + spaceless(node.classKey()) + " visible=" + boolText(node.visible()) +
           " frame=" + std::to_string(frameOf(node)) + "/" + std::to_string(framesOf(node)) +
           " children=" + std::to_string(childrenOf(node));
}

}  // namespace host
