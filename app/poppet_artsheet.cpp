// poppet-artsheet: renders every design of every layer and symbol of the art into labelled
// contact sheets, one PNG per family (doll, shell, menu, facePanel, hairPanel), for review,
// wardrobe.png: every design of the wardrobe (art/wardrobe/Wardrobe.h) worn on the body, and
// patterns.png: every pattern tile repeated and worn on a sample top, tinted and with gold.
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
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "assets/PatternContract.h"
#include "host/common/FileWrite.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Bitmap.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/Text.h"

namespace {

// A sheet's grid; the default is the families' sheets.
struct SheetLayout {
    int columns = 8;
    int cellWidth = 180;
    int cellHeight = 200;
};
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
    explicit Sheet(SheetLayout layout = {}) : m_layout(layout) {}

    void add(const std::string& label, const stage::Node& node) { add(label, node, node.localBounds()); }

    // The part `b` of the node, in its own units.
    void add(const std::string& label, const stage::Node& node, stage::Rect b)
    {
        if (m_cells.size() >= kMaxCells) return;
        if (b.isEmpty()) return;
        const double w = m_layout.cellWidth - 2 * kPad, h = m_layout.cellHeight - kLabelHeight - 2 * kPad;
        double s = std::min({w / b.width, h / b.height, 4.0});
        stage::Matrix m = stage::Matrix::translation(kPad + (w - b.width * s) / 2 - b.x * s,
                                                     kPad + (h - b.height * s) / 2 - b.y * s) *
                          stage::Matrix::scaling(s, s);
        m_cells.push_back({label, stage::capture(node, m_layout.cellWidth, m_layout.cellHeight - kLabelHeight, m)});
    }

    bool write(const std::string& path, std::string* error) const
    {
        const int rows = std::max<int>(1, int((m_cells.size() + m_layout.columns - 1) / m_layout.columns));
        auto sheet = stage::Surface::create(m_layout.columns * m_layout.cellWidth, rows * m_layout.cellHeight);
        sheet->fill(stage::Rgba::fromHex(0xffffff));
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const double x = double(i % m_layout.columns) * m_layout.cellWidth;
            const double y = double(i / m_layout.columns) * m_layout.cellHeight;
            stage::Bitmap frame(m_cells[i].picture);
            drawFrame(*sheet, x, y);
            stage::drawInto(*sheet, frame, stage::Matrix::translation(x, y));
            stage::TextStyle style;
            style.size = 11;
            style.color = stage::Rgba::fromHex(0x333333);
            stage::Text label(m_cells[i].label, style);
            stage::drawInto(*sheet, label, stage::Matrix::translation(x + 6, y + m_layout.cellHeight - 8));
        }
        return host::writePngFile(path, *sheet, error);
    }

    size_t size() const { return m_cells.size(); }

private:
    void drawFrame(stage::Surface& sheet, double x, double y) const
    {
        stage::Shape box;
        box.editGraphics().lineStyle(1, stage::Rgba::fromHex(0xdddddd)).drawRect(0.5, 0.5, m_layout.cellWidth - 1, m_layout.cellHeight - 1);
        box.editGraphics().lineStyle(0).beginFill(stage::Rgba::fromHex(0xf6f6f6)).drawRect(1, m_layout.cellHeight - kLabelHeight, m_layout.cellWidth - 2, kLabelHeight - 1).endFill();
        stage::drawInto(sheet, box, stage::Matrix::translation(x, y));
    }
    SheetLayout m_layout;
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

// ---- The pattern tiles -------------------------------------------------------------------------
// One row per pattern (and per list group for the patterns that have variants): each layer's
// tile repeated 3 x 3 at the garments' scale, then a sample top worn on the body in the
// pattern's own colours over its swatch's background, with a solid tint on every layer, and with
// the gold foil through the first layer.

namespace pc = assets::patterns;
namespace d = assets::doll;

// A short-sleeved tee on the body template, only for showing the patterns at the size of a top.
art::PieceDesign sampleTop()
{
    art::Path half;
    half.moveTo({0, 184})
        .cubicTo({8, 184}, {14, 178}, {16, 169})
        .lineTo({57, 180})
        .cubicTo({66, 186}, {74, 204}, {80, 226})
        .lineTo({62, 233})
        .cubicTo({58, 225}, {55, 218}, {52, 212})
        .cubicTo({46, 240}, {38, 262}, {38, 276})
        .cubicTo({40, 288}, {46, 296}, {48, 302})
        .cubicTo({32, 306}, {14, 307}, {0, 307});
    const art::Path outline = art::symmetric(half);
    art::PieceDesign d;
    art::fill(d.silhouette, outline, art::hex(0xffffff));
    art::stroke(d.lines, outline, art::kOutline, art::colours::kNeutralLine);
    return d;
}

// The colours a swatch gives its pattern until the player recolours the palette (fill, line);
// patterns not listed keep the garment's own colours.
constexpr std::pair<int, std::pair<uint32_t, uint32_t>> kSwatchBackgrounds[] = {
    {2, {0xffe17e, 0xc29554}},  {3, {0xffc67b, 0xae6d45}},  {4, {0xb21938, 0x790d1f}},  {5, {0xffc7d3, 0xae6e77}},
    {7, {0x56494e, 0x413034}},  {10, {0x56494e, 0x413034}}, {12, {0xffa1ae, 0xae5962}}, {13, {0x226f60, 0x173d36}},
    {16, {0x23151e, 0x1a0d13}}, {17, {0x23151e, 0x1a0d13}},
};

// A player's pick for each pattern: garment fill, first and second pattern colour.
struct SampleTints {
    uint32_t fill, first, second;
};
const std::map<int, SampleTints> kSampleTints = {
    {2, {0x2e3a5f, 0xd9b45a, 0xf3e3c3}},  {3, {0xf4e9dc, 0x4f7cac, 0}},           {4, {0xfff4e8, 0xf08ca8, 0x5e9e6e}},
    {5, {0xddebf7, 0x3b6ea5, 0}},           {6, {0x2f3b57, 0xffffff, 0}},           {7, {0xf2c4ce, 0xffffff, 0}},
    {8, {0xffffff, 0xc0392b, 0}},           {9, {0xfff6ec, 0x5b8db8, 0xf2a65a}},  {10, {0x1f2a44, 0xf6d77a, 0xffffff}},
    {11, {0xf3ead8, 0x2f5d50, 0xb03a48}}, {12, {0xe9f2ee, 0x2f4858, 0xe07a5f}}, {13, {0x3b2c4f, 0xd8b45c, 0xf4c7d4}},
    {14, {0xe9eef8, 0xf6b7c8, 0x7a4a5a}}, {15, {0xfaf7f2, 0xc9a24a, 0x6e6a78}}, {16, {0xf7ebdd, 0x2e7d5b, 0x9cc98b}},
    {17, {0xfceff1, 0xc2185b, 0x4e8650}}, {18, {0xffffff, 0x7e57c2, 0}},
};

stage::BitmapFill tileFill(stage::AssetLibrary& library, std::string_view key)
{
    const double s = pc::kTileScale;
    return {library.bitmap(std::string(key)), std::string(key), stage::Matrix::scaling(s, s), stage::Repeat::Yes,
            stage::Smoothing::On};
}

// The swatch's fill and line for the pattern, or the garment's own colours for the others.
std::pair<uint32_t, uint32_t> swatchColours(int pattern)
{
    for (const auto& [number, colours] : kSwatchBackgrounds)
        if (number == pattern) return colours;
    return {art::colours::kNeutralFill.hex(), art::colours::kNeutralLine.hex()};
}

// The tile repeated 3 x 3 at the garments' scale, in doll units, over the swatch's fill.
std::unique_ptr<stage::Shape> tiledThreeByThree(stage::AssetLibrary& library, int pattern, std::string_view key)
{
    auto bitmap = library.bitmap(std::string(key));
    auto shape = std::make_unique<stage::Shape>();
    if (!bitmap) return shape;
    const double s = pc::kTileScale, w = 3 * bitmap->width() * s, h = 3 * bitmap->height() * s;
    shape->editGraphics().beginFill(art::hex(swatchColours(pattern).first)).drawRect(0, 0, w, h).endFill();
    shape->editGraphics().beginBitmapFill(bitmap, std::string(key), stage::Matrix::scaling(s, s)).drawRect(0, 0, w, h).endFill();
    return shape;
}

enum class Look { Swatch, Tinted, Gold };

// The pattern engine's step on one sub-layer: its first fill becomes the tile.
void drawPatternInto(stage::Container& piece, std::string_view sub, const stage::BitmapFill& tile)
{
    auto* layer = piece.child<stage::Container>(sub);
    auto* shape = layer && !layer->children().empty() ? dynamic_cast<stage::Shape*>(layer->children()[0].get()) : nullptr;
    if (!shape) return;
    stage::GraphicsData g = shape->readGraphicsData();
    if (auto* f = g.firstFill()) f->fill = tile;
    shape->setGraphicsData(std::move(g));
}

std::unique_ptr<stage::Container> wornPattern(stage::AssetLibrary& library, int pattern, std::string_view first,
                                              std::string_view second, Look look)
{
    static const art::Layer top = art::garmentLayer({sampleTop()});
    auto worn = std::make_unique<stage::Container>();
    worn->addChild(art::makeBody());
    auto& piece = static_cast<stage::Container&>(worn->addChild(top.make("top")));
    drawPatternInto(piece, d::kShapes3, tileFill(library, first));
    if (!second.empty()) drawPatternInto(piece, d::kShapes2, tileFill(library, second));
    piece.childByName(d::kShapes2)->setVisible(!second.empty());
    auto solid = [&](std::string_view sub, uint32_t colour) {
        piece.childByName(sub)->setColorTransform(stage::ColorTransform::solid(art::hex(colour)));
    };
    if (look == Look::Tinted) {
        const SampleTints& t = kSampleTints.at(pattern);
        solid(d::kShapes, t.fill);
        solid(d::kLines, art::darker(art::hex(t.fill), 0.45).hex());
        solid(d::kShapes3, t.first);
        if (t.second) solid(d::kShapes2, t.second);
    } else {
        solid(d::kShapes, swatchColours(pattern).first);
        solid(d::kLines, swatchColours(pattern).second);
    }
    if (look == Look::Gold) {
        // The gold rule: gold shows where the first pattern layer has paint. Both are cached so
        // the mask works by the layer's pixels, not by its fill's outline.
        stage::Node* gold = piece.childByName(d::kGold);
        stage::Node* mask = piece.childByName(d::kShapes3);
        gold->setVisible(true);
        gold->setCacheAsBitmap(true);
        mask->setCacheAsBitmap(true);
        gold->setMask(mask);
    }
    return worn;
}

void addPatternCells(stage::AssetLibrary& library, Sheet& sheet)
{
    using pc::ListGroup;
    constexpr std::pair<ListGroup, const char*> kGroups[] = {
        {ListGroup::Tops, "tops"}, {ListGroup::Pants, "pants"}, {ListGroup::Skirt, "skirt"}, {ListGroup::Others, "others"}};
    for (int pattern = pc::kNoPattern + 1; pattern <= pc::kPatternCount; ++pattern) {
        for (const auto& [group, groupName] : kGroups) {
            const std::string_view first = pc::firstLayer(pattern, group), second = pc::secondLayer(pattern);
            const bool byGroup = pc::firstLayer(pattern, ListGroup::Tops) != pc::firstLayer(pattern, ListGroup::Others);
            if (group != ListGroup::Others && !byGroup) continue;
            const std::string name = std::to_string(pattern) + (byGroup ? std::string(" ") + groupName : "");
            sheet.add(name + ": " + std::string(first), *tiledThreeByThree(library, pattern, first));
            if (second.empty()) {
                stage::Container none;
                sheet.add(name + ": no second layer", none, {0, 0, 1, 1});
            } else {
                sheet.add(name + ": " + std::string(second), *tiledThreeByThree(library, pattern, second));
            }
            const stage::Rect around{-95, 160, 190, 160};
            sheet.add(name + " in its own colours", *wornPattern(library, pattern, first, second, Look::Swatch), around);
            sheet.add(name + " tinted", *wornPattern(library, pattern, first, second, Look::Tinted), around);
            sheet.add(name + " with gold", *wornPattern(library, pattern, first, second, Look::Gold), around);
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

// The piece of a choice layer whose sub-layers show `design` (the front-most such piece).
stage::Node* pieceShowing(stage::Container& layer, int design, const std::string& prefix = "")
{
    // Front to back, so a piece wins over child 0 of `pants` (under every pair, on frame 1).
    for (auto it = layer.children().rbegin(); it != layer.children().rend(); ++it) {
        auto* piece = dynamic_cast<stage::Container*>(it->get());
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
        {"hood", {"cape1", "cape2", "cape3"}}, {"cape", {"cape4", "cape5", "clasps"}}, {"hair", {"hair", "hair2"}},
        {"scarf", {"scarf"}}};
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
    if (!host::writePngFile(out, *sheet, &error)) {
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
    Sheet patterns(SheetLayout{5, 300, 290});
    addPatternCells(library, patterns);
    const std::string patternsPath = (std::filesystem::path(outDir) / "patterns.png").string();
    if (!patterns.write(patternsPath, &error)) {
        std::cerr << "poppet-artsheet: cannot write " << patternsPath << ": " << error << '\n';
        return 1;
    }
    std::cout << patternsPath << ": " << patterns.size() << " drawings\n";
    return 0;
}
