/*
 * Draws coloured text commands onto an off-screen SFML canvas and copies the result into an RGB
 * image. renderGlyphs opens the font, creates the canvas, then reuses one text object for every
 * character while reading commands in order, so later text lands over earlier text. The pixels are
 * copied only after the whole input has been read, so a bad command leaves the caller's image
 * untouched. Small helpers hide the differences between SFML 3 and earlier versions.
 */
#include "tests/game/e2e/screen-tool/GlyphRenderer.hpp"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

namespace {

// The engine's grid: 80 x 24 cells over a 1024 x 768 window; characters are twice the
// smaller cell side, truncated, and bold.
constexpr float kCellWidth = 1024.0f / 80.0f;
constexpr float kCellHeight = 768.0f / 24.0f;
// The cell is 12.8 by 32 pixels, so this is 2 * 12.8 = 25.6, truncated to 25.
const unsigned int kCharacterSize = static_cast<unsigned int>(2.0f * std::min(kCellWidth, kCellHeight));

bool openFont(sf::Font& font, const std::string& file)
{
#if SFML_VERSION_MAJOR >= 3
    return font.openFromFile(std::filesystem::path(file));
#else
    return font.loadFromFile(file);
#endif
}

bool makeCanvas(sf::RenderTexture& canvas, int width, int height)
{
#if SFML_VERSION_MAJOR >= 3
    return canvas.resize({static_cast<unsigned int>(width), static_cast<unsigned int>(height)});
#else
    return canvas.create(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
#endif
}

// An SFML 3 text cannot be built without a font, hence the two branches. The text refers to the
// font without owning it, so the font must outlive it.
std::unique_ptr<sf::Text> makeText(const sf::Font& font)
{
#if SFML_VERSION_MAJOR >= 3
    auto text = std::make_unique<sf::Text>(font);
#else
    auto text = std::make_unique<sf::Text>();
    text->setFont(font);
#endif
    text->setStyle(sf::Text::Bold);
    text->setCharacterSize(kCharacterSize);
    return text;
}

void drawText(sf::RenderTexture& canvas, sf::Text& glyph, float column, float row, const std::string& text)
{
    const int length = static_cast<int>(text.size());
    // The integer division decides the centring. At column 40, "abc" starts at 39 and fills 39 to
    // 41, while "abcd" starts at 38 and also ends at 41.
    const float start = column - static_cast<float>(length / 2);
    for (int i = 0; i < length; ++i) {
        glyph.setString(sf::String(text[static_cast<std::size_t>(i)]));
        // Each character is placed by its cell and not by the font's advance width, so column 39
        // always begins at x = 499.2.
        glyph.setPosition({kCellWidth * (start + static_cast<float>(i)), kCellHeight * row});
        canvas.draw(glyph);
    }
}

} // namespace

bool renderGlyphs(const std::string& fontFile, int width, int height, std::istream& commands, RgbImage& image,
                  std::string& error)
{
    sf::Font font;
    if (!openFont(font, fontFile)) {
        error = "cannot open font " + fontFile;
        return false;
    }
    sf::RenderTexture canvas;
    if (!makeCanvas(canvas, width, height)) {
        error = "cannot create an off-screen canvas";
        return false;
    }
    canvas.clear(sf::Color::Black);
    std::unique_ptr<sf::Text> glyph = makeText(font);

    std::string line;
    while (std::getline(commands, line)) {
        std::istringstream fields(line);
        float column = 0, row = 0;
        int red = 0, green = 0, blue = 0;
        // All five numbers must parse, so an empty line is an error as well and ends the
        // rendering.
        if (!(fields >> column >> row >> red >> green >> blue)) {
            error = "bad command line: " + line;
            return false;
        }
        fields.get(); // the single space before the text, which may itself start with spaces
        std::string text;
        std::getline(fields, text);
        glyph->setFillColor(sf::Color(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                      static_cast<std::uint8_t>(blue)));
        drawText(canvas, *glyph, column, row, text);
    }
    // Finishes the drawing, and must come before the texture is read.
    canvas.display();

    const sf::Image picture = canvas.getTexture().copyToImage();
    const std::uint8_t* rgba = picture.getPixelsPtr();
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // The source has four bytes per pixel and the target three, so alpha is dropped. The third
    // pixel, for example, goes from offset 8 to offset 6.
    for (std::size_t i = 0, j = 0; i < image.pixels.size(); i += 3, j += 4) {
        image.pixels[i] = rgba[j];
        image.pixels[i + 1] = rgba[j + 1];
        image.pixels[i + 2] = rgba[j + 2];
    }
    return true;
}
