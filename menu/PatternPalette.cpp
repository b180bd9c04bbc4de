/*
 * Tints the pattern swatches of a palette clip when its first frame runs, and again on a click on
 * its reset button. Binding the class key attaches a PatternPalette to the clip, the constructor
 * installs the frame script, and that script wires the button and paints the backgrounds.
 */
#include "menu/PatternPalette.h"

#include <cstdint>
#include <optional>
#include <string>

#include "assets/DollContract.h"
#include "core/ClassBinding.h"
#include "menu/GarmentNames.h"
#include "stage/AssetLibrary.h"
#include "stage/Events.h"

namespace poppet {

namespace {

namespace d = assets::doll;
namespace g = garmentnames;

// The swatches with a background of their own: fill of `shapes`, outline of `lines`.
struct Background {
    int swatch;
    uint32_t fill, line;
};
// Swatches without an entry, such as 1 and 6, get the identity tint on both layers.
constexpr Background kBackgrounds[] = {
    {2, 0xFFE17E, 0xC29554},  {3, 0xFFC67B, 0xAE6D45},  {4, 0xB21938, 0x790D1F},  {5, 0xFFC7D3, 0xAE6E77},
    {7, 0x56494E, 0x413034},  {10, 0x56494E, 0x413034}, {12, 0xFFA1AE, 0xAE5962}, {13, 0x226F60, 0x173D36},
    {16, 0x23151E, 0x1A0D13}, {17, 0x23151E, 0x1A0D13},
};

std::optional<Background> backgroundOf(int swatch)
{
    for (const Background& b : kBackgrounds)
        if (b.swatch == swatch) return b;
    return std::nullopt;
}

// A null swatch, one that is not a container or one without the layer is skipped.
void setTint(stage::Node* swatch, std::string_view part, const stage::ColorTransform& tint)
{
    auto* container = dynamic_cast<stage::Container*>(swatch);
    if (stage::Node* layer = container ? container->childByName(part) : nullptr) layer->setColorTransform(tint);
}

}  // namespace

PatternPalette::PatternPalette(stage::Clip& clip) : m_clip(clip)
{
    // The script captures this, so the object has to live as long as the clip can run it.
    m_clip.setFrameScript(1, [this] { firstFrame(); });
}

void PatternPalette::firstFrame()
{
    m_identity = stage::ColorTransform{};
    if (stage::Node* reset = m_clip.childByName(g::kReset))
        reset->addListener(stage::EventType::Click, "resetClick", [this](stage::Event&) { resetClick(); });
    setBackgroundColours();
}

void PatternPalette::setBackgroundColours()
{
    // The palette's own tint is read afresh on each call, so a later change to it reaches the
    // swatches only when this runs again.
    const stage::ColorTransform& own = m_clip.colorTransform();
    for (int n = 1; n <= g::kPatterns; ++n) {
        stage::Node* swatch = m_clip.childByName(g::patternSwatchName(n));
        const std::optional<Background> b = backgroundOf(n);
        // Swatch 2 gets 0xFFE17E on its fill and 0xC29554 on its outline.
        setTint(swatch, d::kShapes, b ? own.withSolidColor(stage::Rgba::fromHex(b->fill)) : m_identity);
        setTint(swatch, d::kLines, b ? own.withSolidColor(stage::Rgba::fromHex(b->line)) : m_identity);
    }
}

void PatternPalette::resetClick()
{
    for (int n = 1; n <= g::kPatterns; ++n) {
        stage::Node* swatch = m_clip.childByName(g::patternSwatchName(n));
        setTint(swatch, d::kShapes3, m_identity);
        setTint(swatch, d::kShapes2, m_identity);
    }
    // Backgrounds are rewritten for listed and unlisted swatches alike, which also clears any
    // other tint on their fill and outline.
    setBackgroundColours();
}

void bindPatternPalette(stage::AssetLibrary& library)
{
    library.bindClass(std::string(g::kPatternPalette), [](stage::Node& node, stage::Stage&) {
        stage::Clip& clip = boundClip(node, g::kPatternPalette);
        // The node takes ownership of the palette, which keeps a reference to the clip it was made
        // for.
        node.setBehaviour(std::make_unique<PatternPalette>(clip));
    });
}

}  // namespace poppet
