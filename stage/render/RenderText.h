// Text layout shared by the renderer and Text::localBounds: one line of DejaVu Sans set with
// Cairo's toy text API, unhinted so the measurements scale with the size.
#pragma once

#include <string>

#include "stage/Geometry.h"
#include "stage/Text.h"

namespace stage::render {

struct TextLayout {
    double startX = 0;  // where the pen starts, from the alignment
    Rect bounds;        // advance box from ascent to descent, united with the ink, plus outline
};

TextLayout layoutText(const std::string& text, const TextStyle& style);

}  // namespace stage::render
