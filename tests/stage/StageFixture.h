// A bare stage for runtime tests: a 100x100 display, seeded random, a captured log, a photo
// library that answers only what tests post, and small node builders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/AssetLibrary.h"
#include "stage/Bitmap.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Stage.h"

namespace stagetest {

class PostOnlyPhotos final : public stage::PhotoLibrary {
public:
    bool supportsAddingImages() const override { return true; }
    stage::PhotoPermission permission() const override { return stage::PhotoPermission::Granted; }
    bool requestPermission() override { return true; }
    void addImage(const stage::Surface&) override {}
};

struct StageFixture {
    stage::FixedDisplay display{100, 100};
    stage::SeededRandom random{1};
    stage::CapturedLog log;
    PostOnlyPhotos photos;
    stage::AssetLibrary library;
    stage::Stage stage{stage::Platform{&display, &random, &log, &photos}, library};

    stage::Container& root() { return stage.root(); }
};

// A filled rectangle, named.
inline std::unique_ptr<stage::Shape> rect(const std::string& name, double x, double y, double w, double h,
                                          uint32_t rgb = 0x3366cc)
{
    stage::GraphicsData g;
    g.beginFill(stage::Rgba::fromHex(rgb)).drawRect(x, y, w, h).endFill();
    auto s = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g)));
    s->setName(name);
    return s;
}

inline std::unique_ptr<stage::Container> box(const std::string& name)
{
    auto c = std::make_unique<stage::Container>();
    c->setName(name);
    return c;
}

// A container named `name` holding one rectangle, added to `parent`.
inline stage::Container& button(stage::Container& parent, const std::string& name, double x, double y, double w,
                                double h)
{
    auto& b = parent.add(box(name));
    b.addChild(rect(name + "Art", x, y, w, h));
    return b;
}

}  // namespace stagetest
