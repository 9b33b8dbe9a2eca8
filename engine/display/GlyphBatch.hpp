#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <vector>

namespace zp::detail {

// How far, in pixels from where a character is placed, the quad of a character can reach: a
// character placed farther than this outside the target puts no ink in it.
struct GlyphReach {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A frame's characters as one vertex array of glyph quads, drawn with a single draw call.
// Each quad is built exactly as sf::Text builds a one-character text of the same font, size
// and bold style, so the picture is the same as drawing the characters one by one.
class GlyphBatch {
public:
    // How far the quad of any 8-bit character of this font and size reaches.
    static GlyphReach reachOf(const sf::Font& font, unsigned int characterSize);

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
