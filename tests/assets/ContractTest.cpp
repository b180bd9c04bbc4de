// The art contract: every row of assets::catalogue() is a named case. Each makes its class from
// a library holding all the art and all the game classes (so classes bind as in the game),
// walks the dotted path ("#N" = child N) and checks the node's kind, its child count and its
// frame count. A failure names the class and the path: a gap between the logic and our art.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "art/Art.h"
#include "assets/Catalogue.h"
#include "host/common/HeadlessHost.h"
#include "stage/NodePath.h"
#include "shell/Game.h"
#include "stage/Clip.h"
#include "stage/Container.h"

namespace {

using assets::ArtRequirement;
using assets::Kind;

// One game per test run, and one instance per class key, made on first use.
class ArtWorld {
public:
    static ArtWorld& get()
    {
        static ArtWorld world;
        return world;
    }
    stage::Node* instance(const std::string& key)
    {
        auto it = m_made.find(key);
        if (it == m_made.end()) it = m_made.emplace(key, m_host.library().make(key)).first;
        return it->second.get();
    }

private:
    ArtWorld()
        : m_host(host::HeadlessOptions{}, [](stage::AssetLibrary& library) {
              art::registerArt(library);
              poppet::registerGame(library);
          })
    {
    }
    host::HeadlessHost m_host;
    std::map<std::string, std::unique_ptr<stage::Node>> m_made;
};

bool kindMatches(Kind want, stage::NodeKind got)
{
    switch (want) {
        case Kind::Any: return true;
        case Kind::Shape: return got == stage::NodeKind::Shape;
        case Kind::Bitmap: return got == stage::NodeKind::Bitmap;
        case Kind::Text: return got == stage::NodeKind::Text;
        case Kind::Container: return got == stage::NodeKind::Container;
        case Kind::Clip: return got == stage::NodeKind::Clip;
    }
    return false;
}

const char* kindWord(Kind k)
{
    switch (k) {
        case Kind::Any: return "any";
        case Kind::Shape: return "shape";
        case Kind::Bitmap: return "bitmap";
        case Kind::Text: return "text";
        case Kind::Container: return "container";
        case Kind::Clip: return "clip";
    }
    return "?";
}

class ContractTest : public testing::TestWithParam<ArtRequirement> {};

TEST_P(ContractTest, ArtHasIt)
{
    const ArtRequirement& row = GetParam();
    const std::string key(row.classKey), path(row.path);
    stage::Node* root = ArtWorld::get().instance(key);
    ASSERT_NE(root, nullptr) << "the library has no class \"" << key << "\"";
    std::string error;
    stage::Node* node = stage::resolvePath(*root, path, &error);
    ASSERT_NE(node, nullptr) << key << ": no " << path << " (" << error << ")";
    EXPECT_TRUE(kindMatches(row.kind, node->kind()))
        << key << "." << path << " is a " << stage::kindName(node->kind()) << ", wanted " << kindWord(row.kind);
    auto* container = dynamic_cast<stage::Container*>(node);
    if (row.minChildren >= 0 || row.exactChildren >= 0) {
        ASSERT_NE(container, nullptr) << key << "." << path << " holds no children";
        if (row.minChildren >= 0) {
            EXPECT_GE(container->numChildren(), row.minChildren) << key << "." << path;
        }
        if (row.exactChildren >= 0) {
            EXPECT_EQ(container->numChildren(), row.exactChildren) << key << "." << path;
        }
    }
    if (row.minFrames >= 0 || row.exactFrames >= 0) {
        auto* clip = dynamic_cast<stage::Clip*>(node);
        ASSERT_NE(clip, nullptr) << key << "." << path << " is not a clip, so it has no frames";
        if (row.minFrames >= 0) {
            EXPECT_GE(clip->totalFrames(), row.minFrames) << key << "." << path;
        }
        if (row.exactFrames >= 0) {
            EXPECT_EQ(clip->totalFrames(), row.exactFrames) << key << "." << path;
        }
    }
}

// "girl" + "body.eyes.lines" -> "girl_body_eyes_lines"; repeated rows get a number.
std::vector<std::string> caseNames(const std::vector<ArtRequirement>& rows)
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& row : rows) {
        std::string name(row.classKey);
        if (!row.path.empty()) name += "_" + std::string(row.path);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        std::string unique = name;
        for (int n = 2; seen.count(unique); ++n) unique = name + "_" + std::to_string(n);
        seen.insert(unique);
        names.push_back(unique);
    }
    return names;
}

const std::vector<ArtRequirement>& rows()
{
    static const std::vector<ArtRequirement> all = assets::catalogue();
    return all;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ContractTest, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<ArtRequirement>& info) {
                             static const std::vector<std::string> names = caseNames(rows());
                             return names[info.index];
                         });

}  // namespace
