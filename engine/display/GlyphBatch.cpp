#include "engine/display/GlyphBatch.hpp"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>

namespace zp::detail {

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

// Draws with a view that leaves positions as they are: the vertices are already in clip space.
const sf::View kClipSpaceView({0.0f, 0.0f}, {2.0f, -2.0f});

} // namespace

// sf::Text leaves its translation to the graphics driver, which folds it into the view's
// projection before it meets the vertex. The same arithmetic, in the same order, is done here
// so that every vertex lands on exactly the same spot as the character's own text would put it.
void GlyphBatch::toClipSpace(const sf::View& view)
{
    const float* projection = view.getTransform().getMatrix(); // column-major 4 x 4
    const float scaleX = projection[0];
    const float scaleY = projection[5];
    clipVertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const sf::Vector2f translation = translations[i / kVerticesPerGlyph];
        const float offsetX = scaleX * translation.x + projection[12];
        const float offsetY = scaleY * translation.y + projection[13];
        sf::Vertex vertex = vertices[i];
        vertex.position = {scaleX * vertex.position.x + offsetX, scaleY * vertex.position.y + offsetY};
        clipVertices[i] = vertex;
    }
}

void GlyphBatch::add(const sf::Font& font, unsigned int characterSize, sf::Vector2f position, char ch, sf::Color color)
{
    const sf::String text(ch); // widened in the default locale, as sf::Text's string is
    if (text.isEmpty() || drawsNothing(text[0]))
        return;
    size = characterSize;
    const sf::Glyph& glyph = font.getGlyph(text[0], characterSize, true);
    const QuadCorners quad = cornersOf(glyph);
    // As sf::Text builds it: the quad in the text's own frame, whose baseline lies one character
    // size down; the text's position is applied when the batch is drawn.
    const float baseline = static_cast<float>(characterSize);
    const sf::Vector2f topLeft(quad.topLeft.x, baseline + quad.topLeft.y);
    const sf::Vector2f bottomRight(quad.bottomRight.x, baseline + quad.bottomRight.y);
    translations.push_back(position);

    const sf::Vertex a = vertexAt(topLeft, color, quad.textureTopLeft);
    const sf::Vertex b =
        vertexAt({bottomRight.x, topLeft.y}, color, {quad.textureBottomRight.x, quad.textureTopLeft.y});
    const sf::Vertex c =
        vertexAt({topLeft.x, bottomRight.y}, color, {quad.textureTopLeft.x, quad.textureBottomRight.y});
    const sf::Vertex d = vertexAt(bottomRight, color, quad.textureBottomRight);
    vertices.insert(vertices.end(), {a, b, c, c, b, d});
}

void GlyphBatch::flush(sf::RenderTarget& target, const sf::Font& font)
{
    if (vertices.empty())
        return;
    toClipSpace(target.getView());
    const sf::View saved = target.getView();
    target.setView(kClipSpaceView);
    sf::RenderStates states;
    states.texture = &font.getTexture(size);
#if SFML_VERSION_MAJOR >= 3
    states.coordinateType = sf::CoordinateType::Pixels;
#endif
    target.draw(clipVertices.data(), clipVertices.size(), sf::PrimitiveType::Triangles, states);
    target.setView(saved);
    vertices.clear();
    translations.clear();
}

} // namespace zp::detail
