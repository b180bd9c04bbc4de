// The layout tables of mainScene. The formulas assume a backdrop 600 units high with its origin
// at the top centre, whose central 360 units fill a phone's width and whose full height fills a
// tablet, and a splash and title screen 400 x 600 with their origin at the top centre.
// Characters stand at half the backdrop's scale because a finished doll is shown at zoom 2.
#include "shell/Layout.h"

#include "assets/ShellContract.h"
#include "stage/Container.h"

namespace poppet::layout {

namespace {

namespace n = assets::shell;
using P = Property;
using S = const Screen&;

constexpr double kArtHeight = n::kBackdropHeight;  // also the splash's and the title's height
constexpr double kPhoneWidth = n::kBackdropPhoneWidth;
constexpr double kSplashWidth = n::kSplashWidth;

double get(const stage::Node& node, Property property)
{
    switch (property) {
    case Property::X: return node.x();
    case Property::Y: return node.y();
    case Property::Scale: return node.scaleY();
    }
    return 0;
}

void set(stage::Node& node, Property property, double v)
{
    switch (property) {
    case Property::X: node.setX(v); break;
    case Property::Y: node.setY(v); break;
    case Property::Scale: node.setScale(v); break;
    }
}

Formula columnOf(const Row& row, DeviceClass deviceClass)
{
    switch (deviceClass) {
    case DeviceClass::Tablet: return row.tablet;
    case DeviceClass::Tall: return row.tall;
    case DeviceClass::Standard: return row.standard;
    }
    return nullptr;
}

// A row whose formula is the same in every class.
constexpr Row common(std::string_view child, Property property, Formula all) { return {child, property, all, all, all}; }

// Shared formulas, named after what they are.
double tabletHeightFill(S s) { return s.H / kArtHeight; }
double phoneWidthFill(S s) { return s.W / kPhoneWidth; }
double splashWidthFill(S s) { return s.W / kSplashWidth; }
double tallTop(S s) { return s.H / 30; }
double halfBackdrop(S s) { return s.s() / 2; }
double backdropScale(S s) { return s.s(); }
double centreX(S s) { return s.W / 2; }
// Centred vertically: (H - scale x 600) / 2 for an element 600 units high.
template <const std::string_view& child> double centredY(S s) { return (s.H - s.scaleOf(child) * kArtHeight) / 2; }
template <int row> double buttonRowY(S s) { return row * s.H / 8; }
// The character buttons stand in two columns, a tenth of the width in from the edges on the
// tablet and a fifteenth on phones.
double tabletRightColumn(S s) { return s.W - s.W / 10; }
double phoneRightColumn(S s) { return s.W - s.W / 15; }
double tabletLeftColumn(S s) { return s.W / 10; }
double phoneLeftColumn(S s) { return s.W / 15; }

}  // namespace

double Screen::value(std::string_view child, Property property) const
{
    const stage::Node* node = m_scene.childByName(child);
    if (!node) return property == Property::Scale ? 1 : 0;
    return get(*node, property);
}

double Screen::s() const { return scaleOf(n::kBackdrop); }

const std::vector<Row>& classLayout()
{
    static const std::vector<Row> rows = {
        // element, property, then the tablet, tall and standard formulas
        {n::kBackdrop, P::Scale, tabletHeightFill, phoneWidthFill, phoneWidthFill},
        {n::kBackdrop, P::Y, nullptr, tallTop, nullptr},
        {n::kBook, P::Scale, tabletHeightFill, phoneWidthFill, phoneWidthFill},
        {n::kBook, P::Y, nullptr, tallTop, nullptr},
        common(n::kCharacters, P::Scale, halfBackdrop),
        common(n::kCharacters, P::X, centreX),
        {n::kCharacters, P::Y, nullptr, tallTop, nullptr},
        common(n::kBackgrounds, P::Scale, halfBackdrop),  // = the characters' scale
        {n::kBackgrounds, P::Y, nullptr,
         [](S s) { return s.scaleOf(n::kBackgrounds) * 163 + s.H / 30; },
         [](S s) { return s.H - s.s() * kArtHeight; }},
        {n::kSplash, P::Scale, backdropScale, splashWidthFill, splashWidthFill},
        {n::kTitleScreen, P::Scale, backdropScale, splashWidthFill, splashWidthFill},
        {n::kEnlargeCharacter, P::X, tabletRightColumn, phoneRightColumn, phoneRightColumn},
        {n::kShrinkCharacter, P::X, tabletRightColumn, phoneRightColumn, phoneRightColumn},
        {n::kFlipCharacter, P::X, tabletRightColumn, phoneRightColumn, phoneRightColumn},
        {n::kEditCharacter, P::X, tabletRightColumn, phoneRightColumn, phoneRightColumn},
        {n::kRemoveCharacter, P::X, tabletLeftColumn, phoneLeftColumn, phoneLeftColumn},
    };
    return rows;
}

const std::vector<Row>& commonLayout()
{
    static const std::vector<Row> rows = {
        common(n::kBackgrounds, P::X, centreX),
        common(n::kEnlargeCharacter, P::Scale, backdropScale),
        common(n::kShrinkCharacter, P::Scale, backdropScale),
        common(n::kFlipCharacter, P::Scale, backdropScale),
        common(n::kEditCharacter, P::Scale, backdropScale),
        common(n::kRemoveCharacter, P::Scale, backdropScale),
        common(n::kEnlargeCharacter, P::Y, buttonRowY<1>),
        common(n::kShrinkCharacter, P::Y, buttonRowY<2>),
        common(n::kFlipCharacter, P::Y, buttonRowY<3>),
        common(n::kEditCharacter, P::Y, buttonRowY<4>),
        // On the same row as enlargeCharacter, on the other side.
        common(n::kRemoveCharacter, P::Y, buttonRowY<1>),
        common(n::kSplash, P::X, centreX),
        common(n::kSplash, P::Y, centredY<n::kSplash>),
        common(n::kTitleScreen, P::X, centreX),
        common(n::kTitleScreen, P::Y, centredY<n::kTitleScreen>),
        common(n::kBackdrop, P::X, centreX),
        common(n::kBook, P::X, centreX),
    };
    return rows;
}

const std::vector<Row>& splashSizing()
{
    static const std::vector<Row> rows = {
        {n::kSplash, P::Scale, tabletHeightFill, splashWidthFill, splashWidthFill},
        common(n::kSplash, P::X, centreX),
        common(n::kSplash, P::Y, centredY<n::kSplash>),
    };
    return rows;
}

void apply(const std::vector<Row>& rows, stage::Container& scene, DeviceClass deviceClass, double width,
           double height)
{
    Screen screen(scene, width, height);
    for (const Row& row : rows) {
        Formula formula = columnOf(row, deviceClass);
        stage::Node* node = scene.childByName(row.child);
        if (!formula || !node) continue;
        set(*node, row.property, formula(screen));
    }
}

}  // namespace poppet::layout
