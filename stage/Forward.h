// Forward declarations of the runtime's types, one line each: a stranger's first read.
#pragma once

namespace stage {

struct Point;           // a 2D point in some node's coordinate space
struct Rect;            // an axis-aligned rectangle (x, y, width, height)
struct Matrix;          // a 2D affine transform: scale, then rotate, then translate
struct ColorTransform;  // RGBA multipliers and offsets applied to a leaf's paint
struct Rgba;            // an 8-bit colour with alpha, unpremultiplied
class Node;             // base of everything in the display tree
class NodeRef;          // a weak reference to a node that reads null once the node dies
class Container;        // a node with ordered, named children (index 0 at the back)
class Clip;             // a container with numbered frames, a playhead and frame scripts
class Timeline;         // the frames of a clip as the art places children on them
class Shape;            // a leaf that draws a vector drawing (GraphicsData)
class Bitmap;           // a leaf that shows a Surface, smoothed or not
class Text;             // a leaf that shows one line of text
class Surface;          // an RGBA pixel buffer (Cairo image surface underneath)
class Behaviour;        // game-side object attached to a node made from a class key
class AssetLibrary;     // class keys -> factories of art, plus behaviour binders
class Stage;            // the root of the tree, the tick, pointer routing and rendering
struct Event;           // what a listener receives
struct Platform;        // display size, random numbers, debug log, photo library

}  // namespace stage
