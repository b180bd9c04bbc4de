// Selection marks: a ring (with a check, or with a cross where a second tap takes the choice
// off) around every preview, swatch or thumbnail that shows the current choice. One generic
// routine over a small table: each row names a control of its host (a list whose children are
// the choices, or one button) and how to tell from the doll's layers (or, for the scene bar,
// from the scene) which child is chosen. The marks are read from the layers on every tick, so
// they follow every pick, the random looks and the initial look without any handler's help.
//
// The marks change nothing a handler sees: they live in one container of their own on top of
// the host ("selectionMarks", never inside a list, strip, palette or swatch), take no presses
// (mouse off, so a press goes through to the control beneath), and share the window mask of a
// strip so they scroll out of sight with it.
//
// How a panel adds its marks: one row per marked control, in a table built once from the
// contract's names, handed to the navigator in the panel's row (`.marks = topsMarks()`,
// menu/Navigator.h):
//   std::span<const MarkRow> topsMarks()
//   {
//       static const std::vector<MarkRow> rows = {
//           {g::kTops, Chosen::ShownPiece, g::kTops, "", Look::Check},       // preview i: piece i worn
//           {g::kTopsColours, Chosen::SameFill, pathOf({g::kTops, "#0", d::kShapes})},
//           {g::kTopsPattern, Chosen::MenuNumber, "", "", Look::Ring, &MenuPanel::currentTopsPattern},
//           {g::kTopsGold, Chosen::MenuFlag, "", "", Look::Ring, nullptr, &MenuPanel::goldTops},
//           {.control = g::kSkirt, .chosen = Chosen::NamedPiece, .source = d::kSkirt, .look = Look::TakeOff,
//            .takesOff = skirtComesOff},                                    // off only in the same look
//           {.control = "draggieColours", .chosen = Chosen::SameFill, .source = d::kShapes,
//            .from = From::ShownChild, .within = "draggies"},                // what the next copy takes
//       };
//       return rows;
//   }
// Peers: menu/PressedLook.h (the look of a press), menu/MenuMarks.h (the menu's marks, driven
// by its tick), assets/MarksContract.h (the mark's art).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage { class AssetLibrary; }

namespace poppet {

// The container of a host's marks, on top of its controls.
inline constexpr const char* kMarksLayerName = "selectionMarks";

class MenuPanel;

// How a row tells which child of its control is the current choice. `source` is a path below
// where the row's From says (the doll, for most). A style or piece counts only while it is worn
// (the source and the layers above it shown); a colour or an opacity counts while its layer is
// hidden too, since it comes back with the layer.
enum class Chosen {
    SameFrame,     // the child whose `part` shows the frame the source shows
    ShownPiece,    // child i, while piece i of the source (a choice layer) is shown
    NamedPiece,    // the child, while the source's piece of the same name is shown
    SameFill,      // the swatch whose sampled fill colour is the source's solid tint
    SameOpacity,   // the button whose own opacity is the source's opacity
    SourceHidden,  // the control itself, while the source is hidden (an off button)
    SourceShown,   // the control itself, while the source is shown (a button that puts it on)
    MenuNumber,    // child i, while the menu's number field is i + 1 (a pattern palette)
    MenuFlag,      // the control itself, while the menu's flag is on (a gold toggle)
};

// The mark's look: a ring; a ring and a check; a ring and a cross, for a choice that a second
// tap on it takes off again.
enum class Look { Ring, Check, TakeOff };

// Where a row's `source` path starts.
enum class From {
    Source,      // the marks' source: the doll (the scene for the scene bar)
    Host,        // the host: a choice its own controls keep (a garment's first preview)
    ShownChild,  // the first shown child of the host's list `within` that has the path: a palette
                 // whose shown pieces carry what the next copy made from them takes
};

// A dotted path (core/Layers.h), from a contract name, a literal or a built path alike.
struct MarkPath {
    std::string text;
    MarkPath() = default;
    MarkPath(std::string_view path) : text(path) {}  // NOLINT: implicit, so rows read plainly
    MarkPath(const char* path) : text(path) {}       // NOLINT
    MarkPath(std::string path) : text(std::move(path)) {}  // NOLINT
};

struct MarkRow {
    MarkPath control;  // below the host
    Chosen chosen;
    MarkPath source = {};
    MarkPath part = {};  // SameFrame: the child's sub-layer that shows its design ("" = itself)
    Look look = Look::Ring;
    int MenuPanel::*number = nullptr;  // MenuNumber
    bool MenuPanel::*flag = nullptr;   // MenuFlag
    From from = From::Source;
    MarkPath within = {};  // From::ShownChild: the list below the host
    // A TakeOff row whose second tap takes the choice off only sometimes (a piece that comes off
    // when it wears its preview's look, and takes the look otherwise): whether it does now, for
    // the chosen child, given the marks' source (the doll). Where it does not, the ring wears the
    // check. Unset: it always does.
    std::function<bool(stage::Node& chosen, stage::Node& source)> takesOff = {};
};

// What the rows read: the node their `source` paths start from, and the menu (null for the
// scene bar) for the MenuNumber and MenuFlag rows.
struct MarkSources {
    stage::Node* source = nullptr;
    const MenuPanel* menu = nullptr;
};

class SelectionMarks {
public:
    // `units` is the node whose units the mark's art is drawn in (the menu for a panel that is
    // scaled inside it; the host itself otherwise).
    SelectionMarks(stage::Container& host, std::span<const MarkRow> rows, stage::AssetLibrary& library,
                   const stage::Node* units = nullptr);
    ~SelectionMarks();
    SelectionMarks(const SelectionMarks&) = delete;
    SelectionMarks& operator=(const SelectionMarks&) = delete;

    // Fits a mark around every child that shows the current choice and hides the rest.
    void refresh(const MarkSources& sources);

    // The children each row marks now (for the tests and the headless player's eyes).
    std::vector<stage::Node*> marked(const MarkRow& row, const MarkSources& sources);
    // The container that holds the marks (null when the art has no mark).
    stage::Container* layer() const { return m_layer.as<stage::Container>(); }

private:
    struct RowState;
    std::vector<stage::Node*> chosenOf(const MarkRow& row, RowState& state, const MarkSources& sources);
    stage::Node* sourceRoot(const MarkRow& row, const MarkSources& sources);
    static Look lookOf(const MarkRow& row, stage::Node& chosen, const MarkSources& sources);
    void place(stage::Clip& mark, const stage::Rect& box, Look look, double unit);

    stage::Container& m_host;
    stage::AssetLibrary& m_library;
    stage::NodeRef m_units;
    stage::NodeRef m_layer;
    std::vector<std::unique_ptr<RowState>> m_rows;
};

// Whether the node and every ancestor up to (not including) `top` are visible.
bool shownBelow(const stage::Node& node, const stage::Node* top);
// The node's bounds in `space`, cut to its own mask where it has one (a thumbnail shown
// through a window of its own).
stage::Rect shownBounds(const stage::Node& node, const stage::Node& space);

}  // namespace poppet
