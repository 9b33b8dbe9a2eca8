#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace zp::detail {

// A frame's characters as one vertex array of glyph quads, drawn with a single draw call.
// Each quad is built exactly as sf::Text builds a one-character text of the same font, size
// and bold style, so the picture is the same as drawing the characters one by one.
class GlyphBatch {
public:
    // Appends character ch, placed as an sf::Text at position would place it.
    void add(const sf::Font& font, unsigned int characterSize, sf::Vector2f position, char ch, sf::Color color);
    // Draws everything added since the last flush, in the order added, and empties the batch.
    void flush(sf::RenderTarget& target, const sf::Font& font);

    // Forgets what was added without drawing it.
    void clear()
    {
        vertices.clear();
        translations.clear();
    }
    bool isEmpty() const { return vertices.empty(); }
    std::size_t characterCount() const { return vertices.size() / kVerticesPerGlyph; }

private:
    static constexpr std::size_t kVerticesPerGlyph = 6;

    void toClipSpace(const sf::View& view);

    // Each vertex in the frame of its own character, and where that character stands.
    std::vector<sf::Vertex> vertices;
    std::vector<sf::Vector2f> translations; // one a character
    std::vector<sf::Vertex> clipVertices;   // reused from frame to frame

    unsigned int size = 0;
};

} // namespace zp::detail
