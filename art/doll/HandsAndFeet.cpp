#include "art/doll/HandsAndFeet.h"

namespace art {

// A slender relaxed hand hanging at the side, palm to the thigh: the back of the hand down to
// the knuckles at about 334, the fingers stepping down from the little finger at the outside to
// the longest finger's tip at 352, the index finger up to the crotch of the thumb, then the
// thumb lying in front of the palm with its tip at about 345. The first point continues the
// forearm's line and the last meets the inner arm's, so the wrist has no corner.
const std::vector<Point>& handPoints()
{
    static const std::vector<Point> points = {
        {96.7, 320},   {98.0, 326},   {98.9, 332},   {99.0, 337.5},  // back of the hand
        {98.3, 342.2}, {97.1, 346.0},                                  // little finger
        {95.7, 349.2}, {94.0, 351.3}, {92.4, 351.8},                   // ring and middle fingertips
        {90.6, 350.8}, {89.2, 349.0},                                  // index fingertip
        {88.7, 345.8}, {88.5, 342.2},                                  // index finger, up to the thumb
        {87.6, 340.5}, {86.5, 339.8}, {85.6, 337.6},                   // thumb tip
        {85.4, 333.5}, {85.8, 329.5}, {86.1, 325.0},                   // the thumb's root
        kWristInner,
    };
    return points;
}

// A shapely foot seen from the front: the outer ankle bone a little lower than the inner one,
// the foot widening to the toes, the little toe at x 26, the big toe on the inside, the toes'
// tips along the sole at 596 to 598.
const std::vector<Point>& footPoints()
{
    static const std::vector<Point> points = {
        {21.6, 556},   {22.3, 565},   {23.7, 574.5}, {25.3, 583},    // outer ankle bone and side
        {26.2, 589.5}, {25.7, 594},                                    // little toe
        {23.6, 596.6}, {20.2, 597.6}, {16.6, 598.0},                   // toe tips
        {13.0, 598.0}, {10.1, 596.7}, {8.7, 593.2},                    // big toe
        {8.5, 587},    {9.3, 578.5},  {10.6, 569},   {11.2, 561},     // instep, inner ankle bone
        {12.0, 546},   kCalfInner,
    };
    return points;
}

const std::vector<Path>& fingerLines()
{
    static const std::vector<Path> lines = [] {
        std::vector<Path> l;
        Path part;  // between the fingers, from the tips up towards the knuckles
        part.moveTo({90.9, 349.0}).cubicTo({90.9, 346.5}, {91.0, 344}, {91.3, 341.5});
        l.push_back(part);
        part = Path();
        part.moveTo({93.7, 350.4}).cubicTo({93.7, 347}, {93.8, 344}, {94.1, 341});
        l.push_back(part);
        part = Path();
        part.moveTo({96.1, 347.6}).cubicTo({96.2, 345}, {96.4, 342.5}, {96.7, 340});
        l.push_back(part);
        Path thumb;  // the thumb's edge over the palm
        thumb.moveTo({88.4, 341.6}).cubicTo({88.0, 338}, {87.4, 335}, {86.7, 331.5});
        l.push_back(thumb);
        return l;
    }();
    return lines;
}

const std::vector<Path>& toeLines()
{
    static const std::vector<Path> lines = [] {
        std::vector<Path> l;
        Path toe;  // between the big toe and the next, and between the small toes
        toe.moveTo({13.8, 597.7}).cubicTo({13.7, 596}, {13.8, 594.5}, {14.2, 593});
        l.push_back(toe);
        toe = Path();
        toe.moveTo({17.2, 597.8}).cubicTo({17.2, 596.6}, {17.3, 595.6}, {17.5, 594.8});
        l.push_back(toe);
        toe = Path();
        toe.moveTo({20.4, 597.4}).cubicTo({20.4, 596.4}, {20.5, 595.6}, {20.7, 595});
        l.push_back(toe);
        Path ankle;  // the outer ankle bone
        ankle.moveTo({19.2, 563}).cubicTo({20.6, 564.5}, {20.9, 567}, {20.2, 569});
        l.push_back(ankle);
        return l;
    }();
    return lines;
}

}  // namespace art
