// A bare stage over an asset library that holds only what a test registers, for the character's
// classes on small fixtures built in code.
#pragma once

#include <memory>
#include <string>

#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Graphics.h"
#include "stage/Shape.h"
#include "stage/Stage.h"

namespace chartest {

struct BareStage {
    stage::FixedDisplay display{360, 640};
    stage::SeededRandom random{1};
    stage::CapturedLog log;
    stage::AssetLibrary library;
    std::unique_ptr<stage::Stage> stage;

    void start() { stage = std::make_unique<stage::Stage>(stage::Platform{&display, &random, &log, nullptr}, library); }
};

inline std::unique_ptr<stage::Shape> rect(double x, double y, double w, double h)
{
    stage::GraphicsData g;
    g.beginFill(stage::Rgba::fromHex(0x808080)).drawRect(x, y, w, h).endFill();
    auto shape = std::make_unique<stage::Shape>();
    shape->setGraphicsData(std::move(g));
    return shape;
}

template <class T> T& named(stage::Container& parent, std::unique_ptr<T> child, const std::string& name)
{
    child->setName(name);
    return parent.add(std::move(child));
}

// A clip of `frames` empty frames.
inline std::unique_ptr<stage::Clip> framesClip(int frames)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < frames; ++i) timeline->addFrame();
    return std::make_unique<stage::Clip>(timeline);
}

}  // namespace chartest
