// The garment panels' marks (see panels/GarmentMarks.h).
#include "panels/GarmentMarks.h"

#include <map>
#include <string>

#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/GarmentFamily.h"
#include "menu/GarmentWalk.h"
#include "menu/MenuPanel.h"
#include "stage/Assert.h"

namespace poppet {

namespace {

namespace d = assets::doll;

// How a kind of piece pick tells the worn piece, and whether a second tap on it takes it off.
struct PickMark {
    Chosen chosen;  // previews named like their doll pieces are told by name, the others by index
    Look look;
    bool lookDecides;  // it comes off only while it wears the preview's look (the look test)
};

PickMark pickMarkOf(PiecePick pick)
{
    switch (pick) {
    case PiecePick::ByIndex: return {Chosen::ShownPiece, Look::Check, false};  // tops: no way off
    case PiecePick::ByNameOrOff: return {Chosen::NamedPiece, Look::TakeOff, true};
    case PiecePick::ByName: return {Chosen::NamedPiece, Look::Check, false};  // pants: no way off
    case PiecePick::Toggle: return {Chosen::ShownPiece, Look::TakeOff, false};
    case PiecePick::OnePiece: return {Chosen::NamedPiece, Look::TakeOff, true};
    }
    return {Chosen::ShownPiece, Look::Check, false};
}

MarkRow wornRow(const GarmentRow& row, const GarmentList& list)
{
    const PickMark mark = pickMarkOf(row.pick);
    MarkRow out{.control = list.previews.list, .chosen = mark.chosen, .source = list.doll, .look = mark.look};
    if (mark.lookDecides)
        out.takesOff = [test = row.look, doll = std::string(list.doll)](stage::Node& preview, stage::Node& girl) {
            const stage::Node* piece = nodeAt(&girl, pathOf({doll, preview.name()}));
            return piece && looksAlike(test, *piece, preview);
        };
    return out;
}

}  // namespace

std::vector<MarkRow> garmentMarkRows(const GarmentRow& row)
{
    const garmentnames::GarmentNames& n = row.names;
    // The first preview of the first list keeps what the colour picks save and restore.
    const std::string first = pathOf({row.lists.front().previews.list, "#0"});
    auto fromFirst = [&](std::string_view control, Chosen chosen, std::string_view part) {
        return MarkRow{.control = control, .chosen = chosen, .source = pathOf({first, part}), .from = From::Host};
    };
    std::vector<MarkRow> rows;
    for (const GarmentList& list : row.lists) rows.push_back(wornRow(row, list));
    rows.push_back(fromFirst(n.colours, Chosen::SameFill, d::kShapes));
    rows.push_back(fromFirst(n.patternColours, Chosen::SameFill, d::kShapes3));
    rows.push_back(fromFirst(n.patternColours2, Chosen::SameFill, d::kShapes2));
    rows.push_back(fromFirst(n.patternsAlpha, Chosen::SameOpacity, d::kShapes3));
    rows.push_back(fromFirst(n.patternsAlpha2, Chosen::SameOpacity, d::kShapes2));
    if (!n.alpha.empty()) rows.push_back(fromFirst(n.alpha, Chosen::SameOpacity, d::kShapes));
    rows.push_back({.control = n.pattern, .chosen = Chosen::MenuNumber, .number = row.pattern});
    rows.push_back({.control = n.gold, .chosen = Chosen::MenuFlag, .flag = row.gold});
    return rows;
}

std::span<const MarkRow> garmentMarks(int panel)
{
    static const std::map<int, std::vector<MarkRow>> tables = [] {
        std::map<int, std::vector<MarkRow>> out;
        for (const GarmentRow& row : garmentFamily()) out.emplace(row.names.panel, garmentMarkRows(row));
        return out;
    }();
    auto it = tables.find(panel);
    STAGE_ASSERT(it != tables.end(), ("panel " + std::to_string(panel) + " holds no garment").c_str());
    return it == tables.end() ? std::span<const MarkRow>{} : std::span<const MarkRow>(it->second);
}

}  // namespace poppet
