// AssetLibrary: make by class key (art, class key, binder, frame 1), and shared bitmaps.
#include "stage/AssetLibrary.h"

#include "stage/Assert.h"
#include "stage/Clip.h"

namespace stage {

void AssetLibrary::registerArt(const std::string& key, ArtFactory factory) { m_art[key] = std::move(factory); }
void AssetLibrary::bindClass(const std::string& key, ClassBinder binder) { m_binders[key] = std::move(binder); }

void AssetLibrary::registerBitmap(const std::string& key, BitmapFactory factory)
{
    m_bitmapFactories[key] = std::move(factory);
    m_bitmaps.erase(key);  // a new factory makes a new image
}

bool AssetLibrary::has(const std::string& key) const { return m_art.count(key) > 0; }

std::vector<std::string> AssetLibrary::keys() const
{
    std::vector<std::string> out;
    out.reserve(m_art.size());
    for (const auto& [key, factory] : m_art) out.push_back(key);
    return out;  // std::map keeps them sorted
}

// The order is the contract (MakeRunsBinderThenFirstFrame): the art is built, named with its
// class, given its behaviour and frame scripts by the binder, and only then does a clip run
// its frame-1 script, so that script is the game's.
std::unique_ptr<Node> AssetLibrary::make(const std::string& key)
{
    auto it = m_art.find(key);
    if (it == m_art.end()) return nullptr;
    // A copy: a factory may register more art while it builds.
    ArtFactory factory = it->second;
    std::unique_ptr<Node> node = factory(*this);
    if (!node) return nullptr;
    node->setClassKey(key);
    auto bound = m_binders.find(key);
    if (bound != m_binders.end()) {
        STAGE_ASSERT(m_stage != nullptr, "a bound class was made before the library had a stage");
        ClassBinder binder = bound->second;
        binder(*node, *m_stage);
    }
    if (auto* clip = dynamic_cast<Clip*>(node.get())) clip->runFirstFrame();
    return node;
}

std::shared_ptr<const Surface> AssetLibrary::bitmap(const std::string& key)
{
    if (auto it = m_bitmaps.find(key); it != m_bitmaps.end()) return it->second;
    auto factory = m_bitmapFactories.find(key);
    if (factory == m_bitmapFactories.end()) return nullptr;
    std::shared_ptr<const Surface> image = factory->second();
    if (image) m_bitmaps[key] = image;  // built once (BitmapBuiltOnce)
    return image;
}

bool AssetLibrary::hasBitmap(const std::string& key) const { return m_bitmapFactories.count(key) > 0; }

}  // namespace stage
