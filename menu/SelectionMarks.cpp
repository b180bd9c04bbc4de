/*
 * Finds the current choices of each row and fits a ring from the art around them. On each
 * refresh() chosenOf() compares a row's control with its source and returns the nodes to mark,
 * then place() stretches one pooled clip around each. A row's pool grows to the largest number of
 * choices it has had, and spare clips are hidden, not removed. Between refreshes only the pools
 * and the sampled fills are kept; the choice itself is worked out anew.
 */
#include "menu/SelectionMarks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/MarksContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "stage/AssetLibrary.h"
#include "stage/Surface.h"

namespace poppet {

namespace marks = assets::marks;

namespace {

// Opacities closer than this count as the same, so a rounding difference does not lose the mark.
constexpr double kOpacityTolerance = 1e-6;

// The uniform scale of a node on the display.
double displayScale(const stage::Node& node)
{
    const stage::Matrix m = node.concatenatedMatrix();
    // The length of the transformed x unit, which a rotation leaves alone: a quarter turn at
    // double size has a = 0 and b = 2, and gives 2.
    return std::hypot(m.a, m.b);
}

// The nearest mask above the node, below the host: the strip window that clips what scrolls
// inside it. (The node's own mask cuts its box instead: shownBounds.)
stage::Node* windowOf(stage::Node& node, const stage::Node& host)
{
    for (stage::Node* n = node.parent(); n && n != &host; n = n->parent())
        if (n->mask()) return n->mask();
    return nullptr;
}

// A solid tint's colour (RGB multipliers 0), or none.
std::optional<stage::Rgba> solidColourOf(const stage::ColorTransform& ct)
{
    // A tint that lets some of the art's own colour through has no single colour to match a swatch
    // with.
    if (ct.redMultiplier != 0 || ct.greenMultiplier != 0 || ct.blueMultiplier != 0) return std::nullopt;
    // Rounded and clamped to whole channel values, since it is compared with a sampled pixel:
    // 254.6 and 300 both give 255.
    auto channel = [](double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); };
    return stage::Rgba{channel(ct.redOffset), channel(ct.greenOffset), channel(ct.blueOffset), 255};
}

bool sameColour(stage::Rgba a, stage::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

stage::Rect shownBounds(const stage::Node& node, const stage::Node& space)
{
    stage::Rect box = node.boundsIn(&space);
    if (const stage::Node* mask = node.mask()) {
        const stage::Rect cut = mask->boundsIn(&space);
        const double l = std::max(box.x, cut.x), t = std::max(box.y, cut.y);
        const double r = std::min(box.right(), cut.right()), b = std::min(box.bottom(), cut.bottom());
        // Boxes that do not meet give a size of 0, not a negative one: a box from 0 to 10 cut by a
        // mask from 20 to 30 has l = 20, r = 10 and width 0.
        box = {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    return box;
}

// With a null `top` the climb goes on to the root. The visibility of `top` itself is not looked
// at.
bool shownBelow(const stage::Node& node, const stage::Node* top)
{
    for (const stage::Node* n = &node; n && n != top; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

// Per row: its pool of mark clips, and the swatches' sampled fills (a colour strip's swatches
// keep their colours, so each is sampled once).
struct SelectionMarks::RowState {
    // Points into the caller's table, which must therefore outlive the marks.
    const MarkRow* row;
    std::vector<stage::NodeRef> pool;
    // Entry i belongs to child i of the strip; the node is kept beside the colour to notice when
    // another child has taken its place.
    std::vector<std::pair<stage::NodeRef, stage::Rgba>> fills;
};

SelectionMarks::SelectionMarks(stage::Container& host, std::span<const MarkRow> rows, stage::AssetLibrary& library,
                               const stage::Node* units)
    : m_host(host), m_library(library), m_units(const_cast<stage::Node*>(units ? units : &host))
{
    auto layer = std::make_unique<stage::Container>();
    layer->setName(kMarksLayerName);
    layer->setMouseEnabled(false);  // presses go through to the controls beneath
    layer->setMouseChildren(false);
    m_layer = &host.addChild(std::move(layer));
    for (const MarkRow& row : rows) m_rows.push_back(std::make_unique<RowState>(RowState{&row, {}, {}}));
}

SelectionMarks::~SelectionMarks() = default;

stage::Node* SelectionMarks::sourceRoot(const MarkRow& row, const MarkSources& sources)
{
    switch (row.from) {
    case From::Source: return sources.source;
    case From::Host: return &m_host;
    case From::ShownChild:
        // The first match in the list's order wins, and a shown child without the path is passed
        // over.
        if (auto* list = dynamic_cast<stage::Container*>(nodeAt(&m_host, row.within.text)))
            for (const auto& child : list->children())
                if (child->visible() && nodeAt(child.get(), row.source.text)) return child.get();
        return nullptr;
    }
    return nullptr;
}

std::vector<stage::Node*> SelectionMarks::chosenOf(const MarkRow& row, RowState& state, const MarkSources& sources)
{
    std::vector<stage::Node*> chosen;
    stage::Node* control = nodeAt(&m_host, row.control.text);
    // A hidden control yields no choices, which makes refresh() hide the row's marks.
    if (!control || !shownBelow(*control, &m_host)) return chosen;
    stage::Node* root = sourceRoot(row, sources);
    stage::Node* source = row.source.text.empty() ? nullptr : nodeAt(root, row.source.text);
    const bool sourceShown = source && shownBelow(*source, root);

    switch (row.chosen) {
    case Chosen::SourceHidden:
    case Chosen::SourceShown:
        // A missing source marks nothing in either case; it does not count as hidden.
        if (source && sourceShown == (row.chosen == Chosen::SourceShown)) chosen.push_back(control);
        return chosen;
    case Chosen::MenuFlag:
        if (sources.menu && row.flag && sources.menu->*row.flag) chosen.push_back(control);
        return chosen;
    default: break;
    }

    auto* list = dynamic_cast<stage::Container*>(control);
    if (!list) return chosen;
    // What is worn must show; a colour or an opacity is kept while its layer is hidden, and
    // comes back with it.
    const bool worn = row.chosen == Chosen::SameFrame || row.chosen == Chosen::ShownPiece ||
                      row.chosen == Chosen::NamedPiece;
    if (worn && !sourceShown) return chosen;
    if (row.chosen != Chosen::MenuNumber && !source) return chosen;

    std::optional<stage::Rgba> tint;
    if (row.chosen == Chosen::SameFill) {
        tint = solidColourOf(source->colorTransform());
        if (!tint) return chosen;
        // Another number of children means that the indices may have shifted, so all samples are
        // dropped and taken again below.
        if (state.fills.size() != size_t(list->numChildren())) state.fills.clear();
    }
    auto* pieces = dynamic_cast<stage::Container*>(source);
    for (int i = 0; i < list->numChildren(); ++i) {
        stage::Node* child = list->childAt(i);
        bool isChosen = false;
        switch (row.chosen) {
        case Chosen::SameFrame:
            if (stage::Node* design = nodeAt(child, row.part.text)) isChosen = frameOf(design) == frameOf(source);
            break;
        case Chosen::ShownPiece:
            // Paired by position, so the previews must stand in the same order as the pieces they
            // stand for.
            if (stage::Node* piece = pieces ? pieces->childAt(i) : nullptr) isChosen = piece->visible();
            break;
        case Chosen::NamedPiece:
            if (stage::Node* piece = pieces ? pieces->childByName(child->name()) : nullptr) isChosen = piece->visible();
            break;
        case Chosen::SameFill: {
            // Another node at i drops the samples from i on, and the loop takes them again as it
            // goes. If child 2 of 5 is replaced, entries 0 and 1 stay while 2, 3 and 4 are sampled
            // anew.
            if (state.fills.size() <= size_t(i) || state.fills[size_t(i)].first.get() != child) {
                state.fills.resize(size_t(i));
                // The same pixel getColours() takes as the fill, read through snapClip() so that
                // the menu's last sample stays untouched.
                state.fills.emplace_back(child, snapClip(*child)->pixel(0, 0));
            }
            isChosen = sameColour(state.fills[size_t(i)].second, *tint);
            break;
        }
        case Chosen::SameOpacity: isChosen = std::abs(child->alpha() - source->alpha()) < kOpacityTolerance; break;
        case Chosen::MenuNumber:
            // The menu counts from 1: a field of 3 marks child 2, and a field of 0 marks none.
            isChosen = sources.menu && row.number && sources.menu->*row.number == i + 1;
            break;
        case Chosen::SourceHidden:
        case Chosen::SourceShown:
        case Chosen::MenuFlag: break;
        }
        if (isChosen) chosen.push_back(child);
    }
    return chosen;
}

std::vector<stage::Node*> SelectionMarks::marked(const MarkRow& row, const MarkSources& sources)
{
    // Rows are matched by address, so a copy of a row finds no state and gives an empty result.
    for (auto& state : m_rows)
        if (state->row == &row) return chosenOf(row, *state, sources);
    return {};
}

Look SelectionMarks::lookOf(const MarkRow& row, stage::Node& chosen, const MarkSources& sources)
{
    if (row.look != Look::TakeOff || !row.takesOff) return row.look;
    // Without a source the test cannot be run, and the mark falls back to the check.
    return sources.source && row.takesOff(chosen, *sources.source) ? Look::TakeOff : Look::Check;
}

void SelectionMarks::place(stage::Clip& mark, const stage::Rect& box, Look look, double unit)
{
    sendTo(&mark, look == Look::TakeOff ? marks::kWornLook : marks::kChosenLook);
    // Limits the corners to half of the shorter side so that they meet but never cross: in a box
    // 10 wide and 30 high they reach 5 at most.
    const double reach = std::min({marks::kCornerReach * unit, box.width / 2, box.height / 2});
    // Clockwise from the top left, paired by index with the names in kCorners.
    const stage::Point corners[4] = {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};
    for (size_t i = 0; i < marks::kCorners.size(); ++i)
        if (stage::Node* c = mark.childByName(marks::kCorners[i])) {
            c->setPosition(corners[i].x, corners[i].y);
            c->setScale(reach / marks::kCornerReach);
        }
    // What is left between the corners. It is used directly as a scale, which relies on side art
    // one unit long: a width of 100 with a reach of 12 gives 76.
    const double across = box.width - 2 * reach, down = box.height - 2 * reach;
    auto side = [&](std::string_view name, double x, double y, double sx, double sy) {
        if (stage::Node* s = mark.childByName(name)) {
            s->setPosition(x, y);
            s->setScaleX(sx);
            s->setScaleY(sy);
            // In a small box the corners may use up a whole edge, and a side with no length left
            // is hidden.
            s->setVisible(sx > 0 && sy > 0);
        }
    };
    const double k = reach / marks::kCornerReach;
    side(marks::kTop, box.x + reach, box.y, across, k);
    side(marks::kBottom, box.x + reach, box.bottom(), across, k);
    side(marks::kLeft, box.x, box.y + reach, k, down);
    side(marks::kRight, box.right(), box.y + reach, k, down);
    if (stage::Node* badge = mark.childByName(marks::kBadge)) {
        // The inset shrinks with the corners, so the badge keeps its place in the ring at the
        // lower right.
        const double inset = marks::kBadgeInset * k;
        badge->setPosition(box.right() - inset, box.bottom() - inset);
        badge->setScale(k);
        badge->setVisible(look != Look::Ring);
    }
}

void SelectionMarks::refresh(const MarkSources& sources)
{
    auto* layer = this->layer();
    if (!layer) return;
    // Marks keep to the menu's units: a panel scaled inside the menu draws them at its size.
    const stage::Node* units = m_units.get();
    const double hostScale = displayScale(m_host);
    // Host units per unit of the mark's art. In a menu shown at 2, a panel scaled by 0.5 shows at
    // 1, so the unit is 2 and cancels the panel's own scale. A host scaled to 0 would divide by
    // zero and takes 1 instead.
    const double unit = units && hostScale > 0 ? displayScale(*units) / hostScale : 1;

    for (auto& state : m_rows) {
        const std::vector<stage::Node*> chosen = chosenOf(*state->row, *state, sources);
        while (state->pool.size() < chosen.size()) {
            auto made = m_library.make(std::string(marks::kSelectionMark));
            auto* clip = dynamic_cast<stage::Clip*>(made.get());
            if (!clip) return;  // no mark art: nothing to draw with
            state->pool.emplace_back(&layer->addChild(std::move(made)));
        }
        for (size_t i = 0; i < state->pool.size(); ++i) {
            auto* mark = state->pool[i].as<stage::Clip>();
            if (!mark) continue;
            if (i >= chosen.size()) {
                mark->setVisible(false);
                continue;
            }
            stage::Node* window = windowOf(*chosen[i], m_host);
            stage::Rect box = shownBounds(*chosen[i], *layer);
            if (window) {
                // Strips scroll sideways: a swatch as tall as its window keeps its whole ring
                // inside it, top and bottom, while its ends go out of sight with the swatch.
                const stage::Rect w = window->boundsIn(layer);
                const double inset = marks::kRingHalfWidth * unit;
                // With a window from 0 to 50 and an inset of 2, a swatch from 0 to 50 gets a ring
                // from 2 to 48. If nothing would be left between top and bottom, the box stays as
                // it is and the mask cuts the ring.
                const double top = std::max(box.y, w.y + inset), bottom = std::min(box.bottom(), w.bottom() - inset);
                if (bottom > top) box = {box.x, top, box.width, bottom - top};
            }
            // The box is in the layer's coordinates and the parts are set inside the mark, which
            // fits because the mark itself is never moved or scaled.
            place(*mark, box, lookOf(*state->row, *chosen[i], sources), unit);
            // Set on each refresh because a pooled mark may have served another child before; a
            // null window clears the old mask.
            mark->setMask(window);
            mark->setVisible(true);
        }
    }
}

}  // namespace poppet
