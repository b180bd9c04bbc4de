// Text: the node's state; its drawing and measurement live in stage/render/RenderText.cpp.
#include "stage/Text.h"

#include <utility>

#include "stage/render/RenderText.h"

namespace stage {

Text::Text(std::string text, TextStyle style) : m_text(std::move(text)), m_style(style) {}

Text::~Text() = default;

void Text::setText(std::string text)
{
    if (text == m_text) return;
    m_text = std::move(text);
    invalidate();
}

void Text::setStyle(const TextStyle& style)
{
    if (style == m_style) return;
    m_style = style;
    invalidate();
}

Rect Text::localBounds() const { return render::layoutText(m_text, m_style).bounds; }

}  // namespace stage
