// AssetLibrary: class keys -> factories. The art registers a factory per class key (a drawing,
// a symbol, a whole clip tree) and pattern bitmaps by key; the game binds a class to a key
// (its Behaviour and frame scripts). make(key) builds the art, names the node's class key,
// runs the binder, then runs the frame-1 script of a clip: a new clip shows frame 1 at once.
// Art that holds children of other classes makes them through the same library, so their
// classes bind too.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/Node.h"
#include "stage/Surface.h"

namespace stage {

class Stage;

class AssetLibrary {
public:
    using ArtFactory = std::function<std::unique_ptr<Node>(AssetLibrary&)>;
    using ClassBinder = std::function<void(Node&, Stage&)>;
    using BitmapFactory = std::function<std::shared_ptr<Surface>()>;

    void registerArt(const std::string& key, ArtFactory factory);
    void bindClass(const std::string& key, ClassBinder binder);
    void registerBitmap(const std::string& key, BitmapFactory factory);

    bool has(const std::string& key) const;
    std::vector<std::string> keys() const;  // sorted

    // Null for an unknown key.
    std::unique_ptr<Node> make(const std::string& key);
    template <class T> std::unique_ptr<T> makeAs(const std::string& key)
    {
        auto node = make(key);
        if (!dynamic_cast<T*>(node.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(node.release()));
    }
    // A new instance of the class the node was made from (null for a node with no class key).
    std::unique_ptr<Node> makeLike(const Node& node) { return make(node.classKey()); }

    // A pattern bitmap by key, built once and shared; null for an unknown key.
    std::shared_ptr<const Surface> bitmap(const std::string& key);
    bool hasBitmap(const std::string& key) const;

    // The stage that binders receive; set by the Stage that uses this library.
    void setStage(Stage* stage) { m_stage = stage; }
    Stage* stage() const { return m_stage; }

private:
    std::map<std::string, ArtFactory> m_art;
    std::map<std::string, ClassBinder> m_binders;
    std::map<std::string, BitmapFactory> m_bitmapFactories;
    std::map<std::string, std::shared_ptr<const Surface>> m_bitmaps;
    Stage* m_stage = nullptr;
};

}  // namespace stage
