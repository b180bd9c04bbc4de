// The menu kit's pieces: panel card, tabs, buttons, labels, strip windows and frame clips.
#include "art/menu/MenuKit.h"

#include <algorithm>

#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "stage/Text.h"
#include "stage/Timeline.h"

namespace art::menu {

stage::GraphicsData roundRect(Rect box, double radius, Rgba fill)
{
    stage::GraphicsData g;
    g.beginFill(fill).drawRoundRect(box.x, box.y, box.width, box.height, radius).endFill();
    return g;
}

// The fill and the line are both set before the one path is drawn, so the same rounded box gets
// both. The closing lineStyle(0) matters to callers that go on drawing into the result: tabLooks
// adds its sparkle right after this box, and the sparkle would otherwise pick up the rim.
stage::GraphicsData roundRectOutlined(Rect box, double radius, Rgba fill, double lineWidth, Rgba line)
{
    stage::GraphicsData g;
    g.lineStyle(lineWidth, line).beginFill(fill).drawRoundRect(box.x, box.y, box.width, box.height, radius).endFill();
    g.lineStyle(0);
    return g;
}

std::unique_ptr<stage::Shape> panelBackground()
{
    stage::GraphicsData g;
    // A soft shadow under the card, then the card with a rose rim and a pale inner line.
    Rect shadow{kPanelBox.x + 2, kPanelBox.y + 3, kPanelBox.width, kPanelBox.height};
    g.append(roundRect(shadow, 34, ui::kShadow));
    g.append(roundRectOutlined(kPanelBox, 34, ui::kPanel, 3, ui::kPanelEdge));
    Rect inner{kPanelBox.x + 10, kPanelBox.y + 10, kPanelBox.width - 20, kPanelBox.height - 20};
    // No fill is begun for this line, so the card's own colour stays visible inside it.
    g.lineStyle(1.5, withAlpha(ui::kPanelEdge, 0.5)).drawRoundRect(inner.x, inner.y, inner.width, inner.height, 26);
    g.lineStyle(0);
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g)));
    shape->setName("panelBackground");
    return shape;
}

// Each drawing is copied once into shared data that the frame's symbol holds, so every Shape the
// symbol makes uses that copy and the caller's vector may go away. Frame 1 is run before the clip
// is returned, so it has its first look without waiting for playback.
std::unique_ptr<stage::Clip> makeFramesClip(const std::string& name, const std::vector<stage::GraphicsData>& frames)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (const auto& drawing : frames) {
        auto& frame = timeline->addFrame();
        auto shared = std::make_shared<const stage::GraphicsData>(drawing);
        stage::Placement placement;
        placement.name = "face";
        placement.symbol = stage::makeSymbol([shared] { return std::make_unique<stage::Shape>(shared); });
        frame.placements.push_back(std::move(placement));
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(name);
    clip->runFirstFrame();
    return clip;
}

namespace {

// A four-pointed sparkle centred at (cx, cy).
void sparkle(stage::GraphicsData& g, double cx, double cy, double r, Rgba colour)
{
    // The control points lie close to the centre, which pulls the four sides inwards. With r 11, k
    // is 3.08, while the middle of a straight side would be 5.5 out on each axis.
    double k = r * 0.28;
    g.beginFill(colour).moveTo(cx, cy - r);
    g.curveTo(cx + k, cy - k, cx + r, cy).curveTo(cx + k, cy + k, cx, cy + r);
    g.curveTo(cx - k, cy + k, cx - r, cy).curveTo(cx - k, cy - k, cx, cy - r).endFill();
}

// The tab's three looks, drawn around its centre.
std::vector<stage::GraphicsData> tabLooks(double w, double h)
{
    Rect box{-w / 2, -h / 2, w, h};
    Rect shadow{box.x + 1, box.y + 4, w, h};
    auto selected = roundRect(shadow, 22, ui::kShadow);
    selected.append(roundRectOutlined(box, 22, ui::kAccent, 3, ui::kAccentDark));
    auto notSelected = roundRectOutlined(box, 22, ui::kAccentPale, 2.5, ui::kPanelEdge);
    auto startLook = notSelected;
    sparkle(startLook, w / 2 - 16, -h / 2 + 16, 11, ui::kAccent);
    // The order here is the frame order of the tab clip: 1 selected, 2 not selected, 3 the start
    // look.
    return {selected, notSelected, startLook};
}

}  // namespace

std::unique_ptr<stage::Container> makeTab(const std::string& name, const std::string& label, Rect box)
{
    auto tab = std::make_unique<stage::Container>();
    tab->setName(name);
    tab->setPosition(box.x + box.width / 2, box.y + box.height / 2);
    tab->addChild(makeFramesClip("tab", tabLooks(box.width, box.height)));
    // The label fits the tab: DejaVu Sans Bold runs about 0.66 of its size per letter.
    double size = std::min({30.0, box.height * 0.36, (box.width - 16) / (0.66 * std::max<size_t>(1, label.size()))});
    // The smallest of the three limits wins, and the width limit keeps 8 units free on each side.
    // Of three tabs, "Top" has a box 160 wide and stays at 30; of four, "Bracelets" has 117.5, so
    // (117.5 - 16) / (0.66 * 9) gives about 17. An empty label counts as one letter to avoid
    // dividing by zero.
    auto& text = tab->addChild(makeLabel(label, size));
    // A label's y is its baseline, so it moves down by about half the height of a capital to look
    // centred: 10.8 units at size 30.
    text.setY(size * 0.36);
    return tab;
}

// There is one gap fewer than there are tabs, so the last tab ends exactly at the row's right end.
// With count 3 the width is (500 - 20) / 3 = 160, and the tabs start at -250, -80 and 90. The
// count must be at least 1.
Rect tabBox(int index, int count)
{
    double gap = 10;
    double w = (kTabRow.width - gap * (count - 1)) / count;
    return {kTabRow.x + index * (w + gap), kTabRow.y, w, kTabRow.height};
}

void addTabs(stage::Container& panel, const std::vector<std::string>& labels)
{
    int count = int(labels.size());
    for (int i = 0; i < count; ++i)
        panel.addChild(makeTab("tab" + std::to_string(i + 1), labels[size_t(i)], tabBox(i, count)));
}

namespace {

std::unique_ptr<stage::Clip> buttonWith(const std::string& name, stage::GraphicsData face)
{
    auto button = std::make_unique<stage::Clip>();
    button->setName(name);
    button->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(face))));
    return button;
}

void addIcon(stage::Clip& button, const stage::GraphicsData& icon)
{
    // An empty drawing adds no child, which leaves the button with its face alone.
    if (!icon.commands.empty()) button.addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(icon)));
}

}  // namespace

stage::GraphicsData roundButtonFace(double size)
{
    double r = size / 2;
    stage::GraphicsData face;
    face.beginFill(ui::kShadow).drawCircle(1, 4, r).endFill();
    // The circle is drawn half a rim width inside r, so the rim's outer edge falls on the diameter
    // asked for: at size 86 the rim runs from 40 to 43.
    face.lineStyle(3, ui::kAccent).beginFill(ui::kButton).drawCircle(0, 0, r - 1.5).endFill();
    face.lineStyle(0);
    return face;
}

std::unique_ptr<stage::Clip> makeRoundButton(const std::string& name, const stage::GraphicsData& icon, double size)
{
    auto button = buttonWith(name, roundButtonFace(size));
    addIcon(*button, icon);
    return button;
}

std::unique_ptr<stage::Clip> makePillButton(const std::string& name, const std::string& label, double width,
                                            double height, const stage::GraphicsData* icon, double labelSize)
{
    Rect box{-width / 2, -height / 2, width, height};
    auto face = roundRect({box.x + 1, box.y + 4, width, height}, height / 2, ui::kShadow);
    face.append(roundRectOutlined(box, height / 2, ui::kButton, 3, ui::kAccent));
    auto button = buttonWith(name, std::move(face));
    if (icon) addIcon(*button, *icon);
    if (!label.empty()) {
        // The automatic size depends on the height alone: 86 gives about 29.2, and anything above
        // about 88 stays at 30. The width is not consulted, so a caller must match it to the
        // label.
        double size = labelSize > 0 ? labelSize : std::min(30.0, height * 0.34);
        auto& text = button->addChild(makeLabel(label, size));
        text.setY(size * 0.36);
    }
    return button;
}

std::unique_ptr<stage::Node> makeLabel(const std::string& text, double size, Rgba colour)
{
    stage::TextStyle style;
    style.size = size;
    style.color = colour;
    style.bold = true;
    style.align = stage::TextAlign::Center;
    return std::make_unique<stage::Text>(text, style);
}

void addStripWindow(stage::Container& panel, stage::Node& strip, Rect window)
{
    int index = panel.childIndex(strip);
    // If the strip is not found in the panel, nothing is added and the strip stays unmasked.
    if (index < 0) return;
    auto well = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(
        roundRectOutlined({window.x - 6, window.y - 6, window.width + 12, window.height + 12}, 16, ui::kWell, 2,
                          ui::kPanelEdge)));
    // Both names come from the strip's, so the strip must be named before this call.
    well->setName(strip.name() + "Well");
    // Inserting at the strip's own index moves the strip up by one, which puts the well directly
    // behind it and still above whatever lay below.
    panel.addChildAt(std::move(well), index);
    auto mask = std::make_unique<stage::Shape>(
        std::make_shared<const stage::GraphicsData>(roundRect(window, 10, Rgba::fromHex(0x000000))));
    mask->setName(strip.name() + "Window");
    // The panel takes ownership of the mask and the strip gets only its address, so the mask has
    // to stay in the panel for as long as the strip uses it.
    auto& maskNode = panel.addChild(std::move(mask));
    strip.setMask(&maskNode);
}

}  // namespace art::menu
