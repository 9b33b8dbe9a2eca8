#include "engine/display/GlyphBatch.hpp"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/String.hpp>

namespace zp {

namespace {

// sf::Text pads every glyph quad by one pixel on each side, in position and texture.
constexpr float kPadding = 1.0f;

struct QuadCorners {
    sf::Vector2f topLeft;
    sf::Vector2f bottomRight;
    sf::Vector2f textureTopLeft;
    sf::Vector2f textureBottomRight;
};

QuadCorners cornersOf(const sf::Glyph& glyph)
{
#if SFML_VERSION_MAJOR >= 3
    const sf::Vector2f boundsPosition = glyph.bounds.position;
    const sf::Vector2f boundsSize = glyph.bounds.size;
    const sf::Vector2f texturePosition(glyph.textureRect.position);
    const sf::Vector2f textureSize(glyph.textureRect.size);
#else
    const sf::Vector2f boundsPosition(glyph.bounds.left, glyph.bounds.top);
    const sf::Vector2f boundsSize(glyph.bounds.width, glyph.bounds.height);
    const sf::Vector2f texturePosition(static_cast<float>(glyph.textureRect.left),
                                       static_cast<float>(glyph.textureRect.top));
    const sf::Vector2f textureSize(static_cast<float>(glyph.textureRect.width),
                                   static_cast<float>(glyph.textureRect.height));
#endif
    const sf::Vector2f padding(kPadding, kPadding);
    return {boundsPosition - padding, boundsPosition + boundsSize + padding, texturePosition - padding,
            texturePosition + textureSize + padding};
}

sf::Vertex vertexAt(sf::Vector2f position, sf::Color color, sf::Vector2f texture)
{
    sf::Vertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.texCoords = texture;
    return vertex;
}

// sf::Text draws no quad for these; it only advances past them.
bool drawsNothing(std::uint32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\t' || codePoint == U'\n' || codePoint == U'\r';
}

} // namespace

void GlyphBatch::add(const sf::Font& font, unsigned int characterSize, sf::Vector2f position, char ch, sf::Color color)
{
    const sf::String text(ch); // widened in the default locale, as sf::Text's string is
    if (text.isEmpty() || drawsNothing(text[0]))
        return;
    size = characterSize;
    const sf::Glyph& glyph = font.getGlyph(text[0], characterSize, true);
    const QuadCorners quad = cornersOf(glyph);
    // Computed as sf::Text does: the quad in the text's own frame, whose baseline lies one
    // character size down, then moved to the text's position.
    const float baseline = static_cast<float>(characterSize);
    const sf::Vector2f topLeft(quad.topLeft.x + position.x, (baseline + quad.topLeft.y) + position.y);
    const sf::Vector2f bottomRight(quad.bottomRight.x + position.x, (baseline + quad.bottomRight.y) + position.y);

    const sf::Vertex a = vertexAt(topLeft, color, quad.textureTopLeft);
    const sf::Vertex b = vertexAt({bottomRight.x, topLeft.y}, color, {quad.textureBottomRight.x, quad.textureTopLeft.y});
    const sf::Vertex c = vertexAt({topLeft.x, bottomRight.y}, color, {quad.textureTopLeft.x, quad.textureBottomRight.y});
    const sf::Vertex d = vertexAt(bottomRight, color, quad.textureBottomRight);
    vertices.insert(vertices.end(), {a, b, c, c, b, d});
}

void GlyphBatch::flush(sf::RenderTarget& target, const sf::Font& font)
{
    if (vertices.empty())
        return;
    sf::RenderStates states;
    states.texture = &font.getTexture(size);
#if SFML_VERSION_MAJOR >= 3
    states.coordinateType = sf::CoordinateType::Pixels;
#endif
    target.draw(vertices.data(), vertices.size(), sf::PrimitiveType::Triangles, states);
    vertices.clear();
}

} // namespace zp
