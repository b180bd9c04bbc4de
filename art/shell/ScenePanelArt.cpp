// The backdrop panel, the check mark and the character buttons.
#include "art/shell/ScenePanelArt.h"

#include <string>
#include <vector>

#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/shell/Backdrops.h"
#include "assets/ShellContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"

namespace art::shell {

namespace {

using art::menu::ui::kInk;

// The frames carry no placements, so the timeline gives the panel only its frame count; what the
// panel shows comes from children added once, outside the timeline.
std::shared_ptr<const stage::Timeline> emptyFrames(int count)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < count; ++i) timeline->addFrame();
    return timeline;
}

stage::GraphicsData barDrawing()
{
    using art::menu::roundRect;
    using art::menu::roundRectOutlined;
    stage::Rect bar{-352, kBarTop, 704, kBarHeight};
    // The shadow goes in first so that the bar covers it. Shifted down by 5, it ends at y 998 + 72
    // + 5 = 1075, just inside the 1076 limit that the header sets, so a lower bar or a deeper
    // shadow would break that limit.
    auto g = roundRect({bar.x + 2, bar.y + 5, bar.width, bar.height}, 26, art::menu::ui::kShadow);
    g.append(roundRectOutlined(bar, 26, withAlpha(art::menu::ui::kPanel, 0.94), 3, art::menu::ui::kPanelEdge));
    return g;
}

// Centres the row on x 0 for both odd and even counts: four thumbnails stand at -111, -37, 37 and
// 111. Dividing by 2.0 keeps the half steps that an even count needs.
double thumbX(int i, int count) { return (i - (count - 1) / 2.0) * kThumbPitch; }

// The square is in panel coordinates and serves both the rim and the mask, so the two stay
// aligned. Windows are 62 wide at a pitch of 74, which leaves 12 between neighbours.
stage::Rect thumbWindow(int i, int count)
{
    return {thumbX(i, count) - kThumbWindow / 2, kBarCentreY - kThumbWindow / 2, kThumbWindow, kThumbWindow};
}

// The rims the thumbnails sit in, drawn behind them: a white frame and a rose line.
stage::GraphicsData thumbnailFrames(int count)
{
    stage::GraphicsData g;
    for (int i = 0; i < count; ++i) {
        const stage::Rect w = thumbWindow(i, count);
        // Growing the window by 3 on each side makes a rim 68 wide, so 6 units remain between
        // neighbouring rims.
        g.append(art::menu::roundRectOutlined({w.x - 3, w.y - 3, w.width + 6, w.height + 6}, 10, hex(0xffffff), 1.5,
                                              art::menu::ui::kAccent));
    }
    return g;
}

}  // namespace

// Children are added from back to front: bar, rims, masks, thumbnails, the two buttons, then the
// check mark. The library is needed only for the check mark.
std::unique_ptr<stage::Clip> makeBackgroundsPanel(stage::AssetLibrary& library)
{
    auto panel = std::make_unique<stage::Clip>(emptyFrames(assets::shell::kBackgroundsPanelFrames));
    panel->setName(std::string(assets::shell::kBackgrounds));
    panel->addChild(shapeNamed(std::string(assets::shell::kBar), barDrawing()));
    const int count = int(backdrops().size());
    panel->addChild(shapeNamed("thumbnailFrames", thumbnailFrames(count)));
    // Each thumbnail's square window, its mask; kept beside the thumbnails, whose container
    // holds nothing but them.
    std::vector<stage::Node*> windows;
    // The panel owns the windows; the vector only borrows pointers, in thumbnail order, for the
    // setMask calls below.
    for (int i = 0; i < count; ++i)
        windows.push_back(&panel->addChild(shapeNamed("thumbnailWindow" + std::to_string(i + 1),
                                                      art::menu::roundRect(thumbWindow(i, count), 8, hex(0x000000)))));
    auto thumbnails = std::make_unique<stage::Container>();
    thumbnails->setName(std::string(assets::shell::kThumbnails));
    for (int i = 0; i < count; ++i) {
        auto& thumb = thumbnails->addChild(makeThumbnail(i));
        // The container keeps its default position, so thumbX means the same place here as it does
        // for the window.
        thumb.setPosition(thumbX(i, count), kBarCentreY);
        // At 0.9 a 72 x 100 thumbnail covers 64.8 x 90, more than the 62 window both ways, so the
        // mask leaves no gap at the edges. A scale below about 0.861 (62 / 72) would uncover the
        // sides.
        thumb.setScale(kThumbScale);
        thumb.setMask(windows[size_t(i)]);
    }
    panel->addChild(std::move(thumbnails));
    auto add = art::menu::makeRoundButton(std::string(assets::shell::kAddGendersToggle), icons::addPerson(26, kInk),
                                          kPanelButtonSize);
    add->setPosition(-kPanelButtonX, kPanelButtonY);
    panel->addChild(std::move(add));
    auto save = art::menu::makeRoundButton(std::string(assets::shell::kSaveToDisc), icons::camera(24, kInk),
                                           kPanelButtonSize);
    save->setPosition(kPanelButtonX, kPanelButtonY);
    panel->addChild(std::move(save));
    // If the library returns nothing, the panel is still built, without a check mark. Otherwise it
    // goes on last, at the save button's position, and so is drawn over that button.
    if (auto check = library.make(std::string(assets::shell::kSaveImageBtn))) {
        check->setName(std::string(assets::shell::kCheckMark));
        check->setPosition(kPanelButtonX, kPanelButtonY);
        panel->addChild(std::move(check));
    }
    panel->play();
    return panel;
}

std::unique_ptr<stage::Clip> makeSaveImageBtn()
{
    auto disc = std::make_shared<const stage::GraphicsData>([] {
        stage::GraphicsData g;
        g.beginFill(art::menu::ui::kShadow).drawCircle(1, 4, 48).endFill();
        g.lineStyle(3, hex(0xffffff)).beginFill(hex(0x7cc79a)).drawCircle(0, 0, 46).endFill();
        g.lineStyle(0);
        return g;
    }());
    auto discSymbol = stage::makeSymbol([disc] { return std::make_unique<stage::Shape>(disc); });
    // The tick's drawings while it draws in (frames 6 to 22), then the whole tick.
    constexpr int kDrawFrom = 6, kDrawTo = 22, kFadeFrom = 70;
    std::vector<stage::Symbol> ticks;
    for (int f = kDrawFrom; f <= kDrawTo; ++f) {
        // The share drawn rises from 1/17 at frame 6 to 17/17 at frame 22, so the last entry is
        // the whole tick.
        auto drawing = std::make_shared<const stage::GraphicsData>(
            icons::check(26, hex(0xffffff), double(f - kDrawFrom + 1) / (kDrawTo - kDrawFrom + 1)));
        ticks.push_back(stage::makeSymbol([drawing] { return std::make_unique<stage::Shape>(drawing); }));
    }
    auto timeline = std::make_shared<stage::Timeline>();
    timeline->addFrame();  // frame 1: at rest, nothing shows
    for (int f = 2; f <= assets::shell::kSaveImageFrames; ++f) {
        auto& frame = timeline->addFrame();
        // The frame has already been added at this point, so skipping the placements leaves it
        // empty while the frame count stays right.
        if (f == assets::shell::kSaveImageFrames) continue;  // frame 97: gone again
        // The size grows from 0.4 at frame 2 to 1.025 at frame 7, peaks at 1.15 on frame 8, then
        // settles through 1.10 and 1.05 to 1 from frame 11.
        double pop = f < 8 ? 0.4 + 0.75 * (f - 2) / 6.0 : (f < 11 ? 1.15 - 0.05 * (f - 8) : 1.0);
        // Full until frame 70, then down in equal steps; with 97 frames, frame 96 still has 1 -
        // 26/27, about 0.04, before the empty last frame.
        double alpha = f < kFadeFrom ? 1.0 : 1.0 - double(f - kFadeFrom) / (assets::shell::kSaveImageFrames - kFadeFrom);
        stage::Placement d;
        d.name = "disc";
        d.symbol = discSymbol;
        d.scaleX = d.scaleY = pop;
        d.color.alphaMultiplier = alpha;
        frame.placements.push_back(d);
        if (f >= kDrawFrom) {
            stage::Placement t;
            t.name = "tick";
            // From frame 22 on the index stays at the last entry, so the whole tick holds through
            // the fade. The tick shares the disc's scale and alpha, so the two move as one.
            t.symbol = ticks[size_t(std::min(f, kDrawTo) - kDrawFrom)];
            t.scaleX = t.scaleY = pop;
            t.color.alphaMultiplier = alpha;
            frame.placements.push_back(t);
        }
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->runFirstFrame();
    return clip;
}

std::unique_ptr<stage::Clip> makeCharacterButton(std::string_view name)
{
    constexpr double kSize = 46, kIcon = 12.5;
    struct ButtonIcon {
        std::string_view name;
        stage::GraphicsData (*draw)();
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointers in the
    // table, and an icon is drawn only when its row is chosen.
    static const ButtonIcon kIcons[] = {
        {assets::shell::kEnlargeCharacter, [] { return icons::plus(kIcon, kInk); }},
        {assets::shell::kShrinkCharacter, [] { return icons::minus(kIcon, kInk); }},
        {assets::shell::kFlipCharacter, [] { return icons::flip(kIcon, kInk); }},
        {assets::shell::kEditCharacter, [] { return icons::pencil(kIcon, kInk); }},
        {assets::shell::kRemoveCharacter, [] { return icons::cross(kIcon * 0.9, hex(0xc0435f)); }},
    };
    // A name that matches no row leaves this drawing empty, and the button is still made under
    // that name.
    stage::GraphicsData icon;
    for (const auto& row : kIcons)
        if (row.name == name) icon = row.draw();
    return art::menu::makeRoundButton(std::string(name), icon, kSize);
}

}  // namespace art::shell
