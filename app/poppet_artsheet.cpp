// poppet-artsheet: renders every design of every layer and symbol of the art into labelled
// contact sheets, one PNG per family (doll, shell, menu, facePanel, hairPanel), for review, and
// wardrobe.png: every design of the wardrobe (art/wardrobe/Wardrobe.h) worn on the body.
//   poppet-artsheet OUTDIR
// For each class key a family registers: the class as made; each further frame of a clip; each
// design of a styled layer (a clip whose sub-layer clips share one frame count, shown together);
// and, two levels down, the same for its named children, so the doll's face, hair and body
// layers each get their own rows. Empty drawings are left out. Bad arguments: one line on
// standard error, exit code 2.
//
//   poppet-artsheet --wear SPEC [--wear SPEC ...] [--scale S] OUT.png
// draws one whole doll per SPEC side by side, dressed as SPEC says: comma-separated
// LAYER:DESIGN pairs with DESIGN counted from 1. A choice layer shows the piece that shows
// that design (`tops:3`, `pants:2`, `skirt:4`, `jacket:1`, `gloves:2`; in `shoes`, `shoes:K`
// and `item:K` name shoesK and itemK); a styled layer is shown on that design (`collar:2`,
// `wings:1`, `hair:5` with `hair2`); `hood:1`, `cape:1` and `scarf:1` show the hood's, the
// cape's and the scarf's layers. The doll is the art alone, with no game classes bound.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/Families.h"
#include "art/doll/BodyArt.h"
#include "art/wardrobe/Wardrobe.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Bitmap.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/Text.h"

namespace {

constexpr int kColumns = 8;
constexpr int kCellWidth = 180;
constexpr int kCellHeight = 200;
constexpr int kLabelHeight = 22;
constexpr int kPad = 8;
constexpr size_t kMaxCells = 1200;  // a sheet stays a size an image viewer opens

struct Family {
    const char* name;
    void (*registerArt)(stage::AssetLibrary&);
};

constexpr Family kFamilies[] = {
    {"doll", art::registerDollArt},
    {"shell", art::registerShellArt},
    {"menu", art::registerMenuArt},
    {"facePanel", art::registerFacePanelArt},
    {"hairPanel", art::registerHairPanelArt},
    {"draggies", art::registerDraggieArt},
};

// A cell: the drawing and its label, placed in the grid when the sheet is painted.
struct Cell {
    std::string label;
    std::shared_ptr<stage::Surface> picture;
};

class Sheet {
public:
    void add(const std::string& label, const stage::Node& node) { add(label, node, node.localBounds()); }

    // The part `b` of the node, in its own units.
    void add(const std::string& label, const stage::Node& node, stage::Rect b)
    {
        if (m_cells.size() >= kMaxCells) return;
        if (b.isEmpty()) return;
        const double w = kCellWidth - 2 * kPad, h = kCellHeight - kLabelHeight - 2 * kPad;
        double s = std::min({w / b.width, h / b.height, 4.0});
        stage::Matrix m = stage::Matrix::translation(kPad + (w - b.width * s) / 2 - b.x * s,
                                                     kPad + (h - b.height * s) / 2 - b.y * s) *
                          stage::Matrix::scaling(s, s);
        m_cells.push_back({label, stage::capture(node, kCellWidth, kCellHeight - kLabelHeight, m)});
    }

    bool write(const std::string& path, std::string* error) const
    {
        const int rows = std::max<int>(1, int((m_cells.size() + kColumns - 1) / kColumns));
        auto sheet = stage::Surface::create(kColumns * kCellWidth, rows * kCellHeight);
        sheet->fill(stage::Rgba::fromHex(0xffffff));
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const double x = double(i % kColumns) * kCellWidth, y = double(i / kColumns) * kCellHeight;
            stage::Bitmap frame(m_cells[i].picture);
            drawFrame(*sheet, x, y);
            stage::drawInto(*sheet, frame, stage::Matrix::translation(x, y));
            stage::TextStyle style;
            style.size = 11;
            style.color = stage::Rgba::fromHex(0x333333);
            stage::Text label(m_cells[i].label, style);
            stage::drawInto(*sheet, label, stage::Matrix::translation(x + 6, y + kCellHeight - 8));
        }
        return sheet->writePng(path, error);
    }

    size_t size() const { return m_cells.size(); }

private:
    static void drawFrame(stage::Surface& sheet, double x, double y)
    {
        stage::Shape box;
        box.editGraphics().lineStyle(1, stage::Rgba::fromHex(0xdddddd)).drawRect(0.5, 0.5, kCellWidth - 1, kCellHeight - 1);
        box.editGraphics().lineStyle(0).beginFill(stage::Rgba::fromHex(0xf6f6f6)).drawRect(1, kCellHeight - kLabelHeight, kCellWidth - 2, kLabelHeight - 1).endFill();
        stage::drawInto(sheet, box, stage::Matrix::translation(x, y));
    }
    std::vector<Cell> m_cells;
};

// The frame count shared by every clip child, or 0 when they differ or there are none.
int sharedDesignCount(const stage::Container& c)
{
    int count = 0;
    for (const auto& child : c.children()) {
        auto* clip = dynamic_cast<const stage::Clip*>(child.get());
        if (!clip) continue;
        if (count == 0) count = clip->totalFrames();
        if (clip->totalFrames() != count) return 0;
    }
    return count > 1 ? count : 0;
}

void showAll(stage::Container& c, int frame)
{
    for (const auto& child : c.children())
        if (auto* clip = dynamic_cast<stage::Clip*>(child.get())) clip->gotoAndStop(frame);
}

void addCells(stage::Node& node, const std::string& label, int depth, Sheet& sheet)
{
    auto* clip = dynamic_cast<stage::Clip*>(&node);
    auto* container = dynamic_cast<stage::Container*>(&node);
    if (clip && clip->totalFrames() > 1) {
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            sheet.add(label + " " + std::to_string(f), node);
        }
        clip->gotoAndStop(1);
        return;
    }
    if (container) {
        if (int designs = sharedDesignCount(*container)) {
            for (int f = 1; f <= designs; ++f) {
                showAll(*container, f);
                sheet.add(label + " " + std::to_string(f), node);
            }
            showAll(*container, 1);
            return;
        }
    }
    sheet.add(label, node);
    if (!container || depth >= 2) return;
    for (const auto& child : container->children())
        if (!child->name().empty() && dynamic_cast<stage::Container*>(child.get()))
            addCells(*child, label + "." + child->name(), depth + 1, sheet);
}

// The wardrobe's families, each design worn on the body and framed around the design.
struct WardrobeFamily {
    const char* name;
    std::function<const art::Layer&()> designs;
};

const std::vector<WardrobeFamily>& wardrobeFamilies()
{
    namespace w = art::wardrobe;
    using P = w::CapePart;
    static const std::vector<WardrobeFamily> rows = {
        {"tops", w::tops}, {"topsBot", w::topsBot}, {"sleeves", w::sleeves}, {"tightSleeves", w::tightSleeves},
        {"pantsBase", w::pantsBase}, {"pants", w::pants}, {"skirts", w::skirts}, {"skirtPartners", w::skirtPartners},
        {"collars", w::collars}, {"jackets", w::jackets}, {"gloves", w::gloves}, {"shoes", w::shoes},
        {"items", w::items}, {"wings", w::wings}, {"belts", w::belts}, {"glasses", w::glasses},
        {"headbands", w::headbands}, {"necklaces", w::necklaces}, {"earrings", w::earrings},
        {"bracelets", w::bracelets},
        {"hood1", []() -> const art::Layer& { return w::capePart(P::Hood1); }},
        {"hood2", []() -> const art::Layer& { return w::capePart(P::Hood2); }},
        {"hood3", []() -> const art::Layer& { return w::capePart(P::Hood3); }},
        {"cape4", []() -> const art::Layer& { return w::capePart(P::Cape4); }},
        {"cape5", []() -> const art::Layer& { return w::capePart(P::Cape5); }},
        {"clasps", []() -> const art::Layer& { return w::capePart(P::Clasps); }},
        {"scarf", []() -> const art::Layer& { return w::capePart(P::Scarf); }},
    };
    return rows;
}

void addWardrobeCells(Sheet& sheet)
{
    constexpr double kMargin = 12;
    for (const auto& family : wardrobeFamilies()) {
        const art::Layer& designs = family.designs();
        for (int k = 1; k <= designs.count(); ++k) {
            stage::Container worn;
            worn.addChild(art::makeBody());
            auto& piece = worn.addChild(designs.make("piece"));
            art::showDesign(static_cast<stage::Container&>(piece), k);
            stage::Rect b = piece.localBounds();
            if (b.isEmpty()) continue;
            b = {b.x - kMargin, b.y - kMargin, b.width + 2 * kMargin, b.height + 2 * kMargin};
            sheet.add(std::string(family.name) + " " + std::to_string(k), worn, b);
        }
    }
}

int usage(const std::string& message)
{
    std::cerr << "poppet-artsheet: " << message
              << " (usage: poppet-artsheet OUTDIR | poppet-artsheet --wear SPEC... [--scale S] OUT.png)\n";
    return 2;
}

// ---- Dolls dressed from the command line ------------------------------------------------------

void showOnFrame(stage::Container& layer, int design)
{
    layer.setVisible(true);
    showAll(layer, design);
}

// The piece of a choice layer whose sub-layers show `design`.
stage::Node* pieceShowing(stage::Container& layer, int design, const std::string& prefix = "")
{
    for (const auto& child : layer.children()) {
        auto* piece = dynamic_cast<stage::Container*>(child.get());
        if (!piece || piece->name().rfind(prefix, 0) != 0) continue;
        for (const auto& sub : piece->children()) {
            auto* clip = dynamic_cast<stage::Clip*>(sub.get());
            if (clip && clip->currentFrame() == design) return piece;
        }
    }
    return nullptr;
}

// Dresses the doll by one LAYER:DESIGN pair; false (with the reason) when it names nothing.
bool wear(stage::Container& girl, const std::string& pair, std::string* error)
{
    const auto colon = pair.find(':');
    int design = 0;
    try {
        if (colon != std::string::npos) design = std::stoi(pair.substr(colon + 1));
    } catch (...) {
    }
    if (colon == std::string::npos || design < 1) {
        *error = "not LAYER:DESIGN: " + pair.substr(0, 60);
        return false;
    }
    const std::string name = pair.substr(0, colon);
    auto layerNamed = [&girl](const std::string& n) { return girl.child<stage::Container>(n); };
    static const std::map<std::string, std::vector<std::string>> kGroups = {
        {"hood", {"cape1", "cape2", "cape3"}}, {"cape", {"cape4", "cape5", "clasps"}}, {"hair", {"hair", "hair2"}}};
    if (auto group = kGroups.find(name); group != kGroups.end()) {
        for (const auto& n : group->second)
            if (auto* layer = layerNamed(n)) showOnFrame(*layer, design);
        return true;
    }
    const bool inShoes = name == "shoes" || name == "item";
    auto* layer = layerNamed(inShoes ? "shoes" : name);
    if (!layer) {
        *error = "no layer " + name.substr(0, 60);
        return false;
    }
    layer->setVisible(true);
    if (sharedDesignCount(*layer) > 0) {  // a styled layer
        showOnFrame(*layer, design);
        return true;
    }
    stage::Node* piece = pieceShowing(*layer, design, inShoes ? name : "");
    if (!piece) {
        *error = "no design " + std::to_string(design) + " in " + name;
        return false;
    }
    piece->setVisible(true);
    return true;
}

int wearMain(const std::vector<std::string>& args)
{
    std::vector<std::string> specs;
    double scale = 1;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--wear" || a == "--scale") && i + 1 >= args.size()) return usage(a + " needs a value");
        if (a == "--wear") specs.push_back(args[++i]);
        else if (a == "--scale") {
            try {
                scale = std::stod(args[++i]);
            } catch (...) {
                scale = 0;
            }
            if (!(scale > 0 && scale <= 4)) return usage("--scale takes a number above 0 and at most 4");
        } else if (!a.empty() && a[0] == '-') return usage("unknown option " + a.substr(0, 60));
        else if (out.empty()) out = a;
        else return usage("more than one output file");
    }
    if (specs.empty() || out.empty()) return usage("--wear needs at least one SPEC and an output file");

    stage::AssetLibrary library;
    art::registerArt(library);
    constexpr double kDollWidth = 400, kDollHeight = 620;
    const int cellW = int(kDollWidth * scale), cellH = int(kDollHeight * scale);
    auto sheet = stage::Surface::create(cellW * int(specs.size()), cellH);
    sheet->fill(stage::Rgba::fromHex(0xffffff));
    for (size_t k = 0; k < specs.size(); ++k) {
        auto node = library.make("girl");
        auto* girl = dynamic_cast<stage::Container*>(node.get());
        if (!girl) return usage("the art has no doll");
        std::string rest = specs[k], error;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string pair = rest.substr(0, comma);
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
            if (!pair.empty() && !wear(*girl, pair, &error)) return usage(error);
        }
        auto picture = stage::capture(*girl, cellW, cellH,
                                      stage::Matrix::translation(cellW * 0.5, 10 * scale) *
                                          stage::Matrix::scaling(scale, scale));
        stage::Bitmap bitmap(picture);
        stage::drawInto(*sheet, bitmap, stage::Matrix::translation(double(cellW) * double(k), 0));
    }
    std::string error;
    if (!sheet->writePng(out, &error)) {
        std::cerr << "poppet-artsheet: cannot write " << out << ": " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--wear") return wearMain({argv + 1, argv + argc});
    if (argc != 2) return usage(argc < 2 ? "no output folder given" : "too many arguments");
    const std::string outDir = argv[1];
    if (outDir.empty() || outDir[0] == '-') return usage("unknown option " + outDir);
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec || !std::filesystem::is_directory(outDir)) return usage("cannot make the folder " + outDir);

    stage::AssetLibrary library;
    art::registerArt(library);
    for (const auto& family : kFamilies) {
        stage::AssetLibrary probe;  // which keys this family registers
        family.registerArt(probe);
        Sheet sheet;
        for (const auto& key : probe.keys()) {
            auto node = library.make(key);
            if (node) addCells(*node, key, 0, sheet);
        }
        const std::string path = (std::filesystem::path(outDir) / (std::string(family.name) + ".png")).string();
        std::string error;
        if (!sheet.write(path, &error)) {
            std::cerr << "poppet-artsheet: cannot write " << path << ": " << error << '\n';
            return 1;
        }
        std::cout << path << ": " << sheet.size() << " drawings\n";
    }
    Sheet wardrobe;
    addWardrobeCells(wardrobe);
    const std::string path = (std::filesystem::path(outDir) / "wardrobe.png").string();
    std::string error;
    if (!wardrobe.write(path, &error)) {
        std::cerr << "poppet-artsheet: cannot write " << path << ": " << error << '\n';
        return 1;
    }
    std::cout << path << ": " << wardrobe.size() << " drawings\n";
    return 0;
}
