// Stage: the root of the display tree and the loop around it. It runs the tick (step clips,
// per-frame listeners, frame scripts, render if anything changed), routes pointer input
// (targeting, press/release/click, roll-out, dragging), answers objectsUnderPoint, and renders
// the tree with Cairo into a display-sized frame. One thread; hosts call it between frames.
// Peers: Capture.h (drawing a subtree into a surface), Platform.h, AssetLibrary.h.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/Container.h"
#include "stage/Geometry.h"
#include "stage/Platform.h"
#include "stage/Surface.h"

namespace stage {

class AssetLibrary;

struct HitObject {
    Node* node;
    NodeKind kind;
};

class Stage {
public:
    Stage(Platform platform, AssetLibrary& library);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The root container. A press or release anywhere reaches its listeners (by bubbling, or
    // as the target when nothing else is hit): that is the stage-wide press and release.
    Container& root();
    const Platform& platform() const { return m_platform; }
    AssetLibrary& library() { return m_library; }
    // The display's size in points: layout, pointer input and hit testing use these.
    int width() const;
    int height() const;
    // Device pixels per point; the frame is drawn at pixelWidth() x pixelHeight().
    double density() const;
    int pixelWidth() const;
    int pixelHeight() const;
    void log(std::string_view line);  // to the platform's debug log
    double random();                  // the platform's random number in [0, 1)

    // The tick ------------------------------------------------------------------------------
    void tick();
    uint64_t tickCount() const { return m_tickCount; }

    // Pointer input, in display points, delivered in the order they arrive ------------------
    void pointerPress(Point p);
    void pointerMove(Point p);
    void pointerRelease(Point p);
    Point pointerPosition() const { return m_pointer; }
    // The node a press at p would target (null: only the root).
    Node* pointerTarget(Point p);
    // Every visible leaf whose drawing contains p, back to front, whatever the mouse flags;
    // masks excluded, masked leaves only where the mask covers.
    std::vector<HitObject> objectsUnderPoint(Point p);

    // Dragging: the node follows the pointer keeping its offset; within `bounds` (parent space)
    // when given. One node at a time; starting a new drag ends the old one.
    void startDrag(Node& node, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    Node* draggedNode() const { return m_drag.node.get(); }

    // Rendering -----------------------------------------------------------------------------
    // Renders the frame if anything changed since the last render; true if it rendered.
    // Frames are drawn in tiles on renderThreads() threads (the game itself stays on this one).
    bool renderIfNeeded();
    int renderThreads() const;
    void setRenderThreads(int threads);  // 0: the machine's cores, up to 8
    bool needsRender() const { return m_needsRender; }
    // Whether each tick ends with a render (the default, as a window shows every frame). A host
    // that only looks at the picture now and then turns it off and renders when it looks.
    bool rendersOnTick() const { return m_rendersOnTick; }
    void setRendersOnTick(bool on) { m_rendersOnTick = on; }
    void requestRender() { m_needsRender = true; }
    // The last rendered frame, in device pixels (density() of them per point).
    const Surface& frame() const { return *m_frame; }
    uint64_t renderCount() const { return m_renderCount; }
    // The device-pixel rectangles the last render redrew: the whole frame when it was drawn
    // whole, none when nothing had changed. A host copies only these to the screen.
    const std::vector<PixelRect>& lastRedrawn() const { return m_lastRedrawn; }

    // Destroys a node after the current event or tick (safe while its listeners run).
    void discard(std::unique_ptr<Node> node);

private:
    struct DragState {
        NodeRef node;
        std::optional<Rect> bounds;
        Point offset;  // node position minus pointer, in parent space
    };
    Node& pointerTo(Point p);  // moves the pointer: drag, target, roll-out; returns the target
    void updateDrag();
    void updateRollOut(Node* newTarget);
    void noteRedrawn();  // m_lastRedrawn from the renderer's record of the frame

    Platform m_platform;
    AssetLibrary& m_library;
    std::unique_ptr<Container> m_root;
    std::shared_ptr<Surface> m_frame;
    Point m_pointer;
    NodeRef m_pressTarget;
    NodeRef m_hoverTarget;
    DragState m_drag;
    bool m_needsRender = true;
    uint64_t m_tickCount = 0;
    uint64_t m_renderCount = 0;
    bool m_rendersOnTick = true;
    uint64_t m_seenShownChanges = 0;  // Surface::shownChanges() at the last render
    std::vector<PixelRect> m_lastRedrawn;
    int m_renderThreads = 0;
};

}  // namespace stage
