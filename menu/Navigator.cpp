/*
 * Keeps one row per panel and turns an arrow click into closing the current panel and opening its
 * neighbour. The paging methods switch panel visibility and menu.currentPanel themselves, while
 * open and close only apply the row of the number they are given. Each row must be added before
 * its panel is first opened or closed, since the lookup asserts on an empty slot.
 */
#include "menu/Navigator.h"

#include <string>

#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "menu/Tabs.h"
#include "stage/Assert.h"

namespace poppet {

namespace {

namespace names = assets::menu;

void setShown(stage::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

stage::Node* arrow(MenuPanel& menu, std::string_view name) { return menu.clip().childByName(name); }

}  // namespace

void Navigator::add(const PanelRow& row)
{
    STAGE_ASSERT(row.panel >= 1 && row.panel <= names::kPanelCount, "no such panel");
    STAGE_ASSERT(!m_rows[size_t(row.panel)], ("panel " + std::to_string(row.panel) + " registered twice").c_str());
    // The panel number is the index, so slot 0 stays empty and the array holds kPanelCount + 1
    // slots.
    m_rows[size_t(row.panel)] = row;
}

bool Navigator::complete() const
{
    for (int n = 1; n <= names::kPanelCount; ++n)
        if (!m_rows[size_t(n)]) return false;
    return true;
}

const PanelRow& Navigator::row(int panel) const
{
    STAGE_ASSERT(panel >= 1 && panel <= names::kPanelCount, "no such panel");
    const std::optional<PanelRow>& row = m_rows[size_t(panel)];
    STAGE_ASSERT(row.has_value(), ("panel " + std::to_string(panel) + " has no registered row").c_str());
    return *row;
}

void Navigator::open(MenuPanel& menu, int panel) const
{
    const PanelRow& r = row(panel);
    // A row without a scale keeps the doll's present one, but y is written on each opening, so a
    // row that leaves it out puts the doll at 0.
    if (r.zoom.scale) menu.scaleGirl(*r.zoom.scale);
    if (menu.grl) menu.grl->setY(r.zoom.y);
    if (r.swipe != SwipeEnd::No) endSwipeTracking(menu);
    if (r.maskGoesStale) menu.needsRedrawing = true;
    tabsOn(menu, r);
    // The panel's own hook runs last, after the zoom, swipe and tab work above.
    if (r.open) r.open(menu);
}

void Navigator::close(MenuPanel& menu, int panel) const
{
    const PanelRow& r = row(panel);
    if (r.swipe == SwipeEnd::OnOpeningAndClosing) endSwipeTracking(menu);
    if (r.maskGoesStale) menu.needsRedrawing = true;
    tabsOff(menu, r);
    if (r.close) r.close(menu);
}

void Navigator::next(MenuPanel& menu) const
{
    const int n = menu.currentPanel;
    if (n >= names::kPanelCount) return;  // nextPanel is hidden on the last panel
    // The last step: panel 17 can only be reached from panel 16.
    if (menu.panel(16).visible()) {
        close(menu, n);
        menu.panel(16).setVisible(false);
        menu.panel(17).setVisible(true);
        setShown(arrow(menu, names::kNextPanel), false);
        menu.currentPanel = 17;
        open(menu, 17);
        return;
    }
    // Here the panel is hidden before its close hook runs, unlike in the other paging branches, so
    // a close hook can't count on a visible panel.
    menu.panel(n).setVisible(false);
    close(menu, n);
    // Set before open, so hooks that read currentPanel see the new number: from 5, panel 6 is
    // shown and opened with currentPanel at 6.
    menu.currentPanel = n + 1;
    menu.panel(menu.currentPanel).setVisible(true);
    setShown(arrow(menu, names::kPrevPanel), true);
    open(menu, menu.currentPanel);
}

void Navigator::previous(MenuPanel& menu) const
{
    const int n = menu.currentPanel;
    if (n <= 1) return;  // prevPanel is hidden on the first panel
    if (menu.panel(2).visible()) {
        close(menu, n);
        menu.panel(2).setVisible(false);
        menu.panel(1).setVisible(true);
        setShown(arrow(menu, names::kPrevPanel), false);
        menu.currentPanel = 1;
        open(menu, 1);
        return;
    }
    close(menu, n);
    menu.panel(n).setVisible(false);
    menu.currentPanel = n - 1;
    menu.panel(menu.currentPanel).setVisible(true);
    // Stepping back from panel 17 needs this, because arriving there hid the arrow.
    setShown(arrow(menu, names::kNextPanel), true);
    open(menu, menu.currentPanel);
}

}  // namespace poppet
