// Text: a leaf that shows one line of text (DejaVu Sans), anchored by its alignment at x 0 and
// its baseline at y 0.
#pragma once

#include <string>

#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double size = 16;
    Rgba color = Rgba::fromHex(0x000000);
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    double outlineWidth = 0;  // 0 = no outline
    Rgba outlineColor = Rgba::fromHex(0xffffff);
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Text : public Node {
public:
    explicit Text(std::string text = {}, TextStyle style = {});
    ~Text() override;
    NodeKind kind() const override { return NodeKind::Text; }

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    Rect localBounds() const override;  // measured with the font

private:
    std::string m_text;
    TextStyle m_style;
};

}  // namespace stage
