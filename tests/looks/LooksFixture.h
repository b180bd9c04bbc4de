// The whole game past the title, dressing the first character, and a reader of the look the
// doll wears: which swatch of the master palette its skin, eyes and hair come from, which lip
// swatch, and the frames of its features. The swatch is found by sampling every swatch of the
// face panel's strips the way the game does and matching the doll's tints against them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "menu/MenuPanel.h"
#include "panels/LookDeal.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "stage/Container.h"
#include "tests/support/PanelFixture.h"

namespace lookstest {

inline const std::string kGirl = testsupport::kGirlPath;

inline uint32_t colourOf(const stage::ColorTransform& t)
{
    return (uint32_t(t.redOffset) << 16) | (uint32_t(t.greenOffset) << 8) | uint32_t(t.blueOffset);
}

// The frames 1 to n, to compare with the frames many deals reached.
inline std::set<int> rangeOf(int n)
{
    std::set<int> out;
    for (int i = 1; i <= n; ++i) out.insert(i);
    return out;
}

// What the random looks dealt, as swatch indices and frames (-1 when no swatch matches).
struct Look {
    int skin = -1, eyes = -1, lips = -1, hair1 = -1, hair2 = -1, hair3 = -1;
    uint32_t browsColour = 0;
    int brows = 0, shade = 0, eyeStyle = 0, lipStyle = 0, hairstyle = 0, hairstyle2 = 0;
    bool eyePartsAgree = true;
    bool hairShown = false, hair2Shown = false, bangsShown = false, pullBackShown = false;
    int bangs = 0, pullBack = 0, freckles = 0, blush = 0;
};

class LooksFixture : public testsupport::PanelFixture {
protected:
    // The face panel holds the palettes the looks are read against.
    LooksFixture() : PanelFixture("panels1.", 7) {}

    void SetUp() override
    {
        PanelFixture::SetUp();
        if (HasFatalFailure()) return;
        poppet::MenuPanel& m = menu();
        for (int i = 0; i < poppet::looks::skinSwatchCount(m); ++i) {
            auto s = poppet::looks::sampleSkinSwatch(m, i);
            m_skinFill.emplace(colourOf(s->fill), i);
            m_skinLine[i] = colourOf(s->line);
        }
        for (int i = 0; i < poppet::looks::lipSwatchCount(m); ++i)
            m_lipFill.emplace(colourOf(poppet::looks::sampleLipSwatch(m, i)->fill), i);
    }

    stage::Clip& doll(const std::string& path) { return h.get<stage::Clip>(kGirl + path); }
    int frame(const std::string& path) { return doll(path).currentFrame(); }
    uint32_t skinLine(int swatch) { return m_skinLine[swatch]; }
    // How many previews a list of the face panel holds (`brows`, `eyes`, `lips`).
    int previewCount(const std::string& list) { return h.get<stage::Container>(panelPath + list).numChildren(); }

    Look look()
    {
        Look l;
        l.skin = skinIndex(doll("body.shapes").colorTransform());
        l.eyes = skinIndex(doll("body.eyes.colours").colorTransform());
        l.hair1 = skinIndex(doll("hair.colours1").colorTransform());
        l.hair2 = skinIndex(doll("hair.colours2").colorTransform());
        l.hair3 = skinIndex(doll("hair.colours3").colorTransform());
        auto lip = m_lipFill.find(colourOf(doll("body.lips.colours").colorTransform()));
        l.lips = lip == m_lipFill.end() ? -1 : lip->second;
        l.browsColour = colourOf(doll("body.brows").colorTransform());
        l.brows = frame("body.brows");
        l.shade = frame("body.shade");
        l.eyeStyle = frame("body.eyes.lines");
        for (auto part : {"lashes", "whites", "colours", "liner", "shadow", "lids"})
            l.eyePartsAgree = l.eyePartsAgree && frame(std::string("body.eyes.") + part) == l.eyeStyle;
        l.lipStyle = frame("body.lips.lines");
        l.hairstyle = frame("hair.lines");
        l.hairstyle2 = frame("hair2.lines");
        l.hairShown = doll("hair").visible();
        l.hair2Shown = doll("hair2").visible();
        l.bangsShown = doll("bangs").visible();
        l.pullBackShown = doll("pullBack").visible();
        l.bangs = frame("bangs.lines");
        l.pullBack = frame("pullBack.lines");
        l.freckles = frame("body.freckles");
        l.blush = frame("body.blush");
        return l;
    }

private:
    int skinIndex(const stage::ColorTransform& t)
    {
        auto it = m_skinFill.find(colourOf(t));
        return it == m_skinFill.end() ? -1 : it->second;
    }
    std::multimap<uint32_t, int> m_skinFill;
    std::map<int, uint32_t> m_skinLine;
    std::multimap<uint32_t, int> m_lipFill;
};

}  // namespace lookstest
